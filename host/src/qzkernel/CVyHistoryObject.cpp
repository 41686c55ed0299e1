// The stand-in history: Create hands out an argument that keeps its chain
// (one reference) or a command that keeps its names, flags and the
// arguments given to it (not owned). Every operation records its call.
#include "qzkernel/CVyHistoryObject.h"
#include <vector>
#include "hostctl/Record.h"

CVyHistoryObject::CVyHistoryObject() {}
CVyHistoryObject::~CVyHistoryObject() {}
CVyHistoryArg::CVyHistoryArg() {}
CVyHistoryArg::~CVyHistoryArg() {}
CVyHistoryCommand::CVyHistoryCommand() {}
CVyHistoryCommand::~CVyHistoryCommand() {}

namespace {
// The chain may be null from Create or SetData on; ToString is where that shows. The destructor
// and the methods record under the name of the public base, so a test reads CVyHistoryArg in the
// record.
class StandInArg : public CVyHistoryArg {
 public:
  explicit StandInArg(OdSmartPtr<OdResBuf> pData) : m_pData(pData) {}
  ~StandInArg() override { hostctl::record("~CVyHistoryArg"); }
  bool IsCommand() const override { hostctl::record("CVyHistoryArg::IsCommand"); return false; }
  bool IsArg() const override { hostctl::record("CVyHistoryArg::IsArg"); return true; }
  bool ToString(CVyString& text) const override {
    hostctl::record("CVyHistoryArg::ToString", &text);
    // The text tells only whether a chain is held, never what is in it: a null chain gives
    // "(none)", anything else "(data)".
    text = OdString::fromUtf8(m_pData.isNull() ? "(none)" : "(data)");
    return true;
  }
  CVyHistoryObject* Copy() const override {
    hostctl::record("CVyHistoryArg::Copy");
    // The copy takes another reference to the same OdResBuf chain, so an edit inside the chain
    // shows through both objects. SetData on one of them swaps only its own pointer. The new
    // object is the caller's to delete.
    return new StandInArg(m_pData);
  }
  OdSmartPtr<OdResBuf> GetData() const override {
    hostctl::record("CVyHistoryArg::GetData");
    return m_pData;
  }
  void SetData(OdSmartPtr<OdResBuf> pData) override {
    hostctl::record("CVyHistoryArg::SetData", pData.get());
    m_pData = pData;
  }

 private:
  OdSmartPtr<OdResBuf> m_pData;
};

class StandInCommand : public CVyHistoryCommand {
 public:
  StandInCommand(const CVyString& localName, const CVyString& globalName, int flags)
      : m_local(localName), m_global(globalName), m_flags(flags) {}
  ~StandInCommand() override { hostctl::record("~CVyHistoryCommand"); }
  bool IsCommand() const override { hostctl::record("CVyHistoryCommand::IsCommand"); return true; }
  bool IsArg() const override { hostctl::record("CVyHistoryCommand::IsArg"); return false; }
  bool ToString(CVyString& text) const override {
    hostctl::record("CVyHistoryCommand::ToString", &text);
    // Only the global name goes into the text; the local name, the flags and the arguments are
    // left out.
    text = m_global;
    return true;
  }
  CVyHistoryObject* Copy() const override {
    hostctl::record("CVyHistoryCommand::Copy");
    // The member-wise copy duplicates the vector but not the arguments, so both commands point at
    // the same CVyHistoryArg objects. An AddArg made later on one is not seen by the other.
    return new StandInCommand(*this);
  }
  const CVyString& GetNameLocal() const override { hostctl::record("GetNameLocal"); return m_local; }
  const CVyString& GetNameGlobal() const override { hostctl::record("GetNameGlobal"); return m_global; }
  int GetFlags() const override { hostctl::record("GetFlags"); return m_flags; }
  int GetArgCount() const override { hostctl::record("GetArgCount"); return static_cast<int>(m_args.size()); }
  CVyHistoryArg* GetArg(int index) const override {
    hostctl::record("GetArg", index);
    // With two arguments, 0 and 1 give pointers while -1 and 2 give null. The size is cast to int
    // so that a negative index is compared as a signed number.
    return index >= 0 && index < static_cast<int>(m_args.size()) ? m_args[index] : nullptr;
  }
  void AddArg(CVyHistoryArg* pArg) override {
    hostctl::record("AddArg", pArg);
    // Arguments keep the order of the calls, and null or a repeated pointer takes a slot too. The
    // destructor deletes none of them, so the caller must keep each one alive while the command
    // may hand it out.
    m_args.push_back(pArg);
  }

 private:
  // Private, so that outside code duplicates a command through Copy, which is recorded.
  StandInCommand(const StandInCommand&) = default;
  CVyString m_local;
  CVyString m_global;
  int m_flags;
  std::vector<CVyHistoryArg*> m_args;
};
}  // namespace

CVyHistoryArg* CVyHistoryArg::Cast(const CVyHistoryObject* pObject) {
  hostctl::record("CVyHistoryArg::Cast", pObject);
  // The real class of the object decides, not its IsArg answer. A null pointer or a command gives
  // null, and the result is the same object with const removed, without any new ownership.
  return const_cast<CVyHistoryArg*>(dynamic_cast<const CVyHistoryArg*>(pObject));
}
CVyHistoryArg* CVyHistoryArg::Create(OdSmartPtr<OdResBuf> pData) {
  hostctl::record("CVyHistoryArg::Create", pData.get());
  return new StandInArg(pData);
}
CVyHistoryCommand* CVyHistoryCommand::Cast(const CVyHistoryObject* pObject) {
  hostctl::record("CVyHistoryCommand::Cast", pObject);
  return const_cast<CVyHistoryCommand*>(dynamic_cast<const CVyHistoryCommand*>(pObject));
}
CVyHistoryCommand* CVyHistoryCommand::Create(const CVyString& localName, const CVyString& globalName, int flags) {
  hostctl::record("CVyHistoryCommand::Create", OdString(localName), OdString(globalName), flags);
  return new StandInCommand(localName, globalName, flags);
}
