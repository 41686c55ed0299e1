// The editor reactor director: 94 delegates over the SDK's editor events
// and the host's own notifications, created statically.
#include <sstream>
#include "counted_support.h"
#include "qzkernel/CVyEditorReactor.h"

using namespace counted;

namespace {

// Gives the text the fallback strings in sdkEvents expect for a pointer. Arguments passed by
// reference are rendered by address too, so such a string checks that the very same object
// arrived, not an equal one.
std::string P(const void* p) { return harness::addr(p); }

// What one delegate argument must be.
struct Arg {
  // The kind picks the comparison in expectArgs: kPtr and kU64 compare all 64 bits, kI32 and kBool
  // only the low 32, kText the buffer address and its content, kId the number inside a boxed id,
  // which is then deleted.
  enum Kind { kPtr, kI32, kU64, kBool, kText, kId } kind;
  // The expected value, widened to 64 bits. For kId it is the id's number and not an address; for
  // kText it is ignored, as expectArgs compares with the fixture's text member.
  uint64_t v;
};
Arg Ptr(const void* p) { return {Arg::kPtr, uint64_t(p)}; }
// Going through uint32_t stops sign extension: -7 becomes 0x00000000FFFFFFF9, not
// 0xFFFFFFFFFFFFFFF9. expectArgs cuts both sides to 32 bits, so either form of the received value
// matches.
Arg I32(int v) { return {Arg::kI32, uint64_t(uint32_t(v))}; }
Arg U64(uint64_t v) { return {Arg::kU64, v}; }
Arg Bool(int v) { return {Arg::kBool, uint64_t(v)}; }
Arg Text() { return {Arg::kText, 0}; }
Arg Id(uint64_t n) { return {Arg::kId, n}; }

// Holds one reactor per test together with the sample arguments. The event tables keep a pointer
// to this fixture and put the addresses of its members into their expectations, so the members
// must stay in place while a table is in use.
class EditorReactorDirector : public DirectorTest {
 protected:
  // The base fixture has to be set up first, because create works through it. A failed ASSERT here
  // makes GoogleTest skip the test body but still run TearDown, which is why TearDown checks r for
  // null.
  void SetUp() override {
    DirectorTest::SetUp();
    r = create<CVyEditorReactor>("CSharp_new_CVyEditorReactor");
    ASSERT_NE(r, nullptr);
  }
  // The reactor goes first, through the exported delete entry, because that entry is looked up in
  // b, which belongs to the base fixture.
  void TearDown() override {
    if (r) b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyEditorReactor")(r);
    DirectorTest::TearDown();
  }
  // Fills all 94 positions, 0 to 93, with recorders, so that whichever delegate the reactor calls
  // leaves a DelegateCall carrying its slot number and raw arguments.
  void connectAll() { connect<94>("CSharp_QORT_DOT_NET_CVyEditorReactor_director_connect", r, recorders<94>()); }

 public:
  // Checks what a delegate received; boxed ids are the managed side's to free.
  void expectArgs(const char* method, const DelegateCall& d, const std::vector<Arg>& args) {
    // Walks the expected arguments by position, so only the listed ones are checked and an empty
    // list checks nothing. Because a boxed id is deleted along the way, a call that carries ids
    // may be passed here only once; a second pass would read and delete freed memory.
    for (size_t i = 0; i < args.size(); ++i) {
      const Arg& a = args[i];
      uint64_t got = d.a[i];
      switch (a.kind) {
        case Arg::kPtr: case Arg::kU64: EXPECT_EQ(got, a.v) << method << " argument " << i; break;
        // Only the low half counts, since the upper half of a 64-bit slot that carries a 32-bit
        // value may differ. An expected -7 is held as 0xFFFFFFF9 and matches a received value
        // whether it was zero-extended or sign-extended.
        case Arg::kI32: case Arg::kBool: EXPECT_EQ(uint32_t(got), uint32_t(a.v)) << method << " argument " << i; break;
        case Arg::kText:
          // The delegate must get the pointer that text.c_str() returns, with no temporary copy in
          // between. This holds only while text is unchanged since the event was raised, so check
          // the call before assigning text again.
          EXPECT_EQ(got, uint64_t(text.c_str())) << method << ": not the string's own buffer";
          EXPECT_EQ(textAt(got), "LAYOUT1") << method;
          break;
        case Arg::kId: {
          // The received value is the address of a heap-allocated id that now belongs to the
          // receiver. The test plays that receiver, so it must free the id after reading its
          // number.
          auto* id = reinterpret_cast<OdDbObjectId*>(got);
          ASSERT_NE(id, nullptr) << method;
          // An address equal to a fixture member would mean the host's own id was handed over
          // instead of a copy, and the delete below would then hit an object that was never
          // allocated on the heap.
          EXPECT_NE(id, &id1);
          EXPECT_NE(id, &id2);
          EXPECT_EQ(id->number(), a.v) << method;
          delete id;
          break;
        }
      }
    }
  }
  // No OdDbIdMapping is ever constructed in this storage; the reference exists to have a stable
  // address to pass and compare. Code that reads the mapping through it would need a real object.
  OdDbIdMapping& mapping() { return *reinterpret_cast<OdDbIdMapping*>(mappingStorage); }

  // Null until SetUp succeeds, so that TearDown can tell whether there is a reactor to delete.
  CVyEditorReactor* r = nullptr;
  // Made-up addresses that are only passed along, printed and compared. They must not be
  // dereferenced; two different values make swapped database arguments show up.
  OdDbDatabase* db1 = reinterpret_cast<OdDbDatabase*>(0xD1);
  OdDbDatabase* db2 = reinterpret_cast<OdDbDatabase*>(0xD2);
  OdString text{"LAYOUT1"};
  OdGeMatrix3d matrix;
  OdGePoint3d point;
  alignas(16) char mappingStorage[16] = {};
  // The numbers differ so that order is checked as well: redirected(id1, id2) must deliver 17
  // first and 34 second.
  OdDbObjectId id1 = OdDbObjectId::fromNumber(17);
  OdDbObjectId id2 = OdDbObjectId::fromNumber(34);
  OdDbObjectIdArray ids;
  OdStringArray names;
  OdStringArray paths;
  // Passed by reference to xrefSubCommandStart. The tables expect its address in the delegate's
  // last argument, and the veto test reads what a delegate wrote into it.
  bool veto = false;
};

// One row describes an event from both sides: how to raise it, which SDK call must be logged when
// no delegate is connected, and which arguments the delegate must receive when one is.
struct Event {
  // The position in the connect call, and the real key of a row. Method names repeat for
  // overloads: beginInsert is 16 and 17, beginWblock is 22 to 24, xrefSubCommandStart is 34 and
  // 79.
  int slot;
  const char* method;
  // Reads the fixture's members when it runs, not when the table is built, which lets the tests
  // assign text afresh before each row.
  std::function<void(CVyEditorReactor*)> call;
  // The exact text of the logged call, qualified by the class whose implementation must run. The
  // qualifier varies by row: xrefSubCommandStart belongs to OdEditorReactor, while
  // xrefSubCommandEnd belongs to OdRxEventReactor.
  std::string fallback;
  std::vector<Arg> args;
};

// Delegates 3 to 79: the SDK's events, each with the SDK's implementation
// as its fallback.
std::vector<Event> sdkEvents(EditorReactorDirector* t) {
  using R = CVyEditorReactor;
  // Rows must stay in slot order without gaps, as SdkEventsReachTheirOwnDelegates counts along.
  // The sample values are chosen to expose conversions: -7 checks the sign, kReload must arrive as
  // 5, and 0x123456789A, which is 78187493530 in decimal, does not fit in 32 bits, so a shortened
  // window handle would fail. Ids appear in the fallback text by number, but matrix, point,
  // mapping and array arguments appear by address.
  return {
      {3, "dwgFileOpened", [t](R* r) { r->dwgFileOpened(t->db1, t->text); }, std::string("OdEditorReactor::dwgFileOpened(") + P(t->db1) + "," + "\"LAYOUT1\"" + ")", {Ptr(t->db1), Text()}},
      {4, "initialDwgFileOpenComplete", [t](R* r) { r->initialDwgFileOpenComplete(t->db1); }, std::string("OdRxEventReactor::initialDwgFileOpenComplete(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {5, "databaseConstructed", [t](R* r) { r->databaseConstructed(t->db1); }, std::string("OdRxEventReactor::databaseConstructed(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {6, "databaseToBeDestroyed", [t](R* r) { r->databaseToBeDestroyed(t->db1); }, std::string("OdRxEventReactor::databaseToBeDestroyed(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {7, "beginSave", [t](R* r) { r->beginSave(t->db1, t->text); }, std::string("OdRxEventReactor::beginSave(") + P(t->db1) + "," + "\"LAYOUT1\"" + ")", {Ptr(t->db1), Text()}},
      {8, "saveComplete", [t](R* r) { r->saveComplete(t->db1, t->text); }, std::string("OdRxEventReactor::saveComplete(") + P(t->db1) + "," + "\"LAYOUT1\"" + ")", {Ptr(t->db1), Text()}},
      {9, "abortSave", [t](R* r) { r->abortSave(t->db1); }, std::string("OdRxEventReactor::abortSave(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {10, "beginDxfIn", [t](R* r) { r->beginDxfIn(t->db1); }, std::string("OdRxEventReactor::beginDxfIn(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {11, "abortDxfIn", [t](R* r) { r->abortDxfIn(t->db1); }, std::string("OdRxEventReactor::abortDxfIn(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {12, "dxfInComplete", [t](R* r) { r->dxfInComplete(t->db1); }, std::string("OdRxEventReactor::dxfInComplete(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {13, "beginDxfOut", [t](R* r) { r->beginDxfOut(t->db1); }, std::string("OdRxEventReactor::beginDxfOut(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {14, "abortDxfOut", [t](R* r) { r->abortDxfOut(t->db1); }, std::string("OdRxEventReactor::abortDxfOut(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {15, "dxfOutComplete", [t](R* r) { r->dxfOutComplete(t->db1); }, std::string("OdRxEventReactor::dxfOutComplete(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {16, "beginInsert", [t](R* r) { r->beginInsert(t->db1, t->text, t->db2); }, std::string("OdRxEventReactor::beginInsert(") + P(t->db1) + "," + "\"LAYOUT1\"" + "," + P(t->db2) + ")", {Ptr(t->db1), Text(), Ptr(t->db2)}},
      {17, "beginInsert", [t](R* r) { r->beginInsert(t->db1, t->matrix, t->db2); }, std::string("OdRxEventReactor::beginInsert(") + P(t->db1) + "," + P(&t->matrix) + "," + P(t->db2) + ")", {Ptr(t->db1), Ptr(&t->matrix), Ptr(t->db2)}},
      {18, "otherInsert", [t](R* r) { r->otherInsert(t->db1, t->mapping(), t->db2); }, std::string("OdRxEventReactor::otherInsert(") + P(t->db1) + "," + P(&t->mapping()) + "," + P(t->db2) + ")", {Ptr(t->db1), Ptr(&t->mapping()), Ptr(t->db2)}},
      {19, "abortInsert", [t](R* r) { r->abortInsert(t->db1); }, std::string("OdRxEventReactor::abortInsert(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {20, "endInsert", [t](R* r) { r->endInsert(t->db1); }, std::string("OdRxEventReactor::endInsert(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {21, "wblockNotice", [t](R* r) { r->wblockNotice(t->db1); }, std::string("OdRxEventReactor::wblockNotice(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {22, "beginWblock", [t](R* r) { r->beginWblock(t->db1, t->db2, t->point); }, std::string("OdRxEventReactor::beginWblock(") + P(t->db1) + "," + P(t->db2) + "," + P(&t->point) + ")", {Ptr(t->db1), Ptr(t->db2), Ptr(&t->point)}},
      {23, "beginWblock", [t](R* r) { r->beginWblock(t->db1, t->db2, t->id1); }, std::string("OdRxEventReactor::beginWblock(") + P(t->db1) + "," + P(t->db2) + "," + "17" + ")", {Ptr(t->db1), Ptr(t->db2), Id(17)}},
      {24, "beginWblock", [t](R* r) { r->beginWblock(t->db1, t->db2); }, std::string("OdRxEventReactor::beginWblock(") + P(t->db1) + "," + P(t->db2) + ")", {Ptr(t->db1), Ptr(t->db2)}},
      {25, "otherWblock", [t](R* r) { r->otherWblock(t->db1, t->mapping(), t->db2); }, std::string("OdRxEventReactor::otherWblock(") + P(t->db1) + "," + P(&t->mapping()) + "," + P(t->db2) + ")", {Ptr(t->db1), Ptr(&t->mapping()), Ptr(t->db2)}},
      {26, "abortWblock", [t](R* r) { r->abortWblock(t->db1); }, std::string("OdRxEventReactor::abortWblock(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {27, "endWblock", [t](R* r) { r->endWblock(t->db1); }, std::string("OdRxEventReactor::endWblock(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {28, "beginWblockObjects", [t](R* r) { r->beginWblockObjects(t->db1, t->mapping()); }, std::string("OdRxEventReactor::beginWblockObjects(") + P(t->db1) + "," + P(&t->mapping()) + ")", {Ptr(t->db1), Ptr(&t->mapping())}},
      {29, "beginDeepClone", [t](R* r) { r->beginDeepClone(t->db1, t->mapping()); }, std::string("OdRxEventReactor::beginDeepClone(") + P(t->db1) + "," + P(&t->mapping()) + ")", {Ptr(t->db1), Ptr(&t->mapping())}},
      {30, "beginDeepCloneXlation", [t](R* r) { r->beginDeepCloneXlation(t->mapping()); }, std::string("OdRxEventReactor::beginDeepCloneXlation(") + P(&t->mapping()) + ")", {Ptr(&t->mapping())}},
      {31, "abortDeepClone", [t](R* r) { r->abortDeepClone(t->mapping()); }, std::string("OdRxEventReactor::abortDeepClone(") + P(&t->mapping()) + ")", {Ptr(&t->mapping())}},
      {32, "endDeepClone", [t](R* r) { r->endDeepClone(t->mapping()); }, std::string("OdRxEventReactor::endDeepClone(") + P(&t->mapping()) + ")", {Ptr(&t->mapping())}},
      {33, "partialOpenNotice", [t](R* r) { r->partialOpenNotice(t->db1); }, std::string("OdRxEventReactor::partialOpenNotice(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {34, "xrefSubCommandStart", [t](R* r) { r->xrefSubCommandStart(t->db1, kReload, t->ids, t->names, t->paths, t->veto); }, std::string("OdEditorReactor::xrefSubCommandStart(") + P(t->db1) + "," + "5" + "," + P(&t->ids) + "," + P(&t->names) + "," + P(&t->paths) + "," + P(&t->veto) + ")", {Ptr(t->db1), I32(5), Ptr(&t->ids), Ptr(&t->names), Ptr(&t->paths), Ptr(&t->veto)}},
      {35, "xrefSubCommandEnd", [t](R* r) { r->xrefSubCommandEnd(t->db1, kReload, t->ids, t->names, t->paths); }, std::string("OdRxEventReactor::xrefSubCommandEnd(") + P(t->db1) + "," + "5" + "," + P(&t->ids) + "," + P(&t->names) + "," + P(&t->paths) + ")", {Ptr(t->db1), I32(5), Ptr(&t->ids), Ptr(&t->names), Ptr(&t->paths)}},
      {36, "xrefSubCommandAborted", [t](R* r) { r->xrefSubCommandAborted(t->db1, kReload, t->ids, t->names, t->paths); }, std::string("OdRxEventReactor::xrefSubCommandAborted(") + P(t->db1) + "," + "5" + "," + P(&t->ids) + "," + P(&t->names) + "," + P(&t->paths) + ")", {Ptr(t->db1), I32(5), Ptr(&t->ids), Ptr(&t->names), Ptr(&t->paths)}},
      {37, "beginDwgOpen", [t](R* r) { r->beginDwgOpen(t->text); }, std::string("OdEditorReactor::beginDwgOpen(") + "\"LAYOUT1\"" + ")", {Text()}},
      {38, "endDwgOpen", [t](R* r) { r->endDwgOpen(t->text); }, std::string("OdEditorReactor::endDwgOpen(") + "\"LAYOUT1\"" + ")", {Text()}},
      {39, "beginClose", [t](R* r) { r->beginClose(t->db1); }, std::string("OdEditorReactor::beginClose(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {40, "beginAttach", [t](R* r) { r->beginAttach(t->db1, t->text, t->db2); }, std::string("OdEditorReactor::beginAttach(") + P(t->db1) + "," + "\"LAYOUT1\"" + "," + P(t->db2) + ")", {Ptr(t->db1), Text(), Ptr(t->db2)}},
      {41, "otherAttach", [t](R* r) { r->otherAttach(t->db1, t->db2); }, std::string("OdEditorReactor::otherAttach(") + P(t->db1) + "," + P(t->db2) + ")", {Ptr(t->db1), Ptr(t->db2)}},
      {42, "abortAttach", [t](R* r) { r->abortAttach(t->db1); }, std::string("OdEditorReactor::abortAttach(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {43, "endAttach", [t](R* r) { r->endAttach(t->db1); }, std::string("OdEditorReactor::endAttach(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {44, "redirected", [t](R* r) { r->redirected(t->id1, t->id2); }, std::string("OdEditorReactor::redirected(") + "17" + "," + "34" + ")", {Id(17), Id(34)}},
      {45, "comandeered", [t](R* r) { r->comandeered(t->db1, t->id1, t->db2); }, std::string("OdEditorReactor::comandeered(") + P(t->db1) + "," + "17" + "," + P(t->db2) + ")", {Ptr(t->db1), Id(17), Ptr(t->db2)}},
      {46, "beginRestore", [t](R* r) { r->beginRestore(t->db1, t->text, t->db2); }, std::string("OdEditorReactor::beginRestore(") + P(t->db1) + "," + "\"LAYOUT1\"" + "," + P(t->db2) + ")", {Ptr(t->db1), Text(), Ptr(t->db2)}},
      {47, "abortRestore", [t](R* r) { r->abortRestore(t->db1); }, std::string("OdEditorReactor::abortRestore(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {48, "endRestore", [t](R* r) { r->endRestore(t->db1); }, std::string("OdEditorReactor::endRestore(") + P(t->db1) + ")", {Ptr(t->db1)}},
      {49, "xrefSubcommandBindItem", [t](R* r) { r->xrefSubcommandBindItem(-7, t->id1); }, std::string("OdEditorReactor::xrefSubcommandBindItem(") + "-7" + "," + "17" + ")", {I32(-7), Id(17)}},
      {50, "xrefSubcommandAttachItem", [t](R* r) { r->xrefSubcommandAttachItem(-7, t->text); }, std::string("OdEditorReactor::xrefSubcommandAttachItem(") + "-7" + "," + "\"LAYOUT1\"" + ")", {I32(-7), Text()}},
      {51, "xrefSubcommandOverlayItem", [t](R* r) { r->xrefSubcommandOverlayItem(-7, t->text); }, std::string("OdEditorReactor::xrefSubcommandOverlayItem(") + "-7" + "," + "\"LAYOUT1\"" + ")", {I32(-7), Text()}},
      {52, "xrefSubcommandDetachItem", [t](R* r) { r->xrefSubcommandDetachItem(-7, t->id1); }, std::string("OdEditorReactor::xrefSubcommandDetachItem(") + "-7" + "," + "17" + ")", {I32(-7), Id(17)}},
      {53, "xrefSubcommandPathItem", [t](R* r) { r->xrefSubcommandPathItem(-7, t->id1, t->text); }, std::string("OdEditorReactor::xrefSubcommandPathItem(") + "-7" + "," + "17" + "," + "\"LAYOUT1\"" + ")", {I32(-7), Id(17), Text()}},
      {54, "xrefSubcommandReloadItem", [t](R* r) { r->xrefSubcommandReloadItem(-7, t->id1); }, std::string("OdEditorReactor::xrefSubcommandReloadItem(") + "-7" + "," + "17" + ")", {I32(-7), Id(17)}},
      {55, "xrefSubcommandUnloadItem", [t](R* r) { r->xrefSubcommandUnloadItem(-7, t->id1); }, std::string("OdEditorReactor::xrefSubcommandUnloadItem(") + "-7" + "," + "17" + ")", {I32(-7), Id(17)}},
      {56, "undoSubcommandAuto", [t](R* r) { r->undoSubcommandAuto(-7, true); }, std::string("OdEditorReactor::undoSubcommandAuto(") + "-7" + "," + "true" + ")", {I32(-7), Bool(1)}},
      {57, "undoSubcommandControl", [t](R* r) { r->undoSubcommandControl(-7, 3); }, std::string("OdEditorReactor::undoSubcommandControl(") + "-7" + "," + "3" + ")", {I32(-7), I32(3)}},
      {58, "undoSubcommandBegin", [t](R* r) { r->undoSubcommandBegin(-7); }, std::string("OdEditorReactor::undoSubcommandBegin(") + "-7" + ")", {I32(-7)}},
      {59, "undoSubcommandEnd", [t](R* r) { r->undoSubcommandEnd(-7); }, std::string("OdEditorReactor::undoSubcommandEnd(") + "-7" + ")", {I32(-7)}},
      {60, "undoSubcommandMark", [t](R* r) { r->undoSubcommandMark(-7); }, std::string("OdEditorReactor::undoSubcommandMark(") + "-7" + ")", {I32(-7)}},
      {61, "undoSubcommandBack", [t](R* r) { r->undoSubcommandBack(-7); }, std::string("OdEditorReactor::undoSubcommandBack(") + "-7" + ")", {I32(-7)}},
      {62, "undoSubcommandNumber", [t](R* r) { r->undoSubcommandNumber(-7, 3); }, std::string("OdEditorReactor::undoSubcommandNumber(") + "-7" + "," + "3" + ")", {I32(-7), I32(3)}},
      {63, "pickfirstModified", [t](R* r) { r->pickfirstModified(); }, "OdEditorReactor::pickfirstModified()", {}},
      {64, "layoutSwitched", [t](R* r) { r->layoutSwitched(t->text); }, std::string("OdEditorReactor::layoutSwitched(") + "\"LAYOUT1\"" + ")", {Text()}},
      {65, "docFrameMovedOrResized", [t](R* r) { r->docFrameMovedOrResized(0x123456789A, true); }, std::string("OdEditorReactor::docFrameMovedOrResized(") + "78187493530" + "," + "true" + ")", {U64(0x123456789A), Bool(1)}},
      {66, "mainFrameMovedOrResized", [t](R* r) { r->mainFrameMovedOrResized(0x123456789A, true); }, std::string("OdEditorReactor::mainFrameMovedOrResized(") + "78187493530" + "," + "true" + ")", {U64(0x123456789A), Bool(1)}},
      {67, "beginDoubleClick", [t](R* r) { r->beginDoubleClick(t->point); }, std::string("OdEditorReactor::beginDoubleClick(") + P(&t->point) + ")", {Ptr(&t->point)}},
      {68, "beginRightClick", [t](R* r) { r->beginRightClick(t->point); }, std::string("OdEditorReactor::beginRightClick(") + P(&t->point) + ")", {Ptr(&t->point)}},
      {69, "toolbarBitmapSizeWillChange", [t](R* r) { r->toolbarBitmapSizeWillChange(true); }, std::string("OdEditorReactor::toolbarBitmapSizeWillChange(") + "true" + ")", {Bool(1)}},
      {70, "toolbarBitmapSizeChanged", [t](R* r) { r->toolbarBitmapSizeChanged(true); }, std::string("OdEditorReactor::toolbarBitmapSizeChanged(") + "true" + ")", {Bool(1)}},
      {71, "objectsLazyLoaded", [t](R* r) { r->objectsLazyLoaded(t->ids); }, std::string("OdEditorReactor::objectsLazyLoaded(") + P(&t->ids) + ")", {Ptr(&t->ids)}},
      {72, "beginQuit", [t](R* r) { r->beginQuit(); }, "OdEditorReactor::beginQuit()", {}},
      {73, "quitAborted", [t](R* r) { r->quitAborted(); }, "OdEditorReactor::quitAborted()", {}},
      {74, "quitWillStart", [t](R* r) { r->quitWillStart(); }, "OdEditorReactor::quitWillStart()", {}},
      {75, "modelessOperationWillStart", [t](R* r) { r->modelessOperationWillStart(t->text); }, std::string("OdEditorReactor::modelessOperationWillStart(") + "\"LAYOUT1\"" + ")", {Text()}},
      {76, "modelessOperationEnded", [t](R* r) { r->modelessOperationEnded(t->text); }, std::string("OdEditorReactor::modelessOperationEnded(") + "\"LAYOUT1\"" + ")", {Text()}},
      {77, "sysVarChanged", [t](R* r) { r->sysVarChanged(t->db1, t->text); }, std::string("OdEditorReactor::sysVarChanged(") + P(t->db1) + "," + "\"LAYOUT1\"" + ")", {Ptr(t->db1), Text()}},
      {78, "sysVarWillChange", [t](R* r) { r->sysVarWillChange(t->db1, t->text); }, std::string("OdEditorReactor::sysVarWillChange(") + P(t->db1) + "," + "\"LAYOUT1\"" + ")", {Ptr(t->db1), Text()}},
      {79, "xrefSubCommandStart", [t](R* r) { r->xrefSubCommandStart(t->db1, kReload, t->ids, t->names, t->paths); }, std::string("OdEditorReactor::xrefSubCommandStart(") + P(t->db1) + "," + "5" + "," + P(&t->ids) + "," + P(&t->names) + "," + P(&t->paths) + ")", {Ptr(t->db1), I32(5), Ptr(&t->ids), Ptr(&t->names), Ptr(&t->paths)}},

  };
}

// There is no connect call here, so the reactor has no delegates and each event must end in the
// SDK implementation named by its row. For slot 24 that is OdRxEventReactor::beginWblock with the
// two database addresses, not one of the other two overloads.
TEST_F(EditorReactorDirector, WithNothingConnectedSdkEventsTakeTheSdkImplementation) {
  for (const Event& e : sdkEvents(this)) {
    text = OdString("LAYOUT1");
    // The lambda raises the event inside expectFallback, which gets the method name, slot and
    // expected call text to compare with.
    expectFallback({e.method, e.slot, e.fallback, false}, [&] { e.call(r); });
  }
}

TEST_F(EditorReactorDirector, SdkEventsReachTheirOwnDelegates) {
  connectAll();
  // Starts at 3 because the slots below it belong to the object methods;
  // ObjectMethodsAndEntryPoints uses 0 for queryX and 1 for isA.
  int slot = 3;
  for (const Event& e : sdkEvents(this)) {
    EXPECT_EQ(e.slot, slot++);  // the table covers every delegate in connect order
    text = OdString("LAYOUT1");  // 8-bit only: each call must build its UTF-16 form
    // The inner call raises the event and returns what the delegate received; expectArgs then
    // checks it and frees any boxed ids. Both happen before the next row assigns text, which the
    // buffer comparison depends on.
    expectArgs(e.method, expectDelegate({e.method, e.slot, "", false}, [&] { e.call(r); }), e.args);
  }
  // The counter ends one past the last row: 77 rows starting from 3 give 80. A row dropped from
  // the end of the table would pass the check inside the loop and be caught only here.
  EXPECT_EQ(slot, 80);
}

// The second connect call has to replace the first set, not add to it. Two events therefore give
// exactly two records, both from the recorders made with family number 1; if the first set were
// still called there would be extra records or another family.
TEST_F(EditorReactorDirector, ConnectingAgainKeepsOnlyTheSecondSet) {
  connectAll();
  connect<94>("CSharp_QORT_DOT_NET_CVyEditorReactor_director_connect", r, recorders<94, 1>());
  // One event from each group: viewChanged is the host's own and sits in the last slot, 93, while
  // beginQuit is an SDK event in slot 72.
  r->viewChanged();
  r->beginQuit();
  ASSERT_EQ(delegateCalls().size(), 2u);
  EXPECT_EQ(delegateCalls()[0].family, 1);
  EXPECT_EQ(delegateCalls()[1].family, 1);
}

// Passing the same id for both parameters, twice, is the hardest case for copying: a box shared
// between parameters or kept for a later call would show up as a repeated address among the four
// received.
TEST_F(EditorReactorDirector, EachObjectIdIsANewCopyPerCall) {
  connectAll();
  r->redirected(id1, id1);
  r->redirected(id1, id1);
  ASSERT_EQ(delegateCalls().size(), 2u);
  // Collects the four boxes, two per call, while all of them are still alive. Freeing one earlier
  // could let the allocator reuse its address and make the comparison meaningless.
  std::vector<OdDbObjectId*> copies;
  for (const DelegateCall& d : delegateCalls())
    for (int i = 0; i < 2; ++i) copies.push_back(reinterpret_cast<OdDbObjectId*>(d.a[i]));
  // Compares each pair once; four pointers give six comparisons.
  for (size_t i = 0; i < copies.size(); ++i)
    for (size_t j = i + 1; j < copies.size(); ++j) EXPECT_NE(copies[i], copies[j]);
  // Deletion waits until the addresses have been compared. The test owns the boxes here because
  // expectArgs, which frees them elsewhere, is not used.
  for (OdDbObjectId* c : copies) {
    EXPECT_EQ(c->number(), 17u);
    delete c;
  }
}

// Stands in for delegate 34. It is stored as a plain void pointer and so nothing checks its type;
// the parameters must match that slot by hand: database, operation as int, the three arrays, then
// the flag's address. It writes the flag and records nothing.
void vetoing(void*, int, void*, void*, void*, bool* flag) { *flag = true; }

// The flag crosses as the address of the caller's bool, so a write by the delegate is visible in
// veto as soon as the event returns, with no copying back.
TEST_F(EditorReactorDirector, VetoFlagIsTheHostsOwnBool) {
  std::vector<void*> slots = recorders<94>();
  // Only slot 34, the overload with the flag, is replaced. Slot 79, the overload without it, keeps
  // its recorder, which lets the test tell the two apart.
  slots[34] = reinterpret_cast<void*>(&vetoing);
  connect<94>("CSharp_QORT_DOT_NET_CVyEditorReactor_director_connect", r, slots);
  veto = false;
  r->xrefSubCommandStart(db1, kBind, ids, names, paths, veto);
  EXPECT_TRUE(veto);
  r->xrefSubCommandStart(db1, kBind, ids, names, paths);  // the form without a flag
  // Two events were raised but only one is recorded, because vetoing leaves no record. The
  // remaining one must come from slot 79; a record from 34 would mean the overloads were mixed up.
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(delegateCalls()[0].slot, 79);
}

// Delegates 80 to 93: the host's own notifications, empty in the host,
// each with a plain and an explicit entry point.
struct Own {
  // The position in the connect call. The rows are not contiguous, so unlike the SDK table this
  // one cannot be checked with a running counter.
  int slot;
  const char* name;
  std::function<void(CVyEditorReactor*)> call;
  // Raw 64-bit values in parameter order, with pointers given as addresses. callEntry has room for
  // four, which beginSaveEx uses up.
  std::vector<uint64_t> entryArgs;  // what managed code passes after self
  std::vector<Arg> args;
};

// The rows capture the file pointer, not the string, and dereference it when the event is raised.
// The caller's CVyString must therefore outlive the table.
std::vector<Own> ownNotifications(EditorReactorDirector* t, const CVyString* file) {
  using R = CVyEditorReactor;
  // Invented handles for the frame, selection set and document; they are only passed through and
  // compared, so nothing may dereference them.
  auto* frame = reinterpret_cast<CVyMainFrame*>(0xF0);
  auto* set = reinterpret_cast<CVySelectionSet*>(0x55);
  auto* doc = reinterpret_cast<CVyDocument*>(0xD0C);
  // Slot 87, gripEditCustomOp, has no row: its text reaches the delegate as a managed string
  // handle, not as the pointer passed in, so the tests call it separately. In the
  // windowStateChanged row, -1 is passed to the entry point as 0xFFFFFFFF, the 32-bit pattern of
  // the int.
  return {
      {80, "mainFrameCreated", [=](R* r) { r->mainFrameCreated(frame); }, {uint64_t(frame)}, {Ptr(frame)}},
      {81, "mainFrameDestroyed", [=](R* r) { r->mainFrameDestroyed(frame); }, {uint64_t(frame)}, {Ptr(frame)}},
      {82, "appActivated", [](R* r) { r->appActivated(); }, {}, {}},
      {83, "appDeactivated", [](R* r) { r->appDeactivated(); }, {}, {}},
      {84, "windowStateChanged", [](R* r) { r->windowStateChanged(2, -1); }, {2, uint64_t(uint32_t(-1))}, {I32(2), I32(-1)}},
      {85, "selectionSetCreated", [=](R* r) { r->selectionSetCreated(set); }, {uint64_t(set)}, {Ptr(set)}},
      {86, "selectionSetDestroyed", [=](R* r) { r->selectionSetDestroyed(set); }, {uint64_t(set)}, {Ptr(set)}},
      {88, "beginSaveEx", [=](R* r) { r->beginSaveEx(doc, *file, 3, 4); }, {uint64_t(doc), uint64_t(file), 3, 4},
       {Ptr(doc), Ptr(file), I32(3), I32(4)}},
      {89, "cancelDwgOpen", [=](R* r) { r->cancelDwgOpen(*file); }, {uint64_t(file)}, {Ptr(file)}},
      {90, "closeAborted", [=](R* r) { r->closeAborted(doc); }, {uint64_t(doc)}, {Ptr(doc)}},
      {91, "beginModalState", [](R* r) { r->beginModalState(); }, {}, {}},
      {92, "endModalState", [](R* r) { r->endModalState(); }, {}, {}},
      {93, "viewChanged", [](R* r) { r->viewChanged(); }, {}, {}},
  };
}

// All these entry points take pointers and integers only.
void callEntry(void* entry, void* self, const std::vector<uint64_t>& a) {
  // Zeroed so that parameters beyond the supplied ones have a defined value. The caller must not
  // pass more than four values, the size of this array.
  uint64_t x[4] = {};
  for (size_t i = 0; i < a.size(); ++i) x[i] = a[i];
  // One signature serves every entry point because the calling convention passes pointers and
  // integers alike and lets a callee ignore surplus arguments. An entry point with a
  // floating-point or by-value struct parameter cannot be called this way.
  reinterpret_cast<void (*)(void*, uint64_t, uint64_t, uint64_t, uint64_t)>(entry)(self, x[0], x[1], x[2], x[3]);
}

// With no delegates connected, raising the host's own notifications must leave no trace, in
// contrast to the SDK events, which fall back to a logged SDK call.
TEST_F(EditorReactorDirector, OwnNotificationsDoNothingUntilConnected) {
  CVyString file(OdString::fromUtf8("b.dwg"));
  for (const Own& n : ownNotifications(this, &file)) expectFallback({n.name, n.slot, "", false}, [&] { n.call(r); });
  // Checked by hand because ownNotifications leaves slot 87 out.
  expectFallback({"gripEditCustomOp", 87, "", false}, [&] { r->gripEditCustomOp(nullptr, "move", 5); });
}

// Takes each notification along three routes. A call from the host and the plain entry point both
// dispatch virtually and so reach the delegate with the same arguments; the explicit entry point
// runs the host class's own version and must bypass it. Managed overrides rely on that to call the
// base version without re-entering themselves.
TEST_F(EditorReactorDirector, OwnNotificationsReachDelegatesFromHostAndPlainEntryButNotExplicit) {
  connectAll();
  CVyString file(OdString::fromUtf8("b.dwg"));
  for (const Own& n : ownNotifications(this, &file)) {
    expectArgs(n.name, expectDelegate({n.name, n.slot, "", false}, [&] { n.call(r); }), n.args);
    // Entry points are found by name. For appActivated this gives
    // CSharp_QORT_DOT_NET_CVyEditorReactor_appActivated, and the explicit form below appends
    // SwigExplicitCVyEditorReactor to it.
    std::string plain = std::string("CSharp_QORT_DOT_NET_CVyEditorReactor_") + n.name;
    expectArgs(n.name, expectDelegate({n.name, n.slot, "", false}, [&] { callEntry(b.symbol(plain.c_str()), r, n.entryArgs); }), n.args);
    // Drops what the first two routes recorded, so that the emptiness check speaks only about the
    // explicit call.
    delegateCalls().clear();
    callEntry(b.symbol((plain + "SwigExplicitCVyEditorReactor").c_str()), r, n.entryArgs);
    EXPECT_TRUE(delegateCalls().empty()) << n.name;
  }
  EXPECT_TRUE(b.arguments.empty());
}

// The text is converted through the registered string callback, so the delegate receives the
// handle that callback returned and not the host's char pointer. The test checks this for a call
// from the host and again for the exported entry point.
TEST_F(EditorReactorDirector, GripOperationTextCrossesAsAManagedString) {
  connectAll();
  r->gripEditCustomOp(reinterpret_cast<void*>(0x6), "stretch", -9);
  ASSERT_EQ(delegateCalls().size(), 1u);
  const DelegateCall& d = delegateCalls()[0];
  EXPECT_EQ(d.slot, 87);
  EXPECT_EQ(d.a[0], 0x6u);
  // Exactly one conversion with exactly this text; a second entry would mean the string was
  // converted twice for one notification.
  ASSERT_EQ(b.strings, std::vector<std::string>{"stretch"});
  EXPECT_EQ(d.a[1], uint64_t(b.stringHandles.back().c_str()));  // the callback's handle
  // Compared at full 64-bit width, unlike the kI32 arguments: a value cut to 32 bits would arrive
  // as 4294967287 and not as -9.
  EXPECT_EQ(int64_t(d.a[2]), -9);

  // Both logs are cleared, the delegate records and the strings in b, so that the counts below
  // belong to the second route alone.
  delegateCalls().clear();
  b.reset();
  // Here the text enters from the managed side as a plain char pointer and must still go out
  // through the string callback when the notification reaches the delegate.
  b.fn<void(void*, void*, const char*, int64_t)>("CSharp_QORT_DOT_NET_CVyEditorReactor_gripEditCustomOp")(r, nullptr, "scale", 1);
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(b.strings, std::vector<std::string>{"scale"});
}

TEST_F(EditorReactorDirector, NullArgumentsOfTheOwnEntryPointsAreReported) {
  connectAll();
  // The args leave out self, which callEntry supplies. Message is the exact text expected from the
  // null report.
  struct Case { const char* entry; std::vector<uint64_t> args; const char* message; };
  // Each function appears in its plain and its explicit form, as both must make the check. In the
  // gripEditCustomOp and beginSaveEx cases the first pointer is null as well, yet the report
  // expected is the one about the string.
  const Case cases[] = {
      {"gripEditCustomOp", {0, 0, 1}, "null string"},
      {"gripEditCustomOpSwigExplicitCVyEditorReactor", {0, 0, 1}, "null string"},
      {"beginSaveEx", {0, 0, 1, 2}, "CVyString const & type is null"},
      {"beginSaveExSwigExplicitCVyEditorReactor", {0, 0, 1, 2}, "CVyString const & type is null"},
      {"cancelDwgOpen", {0}, "CVyString const & type is null"},
      {"cancelDwgOpenSwigExplicitCVyEditorReactor", {0}, "CVyString const & type is null"},
  };
  for (const Case& c : cases) {
    // Clears the report of the previous case; otherwise a case that reported nothing could pass on
    // an old message, since neighbouring cases expect the same text.
    b.reset();
    callEntry(b.symbol((std::string("CSharp_QORT_DOT_NET_CVyEditorReactor_") + c.entry).c_str()), r, c.args);
    EXPECT_EQ(harness::nullReport(), c.message) << c.entry;
  }
  // Delegates were connected throughout, so an empty log shows that a null string ends the call
  // before the notification is dispatched.
  EXPECT_TRUE(delegateCalls().empty());
}

// The reactor also derives from the command stack and Lisp reactors, but the 94 delegates do not
// cover their events. Even with everything connected, those events must run the SDK's
// implementations.
TEST_F(EditorReactorDirector, CommandStackAndLispPartsNeverReachManagedCode) {
  connectAll();
  // Implicit conversions to the other two bases. Calling through these pointers exercises their
  // own virtual tables, as the host would.
  OdEdCommandStackReactor* commands = r;
  OdEdLispEngineReactor* lisp = r;
  commands->commandAdded(nullptr);
  commands->commandWillStart(nullptr, nullptr);
  lisp->lispWillStart(text);
  lisp->lispEnded();
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"OdEdCommandStackReactor::commandAdded(null)",
                                                         "OdEdCommandStackReactor::commandWillStart(null,null)",
                                                         "OdEdLispEngineReactor::lispWillStart(\"LAYOUT1\")",
                                                         "OdEdLispEngineReactor::lispEnded()"}));
  EXPECT_TRUE(delegateCalls().empty());
  // their object methods are the editor part's
  delegateResults()[1] = 0x1A;
  // Asked through either of the other bases, isA must still reach delegate 1 and return the
  // planted value. 0x1A is not a real class object and is only compared.
  EXPECT_EQ(commands->isA(), reinterpret_cast<OdRxClass*>(0x1A));
  EXPECT_EQ(lisp->isA(), reinterpret_cast<OdRxClass*>(0x1A));
  ASSERT_EQ(delegateCalls().size(), 2u);
  EXPECT_EQ(delegateCalls()[1].slot, 1);
}

TEST_F(EditorReactorDirector, ObjectMethodsAndEntryPoints) {
  // nothing connected: the host class answers, copyFrom is the SDK's
  EXPECT_EQ(static_cast<OdEditorReactor*>(r)->isA(), CVyEditorReactor::desc());
  // No release follows this call, as reference counting has no effect on this object;
  // EditorReactorLifetime checks that.
  OdRxObject* q = static_cast<OdEditorReactor*>(r)->queryX(CVyEditorReactor::desc());
  EXPECT_EQ(q, static_cast<OdEditorReactor*>(r));
  hostctl::clearCalls();
  static_cast<OdEditorReactor*>(r)->copyFrom(nullptr);
  EXPECT_EQ(hostctl::lastCall(), "OdRxObject::copyFrom(null)");

  connectAll();
  // Plants recognisable results by slot: 1 answers isA and 0 answers queryX. The different values
  // would reveal the two being swapped.
  delegateResults()[1] = 0x1A;
  delegateResults()[0] = 0x1B;
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyEditorReactor_isA")(r), reinterpret_cast<void*>(0x1A));
  EXPECT_EQ(b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyEditorReactor_queryX")(r, nullptr), reinterpret_cast<void*>(0x1B));
  EXPECT_EQ(delegateCalls().size(), 2u);
  delegateCalls().clear();
  // The explicit forms must give the host class's answer although delegates with planted results
  // are still connected.
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyEditorReactor_isASwigExplicitCVyEditorReactor")(r), CVyEditorReactor::desc());
  EXPECT_EQ(b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyEditorReactor_queryXSwigExplicitCVyEditorReactor")(r, CVyEditorReactor::desc()),
            static_cast<OdEditorReactor*>(r));
  EXPECT_TRUE(delegateCalls().empty());
  EXPECT_EQ(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyEditorReactor_desc")(), CVyEditorReactor::desc());
  // The upcast leaves the address unchanged, so the base class sits at the start of the object and
  // managed code may hold the same pointer value for both.
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyEditorReactor_SWIGUpcast")(r), r);
}

// Has no reactor of its own, so each test can read the allocation count before construction and
// control the whole life of the object.
class EditorReactorLifetime : public DirectorTest {};

TEST_F(EditorReactorLifetime, CountingDoesNothingAndDeleteDestroys) {
  // A baseline rather than an assumed zero, so allocations that already exist do not disturb the
  // checks.
  int live = hostctl::liveOdrxAllocs();
  auto* r = static_cast<CVyEditorReactor*>(b.fn<void*()>("CSharp_new_CVyEditorReactor")());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"CVyEditorReactor::CVyEditorReactor()"});
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live + 1);
  // Each base part has its own path to OdRxObject, so addRef and release are tried through all
  // three.
  OdRxObject* parts[] = {static_cast<OdEditorReactor*>(r), static_cast<OdEdCommandStackReactor*>(r),
                         static_cast<OdEdLispEngineReactor*>(r)};
  // One addRef and three releases per part. With ordinary counting from one, the second release
  // would already bring the count to zero and destroy the object; here the allocation must survive
  // all nine releases.
  for (OdRxObject* part : parts) {
    part->addRef();
    part->release();
    part->release();
    part->release();
  }
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live + 1);
  // Only this entry ends the object's life, which leaves ownership with whoever called the
  // matching new.
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyEditorReactor")(r);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
  // Deleting null must be accepted quietly; the test passes if the call simply returns.
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyEditorReactor")(nullptr);
}

TEST_F(EditorReactorLifetime, HostErrorInTheConstructorGivesNullAndTheMemoryBack) {
  OdEdCancel error;
  int live = hostctl::liveOdrxAllocs();
  // Arms the next host call to throw, which is the reactor's constructor. The lambda captures
  // error by reference, so the object must live until the entry point below has run.
  hostctl::failNextCall([&] { throw error; });
  // The exception must not leave the exported function: the caller gets null, one host error is
  // recorded, and the memory taken for the object is returned, which brings the count back to its
  // starting value.
  EXPECT_EQ(b.fn<void*()>("CSharp_new_CVyEditorReactor")(), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

}  // namespace
