// History objects: null checks, smart-pointer arguments and the detached
// chain, casts and upcasts, commands and their arguments, deletion, and the
// empty history item.
#include <functional>
#include "DrawingFixture.h"
#include "qzkernel/CVyHistoryItem.h"
#include "qzkernel/CVyHistoryObject.h"
#include "harness/VirtualPosition.h"

namespace drawing {
namespace {

using harness::addr;

// Fixture for tests that call the flat entry points by name through fn. It holds one reference to
// a chain and the two names that createCommand passes by address. Objects made by the helpers
// belong to the test, which must delete them itself.
class History : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    chain = OdResBuf::newRb(5005);
    local = CVyString(OdString::fromUtf8("_LINE"));
    global = CVyString(OdString::fromUtf8("LINE"));
  }
  void TearDown() override {
    // Drops the fixture's reference before the base is torn down; left to the member's destructor,
    // it would go only after TearDown had finished.
    chain.release();
    DrawingTest::TearDown();
  }
  CVyHistoryArg* createArg(OdResBuf* data) { return static_cast<CVyHistoryArg*>(fn<void*(void*)>("CVyHistoryArg_Create")(data)); }
  CVyHistoryCommand* createCommand(int flags) {
    return static_cast<CVyHistoryCommand*>(
        fn<void*(void*, void*, int)>("CVyHistoryCommand_Create")(&local, &global, flags));
  }
  // The parameter type makes the compiler convert an argument or command to its base before it
  // becomes a void pointer, so the entry point gets a base address.
  void deleteObject(CVyHistoryObject* object) { fn<void(void*)>("delete_CVyHistoryObject")(object); }
  OdSmartPtr<OdResBuf> chain;
  CVyString local, global;
};

TEST_F(History, NullReferencesStopTheCall) {
  CVyHistoryCommand* command = createCommand(0);
  auto create = fn<void*(void*, void*, int)>("CVyHistoryCommand_Create");
  struct Case { std::function<void()> call; const char* message; };
  // Each call checks its own neutral result, then its message. ToString writes into its string, so
  // that message lacks const. The two create cases show that each name is checked even when the
  // other is valid.
  const Case cases[] = {
      {[&] { EXPECT_EQ(fn<unsigned(void*, void*)>("CVyHistoryObject_ToString")(command, nullptr), 0u); },
       "CVyString & type is null"},
      {[&] { EXPECT_EQ(create(nullptr, &global, 1), nullptr); }, "CVyString const & type is null"},
      {[&] { EXPECT_EQ(create(&local, nullptr, 1), nullptr); }, "CVyString const & type is null"},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message);
  deleteObject(command);
}

TEST_F(History, ArgumentsTakeTheChainByValueAndGiveItBackDetached) {
  // Counts are compared with this baseline. If it is 1, the count reads 2 after creation, 3 while
  // the getter's reference is out, 2 after the release and 1 once another chain is set.
  int before = chain->numRefs();
  CVyHistoryArg* arg = createArg(chain.get());
  ASSERT_NE(arg, nullptr);
  EXPECT_EQ(calls(), only("CVyHistoryArg::Create(" + addr(chain.get()) + ")"));
  EXPECT_EQ(chain->numRefs(), before + 1);  // the one the stand-in keeps

  // Detached: the caller gets one reference of its own.
  auto getData = fn<void*(void*)>("CVyHistoryArg_GetData");
  OdResBuf* data = static_cast<OdResBuf*>(getData(arg));
  EXPECT_EQ(data, chain.get());
  EXPECT_EQ(chain->numRefs(), before + 2);
  // Gives back the getter's reference; without this the count after SetData would be before + 1.
  data->release();

  // A new chain: the old one loses the stand-in's reference, the new one gains it.
  OdSmartPtr<OdResBuf> other = OdResBuf::newRb(10);
  fn<void(void*, void*)>("CVyHistoryArg_SetData")(arg, other.get());
  EXPECT_EQ(chain->numRefs(), before);
  // One reference is held by the local pointer, the other was gained through SetData.
  EXPECT_EQ(other->numRefs(), 2);
  // A null chain is an empty pointer.
  hostctl::clearCalls();
  fn<void(void*, void*)>("CVyHistoryArg_SetData")(arg, nullptr);
  EXPECT_EQ(calls(), only("CVyHistoryArg::SetData(null)"));
  EXPECT_EQ(other->numRefs(), 1);
  EXPECT_EQ(getData(arg), nullptr);

  // A failed host call gives back what the entry point took.
  failNext();
  fn<void(void*, void*)>("CVyHistoryArg_SetData")(arg, other.get());
  failNext();
  EXPECT_EQ(createArg(other.get()), nullptr);
  failNext();
  // The argument already holds a null chain, so a null result alone would not reveal the failure;
  // the third host error below does.
  EXPECT_EQ(getData(arg), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 3u);
  EXPECT_EQ(other->numRefs(), 1);
  fn<void(void*)>("delete_CVyHistoryArg")(arg);
  fn<void(void*)>("delete_CVyHistoryArg")(nullptr);

  // Created from a null chain: the host gets an empty pointer.
  hostctl::clearCalls();
  CVyHistoryArg* empty = createArg(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(calls(), only("CVyHistoryArg::Create(null)"));
  EXPECT_EQ(getData(empty), nullptr);
  deleteObject(empty);
}

TEST_F(History, CastsAndUpcastsKeepThePointer) {
  CVyHistoryArg* arg = createArg(nullptr);
  CVyHistoryCommand* command = createCommand(3);
  // The compiler's own conversions serve as the yardstick for the upcast entry points, and as base
  // pointers for the casts down.
  CVyHistoryObject* argObject = arg;
  CVyHistoryObject* commandObject = command;
  auto cast = [&](const char* entry, void* object) { return fn<void*(void*)>(entry)(object); };
  EXPECT_EQ(cast("CVyHistoryArg_Cast", argObject), arg);
  EXPECT_EQ(cast("CVyHistoryArg_Cast", commandObject), nullptr);
  EXPECT_EQ(cast("CVyHistoryCommand_Cast", commandObject), command);
  EXPECT_EQ(cast("CVyHistoryCommand_Cast", nullptr), nullptr);
  EXPECT_EQ(cast("CVyHistoryArg_SWIGUpcast", arg), argObject);
  EXPECT_EQ(cast("CVyHistoryCommand_SWIGUpcast", command), commandObject);
  auto query = [&](const char* entry, void* object) { return fn<unsigned(void*)>(entry)(object); };
  EXPECT_EQ(query("CVyHistoryObject_IsArg", argObject), 1u);
  EXPECT_EQ(query("CVyHistoryObject_IsCommand", argObject), 0u);
  EXPECT_EQ(query("CVyHistoryObject_IsCommand", commandObject), 1u);
  failNext();
  // The same cast succeeded above, so this null can only come from the armed failure, not from a
  // wrong type.
  EXPECT_EQ(cast("CVyHistoryArg_Cast", argObject), nullptr);
  EXPECT_TRUE(oneHostError());
  // One object goes through the base's delete entry and the other through its own type's, so both
  // ways are covered.
  deleteObject(arg);
  fn<void(void*)>("delete_CVyHistoryCommand")(command);
  fn<void(void*)>("delete_CVyHistoryCommand")(nullptr);
  fn<void(void*)>("delete_CVyHistoryObject")(nullptr);
}

TEST_F(History, CommandsLendTheirNamesAndKeepTheirArguments) {
  CVyHistoryCommand* command = createCommand(-6);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(calls(), only("CVyHistoryCommand::Create(\"_LINE\",\"LINE\",-6)"));
  auto of = [&](const char* entry) { return fn<void*(void*)>(std::string("CVyHistoryCommand_") + entry)(command); };
  // The getter returns the address of the name inside the command. It is lent, so the caller must
  // not delete it.
  EXPECT_EQ(of("GetNameLocal"), &command->GetNameLocal());
  EXPECT_EQ(OdString(*static_cast<CVyString*>(of("GetNameGlobal"))).toUtf8(), "LINE");
  EXPECT_EQ(fn<int(void*)>("CVyHistoryCommand_GetFlags")(command), -6);

  CVyHistoryArg* arg = createArg(chain.get());
  fn<void(void*, void*)>("CVyHistoryCommand_AddArg")(command, arg);
  EXPECT_EQ(fn<int(void*)>("CVyHistoryCommand_GetArgCount")(command), 1);
  // The command returns the very pointer that was added, and the test still deletes the argument
  // itself at the end: adding does not hand over ownership.
  EXPECT_EQ(fn<void*(void*, int)>("CVyHistoryCommand_GetArg")(command, 0), arg);
  EXPECT_EQ(fn<void*(void*, int)>("CVyHistoryCommand_GetArg")(command, -1), nullptr);

  // The host writes into the caller's string.
  CVyString text;
  EXPECT_EQ(fn<unsigned(void*, void*)>("CVyHistoryObject_ToString")(command, &text), 1u);
  EXPECT_EQ(OdString(text).toUtf8(), "LINE");

  // A copy is a new object for the caller to delete.
  CVyHistoryObject* copy = static_cast<CVyHistoryObject*>(fn<void*(void*)>("CVyHistoryObject_Copy")(command));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, static_cast<CVyHistoryObject*>(command));
  hostctl::clearCalls();
  deleteObject(copy);
  // The copy is deleted through the base entry, yet the command's destructor is logged, once: the
  // copy kept its real type and the original is untouched.
  EXPECT_EQ(calls(), only("~CVyHistoryCommand()"));
  failNext();
  EXPECT_EQ(fn<void*(void*)>("CVyHistoryObject_Copy")(command), nullptr);
  failNext();
  EXPECT_EQ(createCommand(1), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 2u);
  deleteObject(arg);
  deleteObject(command);
}

TEST_F(History, ItemsAreOneByteTheCallerFrees) {
  void* item = fn<void*()>("new_CVyHistoryItem")();
  ASSERT_NE(item, nullptr);
  // Creating an item makes no recorded host call; the memory comes from the entry point and goes
  // back through its matching delete.
  EXPECT_TRUE(calls().empty());
  // Under the sanitizers a deletion of the wrong size is caught here.
  fn<void(void*)>("delete_CVyHistoryItem")(item);
  fn<void(void*)>("delete_CVyHistoryItem")(nullptr);
  EXPECT_TRUE(b.arguments.empty());
}

TEST(HistoryObjectTables, EveryOperationStandsAtItsPosition) {
  using harness::at;
  typedef CVyHistoryArg A;
  typedef CVyHistoryCommand C;
  // Each row holds a label, the measured position and the expected one. The numbers run on across
  // the classes: base 1 to 4, CVyHistoryArg 5 and 6, CVyHistoryCommand 7 to 12. Inserting or
  // reordering a virtual method shifts them and fails here.
  harness::expectPositions({
      {"IsCommand", at(&CVyHistoryObject::IsCommand), 1},
      {"IsArg", at(&CVyHistoryObject::IsArg), 2},
      {"ToString", at(&CVyHistoryObject::ToString), 3},
      {"Copy", at(&CVyHistoryObject::Copy), 4},
      {"CVyHistoryArg GetData", at(&A::GetData), 5},
      {"CVyHistoryArg SetData", at(&A::SetData), 6},
      {"GetNameLocal", at(&C::GetNameLocal), 7},
      {"GetNameGlobal", at(&C::GetNameGlobal), 8},
      {"GetFlags", at(&C::GetFlags), 9},
      {"GetArgCount", at(&C::GetArgCount), 10},
      {"GetArg", at(&C::GetArg), 11},
      {"AddArg", at(&C::AddArg), 12},
  });
}

}  // namespace
}  // namespace drawing
