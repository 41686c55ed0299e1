// The conversions and result forms of the frame, through the probe module.
#include <cstdlib>
#include <cstring>
#include "ProbeHost.h"
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "win/Win.h"

using harness::BoundaryTest;

namespace {

// Joins two adjacent literals, so name must itself be a string literal: EP("probe_bool") gives
// "CSharp_QORT_DOT_NET_probe_bool".
#define EP(name) "CSharp_QORT_DOT_NET_" name

// A wide-string result, read and freed as the managed marshaller does.
std::u16string takeWide(OdChar* buffer) {
  // Null gets a visible marker so that a comparison can tell it from an empty string, and because
  // a string cannot be built from a null pointer.
  if (!buffer) return u"<null>";
  // The text is copied up to its zero unit before the buffer is freed; the caller must not use or
  // free the buffer afterwards.
  std::u16string s(reinterpret_cast<const char16_t*>(buffer));
  CoTaskMemFree(buffer);
  return s;
}

class Texts : public BoundaryTest {};

TEST_F(Texts, NullOdStringArgumentArrivesEmpty) {
  for (const char* entry : {EP("probe_takeString"), EP("probe_takeStringByValue")}) {
    // Cleared on each pass, otherwise the second entry could pass on the true left behind by the
    // first.
    probeSeen().textWasEmpty = false;
    b.fn<void(const char16_t*)>(entry)(nullptr);
    EXPECT_TRUE(probeSeen().textWasEmpty) << entry;
    EXPECT_TRUE(b.arguments.empty()) << entry;
  }
  std::u16string text = harness::u16("Zürich \xF0\x9F\x98\x80");
  b.fn<void(const char16_t*)>(EP("probe_takeString"))(text.c_str());
  EXPECT_EQ(probeSeen().text, "Zürich \xF0\x9F\x98\x80");
}

TEST_F(Texts, WideResultsAreCoTaskMemCopiesWithTheirTerminator) {
  auto text = b.fn<OdChar*(int)>(EP("probe_text"));
  OdChar* empty = text(0);
  // Has to be read before the next call that allocates, since only the size of the latest
  // allocation is reported.
  EXPECT_EQ(hostctl::lastTaskAllocSize(), 2u);  // one zero unit
  EXPECT_EQ(takeWide(empty), u"");
  OdChar* pair = text(1);
  EXPECT_EQ(hostctl::lastTaskAllocSize(), 12u);  // "a", a surrogate pair, " z" and the zero
  EXPECT_EQ(takeWide(pair), u"a\U0001D11E z");
  // 8-bit-only host strings are converted before the copy.
  EXPECT_EQ(takeWide(b.fn<OdChar*()>(EP("probe_ansiOnly"))()), u"café €");
}

TEST_F(Texts, FailedTaskAllocationGivesNullNotACrash) {
  hostctl::failNextTaskAllocs(1);
  EXPECT_EQ(b.fn<OdChar*(int)>(EP("probe_text"))(1), nullptr);
}

TEST_F(Texts, InOutStringReceivesANewCopyOnlyAfterSuccess) {
  auto append = b.fn<void(OdChar**)>(EP("probe_appendBang"));
  std::u16string start = u"go";
  // The slot first points into start, which the std::u16string owns, so this pointer must never go
  // to CoTaskMemFree. Only the buffer that append puts in its place may be freed that way.
  OdChar* slot = reinterpret_cast<OdChar*>(&start[0]);
  append(&slot);
  ASSERT_NE(slot, reinterpret_cast<OdChar*>(&start[0]));
  EXPECT_EQ(start, u"go");  // the caller's text is not written
  std::u16string once(reinterpret_cast<const char16_t*>(slot));
  EXPECT_EQ(once, u"go!");
  OdChar* kept = slot;
  hostctl::failNextCall([] { throw OdEdCancel(); });
  // The failing call leaves ownership unchanged: slot still holds the "go!" buffer from the first
  // call, which is freed exactly once below.
  append(&slot);
  EXPECT_EQ(slot, kept);  // left as it was after a host error
  EXPECT_EQ(b.hostErrors.size(), 1u);
  CoTaskMemFree(slot);
  OdChar* null = nullptr;
  // The slot itself is valid and only the text in it is null, so the host appends to an empty
  // string and the result is "!" rather than a null report.
  append(&null);  // a null text is the empty string
  EXPECT_EQ(takeWide(null), u"!");
}

TEST_F(Texts, StdStringsAndCharResultsGoThroughTheStringCallback) {
  auto echo = b.fn<void*(const char*)>(EP("probe_echoStd"));
  EXPECT_EQ(echo(nullptr), nullptr);
  EXPECT_EQ(harness::nullReport(), "null string");
  // Clears the null report and the collected strings, so the lists compared at the end hold only
  // what follows.
  b.reset();
  EXPECT_STREQ(static_cast<const char*>(echo("ab")), "ab/ab");
  auto charResult = b.fn<void*(int)>(EP("probe_charResult"));
  EXPECT_STREQ(static_cast<const char*>(charResult(1)), "host text");
  EXPECT_EQ(charResult(0), nullptr);
  // A second registration replaces the first.
  b.registerStringCallback(2);
  charResult(1);
  // Two texts arrived under the first registration, "ab/ab" and "host text", and the null result
  // in between added nothing. The call after the second registration lands only in secondStrings,
  // so strings stays at two entries.
  EXPECT_EQ(b.secondStrings, std::vector<std::string>{"host text"});
  EXPECT_EQ(b.strings, (std::vector<std::string>{"ab/ab", "host text"}));
}

TEST_F(Texts, WideMembersGoThroughTheWideStringCallback) {
  auto member = b.fn<void*(int)>(EP("probe_wideMember"));
  void* handle = member(1);
  ASSERT_EQ(b.wstrings, std::vector<std::u16string>{u"Grüße"});
  EXPECT_EQ(std::u16string(static_cast<const char16_t*>(handle)), u"Grüße");  // the callback's handle
  EXPECT_EQ(member(0), nullptr);
  EXPECT_TRUE(b.strings.empty());
}

class Scalars : public BoundaryTest {};

TEST_F(Scalars, BooleansSizesAndScalarReferences) {
  auto flag = b.fn<unsigned(unsigned)>(EP("probe_bool"));
  // Any nonzero input counts as true and comes back as exactly 1, so 2 does not return as 2.
  EXPECT_EQ(flag(2), 1u);
  EXPECT_TRUE(probeSeen().flag);
  EXPECT_EQ(flag(0), 0u);
  auto size = b.fn<unsigned(unsigned)>(EP("probe_size"));
  EXPECT_EQ(size(0xFFFFFFFFu), 0xFFFFFFFFu);  // low 32 bits of the result
  EXPECT_EQ(probeSeen().size, 4294967295ull);  // zero-extended, not sign-extended
  auto scalarRef = b.fn<double(double)>(EP("probe_scalarRef"));
  EXPECT_EQ(scalarRef(1.5), 3.0);
  EXPECT_NE(probeSeen().scalarAddress, nullptr);
}

TEST_F(Scalars, WideCharacterByValueArrivesAsAPointer) {
  auto next = b.fn<void*(OdChar*)>(EP("probe_nextChar"));
  OdChar c = u'a';
  hostctl::clearCalls();
  // The character travels by address in both directions: 97 ('a') is read through &c, and the
  // result is a new allocation holding 98 ('b') that the test has to free.
  void* r = next(&c);
  EXPECT_EQ(hostctl::lastCall(), "probe_nextChar(97)");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(*static_cast<OdChar*>(r), u'b');  // boxed copy
  ::operator delete(r);
  hostctl::clearCalls();
  EXPECT_EQ(next(nullptr), nullptr);
  EXPECT_EQ(harness::nullReport(), "Attempt to dereference null __wchar_t");
  EXPECT_TRUE(hostctl::calls().empty());
}

class NullArguments : public BoundaryTest {};

TEST_F(NullArguments, EachKindHasItsExactMessageAndTheHostIsNotCalled) {
  struct Case { const char* entry; std::function<void(void*)> call; const char* message; };
  // Each call receives the null from the loop below. The "two nulls" case shows that the first
  // parameter is the one reported, while "reference" ignores p and passes a real point first, so
  // that the check reaches the second parameter.
  const Case cases[] = {
      {"by value", [&](void* p) { b.fn<void(void*)>(EP("probe_point"))(p); }, "Attempt to dereference null OdGePoint3d"},
      {"const by value", [&](void* p) { b.fn<void(void*)>(EP("probe_constPoint"))(p); },
       "Attempt to dereference null OdGePoint3d const"},
      {"opaque", [&](void* p) { b.fn<void(void*)>(EP("probe_time"))(p); }, "Attempt to dereference null time_t"},
      {"two nulls", [&](void* p) { b.fn<void(void*, void*)>(EP("probe_refs"))(p, nullptr); },
       "OdGePoint3d const & type is null"},
      {"reference", [&](void*) {
         OdGePoint3d a;
         b.fn<void(void*, void*)>(EP("probe_refs"))(&a, nullptr);
       }, "OdGeVector3d & type is null"},
      {"pointer reference", [&](void* p) { b.fn<void(void*)>(EP("probe_pointerRef"))(p); },
       "OdRxObject *& type is null"},
  };
  for (const Case& c : cases) harness::expectNullReport([&] { c.call(nullptr); }, c.message, c.entry);
  // The counterpart with a valid pointer: the same entry point now reaches the host with all three
  // coordinates and reports nothing.
  OdGePoint3d p(7, 8, 9);
  b.reset();
  b.fn<void(void*)>(EP("probe_point"))(&p);
  EXPECT_EQ(hostctl::lastCall(), "probe_point(7,8,9)");
  EXPECT_TRUE(b.arguments.empty());
}

class ResultForms : public BoundaryTest {};

TEST_F(ResultForms, PointsByReferenceAreBoxedOtherReferencesLent) {
  auto* point = static_cast<OdGePoint3d*>(b.fn<void*()>(EP("probe_pointRef"))());
  ASSERT_NE(point, nullptr);
  // A different address with an equal value proves a copy, which belongs to the test and is
  // deleted here.
  EXPECT_NE(point, &probeHostPoint());
  EXPECT_EQ(*point, probeHostPoint());
  delete point;
  // Both calls must give the same address, because the result is the host's static vector. It is
  // lent, so unlike the boxed results around it, it must not be deleted.
  void* v1 = b.fn<void*()>(EP("probe_vectorRef"))();
  EXPECT_EQ(v1, b.fn<void*()>(EP("probe_vectorRef"))());  // the host's own vector
  auto* ext = static_cast<OdGeExtents3d*>(b.fn<void*()>(EP("probe_extents"))());
  EXPECT_EQ(ext->maxPoint(), OdGePoint3d(1, 2, 3));
  delete ext;
  auto* id = static_cast<OdDbObjectId*>(b.fn<void*(OdUInt64)>(EP("probe_id"))(0x1234));
  EXPECT_EQ(id->number(), 0x1234u);
  delete id;
}

TEST_F(ResultForms, DetachedAndBoxedSmartPointersCarryOneReference) {
  OdSmartPtr<ProbeObject> obj = ProbeObject::createObject();
  ASSERT_EQ(obj->numRefs(), 1);
  auto detached = b.fn<void*(void*)>(EP("probe_detached"));
  auto boxed = b.fn<void*(void*)>(EP("probe_boxed"));

  // The result is the object pointer itself, carrying one added reference: 1 held by obj plus 1
  // for raw makes 2. Whoever receives it has to release it once.
  void* raw = detached(obj.get());
  EXPECT_EQ(raw, obj.get());
  EXPECT_EQ(obj->numRefs(), 2);
  static_cast<ProbeObject*>(raw)->release();  // what delete_<Class> does
  EXPECT_EQ(obj->numRefs(), 1);

  // Here the result points to a smart pointer on the heap, not to the object. The holder owns the
  // extra reference, so it is deleted, and its destructor brings the count from 2 back to 1.
  auto* holder = static_cast<OdSmartPtr<ProbeObject>*>(boxed(obj.get()));
  EXPECT_EQ(holder->get(), obj.get());
  EXPECT_EQ(obj->numRefs(), 2);
  delete holder;
  EXPECT_EQ(obj->numRefs(), 1);

  EXPECT_EQ(detached(nullptr), nullptr);
  auto* nullHolder = static_cast<OdSmartPtr<ProbeObject>*>(boxed(nullptr));
  ASSERT_NE(nullHolder, nullptr);  // a holder that holds null, not a null result
  EXPECT_TRUE(nullHolder->isNull());
  delete nullHolder;

  for (auto* entry : {detached, boxed}) {
    // The failure applies to one call only, so it is armed again on each pass. Both entry points
    // have the same signature, which lets one loop cover them.
    hostctl::failNextCall([] { throw OdError(eInvalidInput); });
    EXPECT_EQ(entry(obj.get()), nullptr);
    EXPECT_EQ(obj->numRefs(), 1);  // nothing boxed, nothing kept
  }
  EXPECT_EQ(b.hostErrors.size(), 2u);
}

TEST_F(ResultForms, SmartPointerArgumentsHoldAReferenceForTheCall) {
  OdSmartPtr<ProbeObject> obj = ProbeObject::createObject();
  for (const char* entry : {EP("probe_smartArg"), EP("probe_smartConstRef")}) {
    auto call = b.fn<int(void*)>(entry);
    // At least 2 means obj's reference plus one held for the call. The bound is not exact, because
    // a by-value parameter may add a further copy of the smart pointer.
    EXPECT_GE(call(obj.get()), 2) << entry;
    EXPECT_EQ(obj->numRefs(), 1) << entry;
    EXPECT_EQ(call(nullptr), 0) << entry;  // an empty smart pointer, not a report
    hostctl::failNextCall([] { throw OdEdCancel(); });
    call(obj.get());
    EXPECT_EQ(obj->numRefs(), 1) << entry;  // given back after a host error too
  }
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(ResultForms, SmartPointerInOutDetachesTheResultIntoTheSlot) {
  auto inOut = b.fn<void(void**)>(EP("probe_smartInOut"));
  OdSmartPtr<ProbeObject> obj = ProbeObject::createObject();
  ProbeObject* replacement = probeReplacement();
  // The replacement is a shared static whose count may depend on earlier calls, so the checks
  // below are relative to this value.
  int before = replacement->numRefs();
  void* slot = obj.get();
  // During the call obj is counted twice, once here and once by the local smart pointer. The
  // host's assignment drops the local's share, so obj returns to 1 while the slot takes over one
  // reference to the replacement.
  inOut(&slot);
  EXPECT_EQ(probeSeen().refsDuringCall, 2);
  EXPECT_EQ(slot, replacement);
  EXPECT_EQ(replacement->numRefs(), before + 1);  // the slot's reference
  EXPECT_EQ(obj->numRefs(), 1);  // the slot's old reference is not released
  // Gives back the reference that the slot received, so that the count is at before again for the
  // null-slot check that follows.
  replacement->release();

  inOut(nullptr);  // nothing stored, the local's reference released
  EXPECT_EQ(replacement->numRefs(), before);

  void* kept = obj.get();
  hostctl::failNextCall([] { throw OdEdCancel(); });
  inOut(&kept);
  EXPECT_EQ(kept, obj.get());
  EXPECT_EQ(obj->numRefs(), 1);
}

TEST_F(ResultForms, BoxedArraySharesTheHostBuffer) {
  OdArray<int>& host = probeHostArray();
  // The array is static and keeps its elements between calls, so it is emptied before the known
  // values 1 and 2 go in.
  host.clear();
  host.append(1);
  host.append(2);
  // Taken as a baseline so the test depends only on the change: boxing must add exactly one user
  // of the buffer.
  int count = host.bufferHeader()->m_nRefCounter.load();
  auto* boxed = static_cast<OdArray<int>*>(b.fn<void*()>(EP("probe_array"))());
  EXPECT_EQ(boxed->getPtr(), host.getPtr());
  EXPECT_EQ(host.bufferHeader()->m_nRefCounter.load(), count + 1);
  // Writing to a shared buffer first makes a private copy. The host therefore still reads 1 at
  // index 0, and its buffer loses the user that boxing had added.
  boxed->setAt(0, 9);  // the copy is written: now it has its own buffer
  EXPECT_EQ(host[0], 1);
  EXPECT_EQ(host.bufferHeader()->m_nRefCounter.load(), count);
  delete boxed;
}

TEST(PendingArgument, CodesBelowThreeSelectTheirEntryOthersTheFirst) {
  harness::Boundary& b = harness::Boundary::get();
  auto pending = b.fn<void(int)>(EP("probe_pending"));
  // Each pair is the code passed in and the kind expected back. Codes 0, 1 and 2 map to
  // themselves, while 3, 7 and -1 all fall back to kind 0.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}};
  for (auto [code, entry] : cases) {
    b.reset();
    pending(code);
    ASSERT_EQ(b.arguments.size(), 1u) << code;
    EXPECT_EQ(b.arguments[0].kind, entry) << code;
    EXPECT_EQ(b.arguments[0].message, "message");
    EXPECT_EQ(b.arguments[0].param, "param");
  }
  // This test has no BoundaryTest fixture, so it clears the last report itself rather than leave
  // it for a later test.
  b.reset();
}

}  // namespace

namespace {

TEST(DirectorExceptions, PureVirtualMessageIsThePrefixAndTheName) {
  auto raise = harness::Boundary::get().fn<void(const char*)>(EP("probe_raisePure"));
  const std::pair<const char*, const char*> cases[] = {
      {"CVyHistoryStack::Push", "Attempt to invoke pure virtual method CVyHistoryStack::Push"},
      {"", "Attempt to invoke pure virtual method "},
  };
  for (auto [name, message] : cases) {
    try {
      raise(name);
      // Records the failure without leaving the loop, so the remaining case still runs. An empty
      // name must leave the prefix with its trailing space.
      ADD_FAILURE() << "returned";
    } catch (const std::exception& e) {  // catchable as the standard base
      EXPECT_STREQ(e.what(), message);
    }
  }
}

}  // namespace
