// A profile's configured files and search paths, seen from the managed side.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "harness/ProfilesFixture.h"
#include "harness/VirtualPosition.h"
#include "qzkernel/CVySystemFiles.h"

namespace {

using harness::addr;

typedef void* Getter(void*);
typedef void Setter(void*, void*);
typedef void Call(void*);

// The interface's properties in its order, as the host documents them:
// L a search path, T a text, K the keyed text, R a read-only text, - the
// operation the library does not expose.
struct Property {
  // The bare property name. The tests put Get or Set in front of it to build both the entry
  // point's name and the expected call record.
  const char* name;
  char kind;
};
// The order carries meaning: the tests compare this table index by index with the host's list and
// add up positions from the kinds. A row in the wrong place or with the wrong kind shifts each
// position after it.
const Property kProperties[] = {
    {"SupportPath", 'L'}, {"DrawingsPath", 'L'}, {"MenusPath", 'L'}, {"FontsPath", 'L'},
    {"FontCachePath", 'T'}, {"TempPath", 'T'}, {"HelpFile", 'T'}, {"PlotFile", 'T'},
    {"PlotStyleTablesPath", 'T'}, {"WBLOCKPath", 'T'},
    {"LibFileLocPath", 'T'}, {"MultilineStylePath", 'T'}, {"LinetypesPath", 'T'}, {"AutosavePath", 'T'},
    {"AliasPath", 'T'}, {"ProjectFilePath", 'K'},
    {"WorkspacePath", 'L'}, {"DriversPath", 'L'},
    {"MenuFile", 'T'}, {"EnterpriseMenuFile", 'T'}, {"CustomIconPath", 'T'}, {"DefaultInternetURL", 'T'},
    {"ConfigFile", 'R'},
    {"TextEditor", 'T'}, {"MainDictionary", 'T'}, {"CustomDictionary", 'T'}, {"AltFontFile", 'T'},
    {"FontFileMap", 'T'}, {"PrintFile", 'T'}, {"PrintSpoolExecutable", 'T'}, {"PostScriptPrologFile", 'T'},
    {"PrintSpoolerPath", 'T'},
    {"PrinterConfigPath", 'L'}, {"PrinterDescPath", 'L'}, {"PrinterStyleSheetPath", 'L'}, {"ColorBookPath", 'L'},
    {"ValnorTemplateFile", 'T'}, {"PageSetupOverridesTemplateFile", 'T'},
    {"ToolPalettePath", 'L'},
    {"LogFilePath", 'T'}, {"DGNMapFilePath", 'T'}, {"PlotLogFilePath", 'T'}, {"TemplateDWGPath", 'T'},
    {"TempXRefPath", 'T'},
    {"TextureMapPath", 'L'},
    {"AltTabletMenuFile", 'T'},
    {"", '-'},
    {"VSTATemplatesPath", 'T'}, {"VSTAHostId", 'T'}, {"XRefPath", 'T'}, {"PrintSettingsPath", 'T'},
    {"ApplicationPath", 'R'}, {"UserDataPath", 'R'},
    {"DrawingBorderPaths", 'L'}, {"TitleBlockPaths", 'L'},
    {"SessionFolder", 'R'},
};

class SystemFilesTest : public harness::ProfilesFixture {
 protected:
  template <class F>
  F* op(const std::string& name) const { return fn<F>("CVySystemFiles_" + name); }
  void freeString(void* s) const { fn<Call>("delete_CVyString")(s); }
  void freeArray(void* a) const { fn<Call>("delete_CVyStringArray")(a); }
  // A getter call, keyed or not.
  void* get(const Property& p, void* key) const {
    if (p.kind == 'K') return op<void*(void*, void*)>(std::string("Get") + p.name)(files.get(), key);
    return op<Getter>(std::string("Get") + p.name)(files.get());
  }
  std::string getRecord(const Property& p, void* key) const {
    return std::string("CVySystemFiles::Get") + p.name + "(" + (p.kind == 'K' ? addr(key) : "") + ")";
  }
  std::unique_ptr<CVySystemFiles> files{hostctl::newSystemFiles()};
  CVyString key = CVyString::from_utf8_str("Project A");
};

// The list the stand-in and the wrapper are made from matches the host's
// table, and its operations stand where the host has them.
TEST_F(SystemFilesTest, PropertyListIsTheHostsTable) {
  std::vector<hostctl::SystemFilesProperty> listed = hostctl::systemFilesProperties();
  // This has to be an ASSERT, because the loop below indexes kProperties by the other list's
  // length.
  ASSERT_EQ(listed.size(), std::size(kProperties));
  int position = 1;
  for (size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i].kind, kProperties[i].kind) << i;
    // The unexposed row has an empty name here, so just its kind is compared.
    if (kProperties[i].kind != '-') {
      EXPECT_EQ(listed[i].name, kProperties[i].name) << i;
    }
    // A property that can be written takes two positions, getter then setter; a read-only one and
    // the unexposed operation take one each.
    position += (kProperties[i].kind == 'R' || kProperties[i].kind == '-') ? 1 : 2;
  }
  // The table has 51 pairs and five single rows, which makes 107 operations. Counting started at
  // 1, so the next free position is 108.
  EXPECT_EQ(position, 108);

  using harness::Destructor;
  using harness::virtualPosition;
  const Destructor V = Destructor::Virtual;
  // Samples placed around the spots where the count changes step. ConfigFile at 45 has no setter,
  // so TextEditor follows at 46. The unexposed operation takes 92, between SetAltTabletMenuFile at
  // 91 and GetVSTATemplatesPath at 93.
  EXPECT_EQ(virtualPosition(&CVySystemFiles::GetSupportPath, V), 1);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::SetFontsPath, V), 8);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::GetProjectFilePath, V), 31);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::SetProjectFilePath, V), 32);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::GetConfigFile, V), 45);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::GetTextEditor, V), 46);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::SetAltTabletMenuFile, V), 91);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::GetVSTATemplatesPath, V), 93);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::GetApplicationPath, V), 101);
  EXPECT_EQ(virtualPosition(&CVySystemFiles::GetSessionFolder, V), 107);
}

// The host's table, Order by Order: a writable property's getter, its
// setter at the next Order.
TEST(SystemFilesTable, EveryOperationStandsAtItsOrder) {
  typedef CVySystemFiles F;
  using harness::at;
#define PROPERTY(get, Name) {"Get" #Name, at(&F::Get##Name), get}, {"Set" #Name, at(&F::Set##Name), get + 1},
#define READ_ONLY(get, Name) {"Get" #Name, at(&F::Get##Name), get},
  harness::expectPositions({
      PROPERTY(1, SupportPath) PROPERTY(3, DrawingsPath) PROPERTY(5, MenusPath) PROPERTY(7, FontsPath)
      PROPERTY(9, FontCachePath) PROPERTY(11, TempPath) PROPERTY(13, HelpFile) PROPERTY(15, PlotFile)
      PROPERTY(17, PlotStyleTablesPath) PROPERTY(19, WBLOCKPath)
      PROPERTY(21, LibFileLocPath) PROPERTY(23, MultilineStylePath) PROPERTY(25, LinetypesPath)
      PROPERTY(27, AutosavePath) PROPERTY(29, AliasPath) PROPERTY(31, ProjectFilePath)
      PROPERTY(33, WorkspacePath) PROPERTY(35, DriversPath)
      PROPERTY(37, MenuFile) PROPERTY(39, EnterpriseMenuFile) PROPERTY(41, CustomIconPath)
      PROPERTY(43, DefaultInternetURL)
      READ_ONLY(45, ConfigFile)
      PROPERTY(46, TextEditor) PROPERTY(48, MainDictionary) PROPERTY(50, CustomDictionary)
      PROPERTY(52, AltFontFile) PROPERTY(54, FontFileMap) PROPERTY(56, PrintFile)
      PROPERTY(58, PrintSpoolExecutable) PROPERTY(60, PostScriptPrologFile) PROPERTY(62, PrintSpoolerPath)
      PROPERTY(64, PrinterConfigPath) PROPERTY(66, PrinterDescPath) PROPERTY(68, PrinterStyleSheetPath)
      PROPERTY(70, ColorBookPath)
      PROPERTY(72, ValnorTemplateFile) PROPERTY(74, PageSetupOverridesTemplateFile)
      PROPERTY(76, ToolPalettePath)
      PROPERTY(78, LogFilePath) PROPERTY(80, DGNMapFilePath) PROPERTY(82, PlotLogFilePath)
      PROPERTY(84, TemplateDWGPath) PROPERTY(86, TempXRefPath)
      PROPERTY(88, TextureMapPath)
      PROPERTY(90, AltTabletMenuFile)
      {"(not exposed)", at(&F::unreached92), 92},
      PROPERTY(93, VSTATemplatesPath) PROPERTY(95, VSTAHostId) PROPERTY(97, XRefPath)
      PROPERTY(99, PrintSettingsPath)
      READ_ONLY(101, ApplicationPath) READ_ONLY(102, UserDataPath)
      PROPERTY(103, DrawingBorderPaths) PROPERTY(105, TitleBlockPaths)
      READ_ONLY(107, SessionFolder)
  });
#undef PROPERTY
#undef READ_ONLY
}

// Every getter hands out a new object of its own, empty values too; every
// setter hands the host the caller's object, and the host keeps its value.
TEST_F(SystemFilesTest, GettersCopyAndSettersPassTheCallersObject) {
  for (const Property& p : kProperties) {
    if (p.kind == '-') continue;
    // Clears the log for each property, so the comparison below sees just the two getter calls.
    hostctl::clearCalls();
    void* first = get(p, &key);
    // Taken while the first result is still held, so two different addresses mean two separate
    // objects.
    void* second = get(p, &key);
    ASSERT_NE(first, nullptr) << p.name;
    EXPECT_NE(first, second) << p.name;
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>(2, getRecord(p, &key))) << p.name;
    if (p.kind == 'L') {
      // SupportPath is the one list that may hold entries from the start; every other list must
      // begin empty, and still be a real object.
      EXPECT_TRUE(static_cast<CVyStringArray*>(first)->empty() || std::string(p.name) == "SupportPath") << p.name;
      freeArray(first);
      freeArray(second);
    } else {
      EXPECT_TRUE(static_cast<CVyString*>(first)->isEmpty()) << p.name;
      freeString(first);
      freeString(second);
    }
    // Read-only properties have no setter to look up, so their round ends here.
    if (p.kind == 'R') continue;

    // The value contains the property's own name. A setter wired to a neighbouring property would
    // then show up as a wrong text when the value is read back.
    CVyString folder = CVyString::from_utf8_str(std::string("C:/Set/") + p.name);
    CVyStringArray folders{folder, CVyString::from_utf8_str("D:/Other")};
    // The getters above have filled the log, and the setter's record must be the only one in it.
    hostctl::clearCalls();
    std::string expected;
    if (p.kind == 'L') {
      op<Setter>(std::string("Set") + p.name)(files.get(), &folders);
      expected = "CVySystemFiles::Set" + std::string(p.name) + "(" + addr(&folders) + ")";
    } else if (p.kind == 'K') {
      // The keyed setter takes the key before the value, and the record must show both addresses
      // in that order.
      op<void(void*, void*, void*)>(std::string("Set") + p.name)(files.get(), &key, &folder);
      expected = "CVySystemFiles::Set" + std::string(p.name) + "(" + addr(&key) + "," + addr(&folder) + ")";
    } else {
      op<Setter>(std::string("Set") + p.name)(files.get(), &folder);
      expected = "CVySystemFiles::Set" + std::string(p.name) + "(" + addr(&folder) + ")";
    }
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{expected}) << p.name;
    // Reads back through the getter, so the comparison covers the round trip by content. The
    // address was already checked through the log.
    void* back = get(p, &key);
    if (p.kind == 'L') {
      EXPECT_EQ(*static_cast<CVyStringArray*>(back), folders) << p.name;
      freeArray(back);
    } else {
      EXPECT_EQ(static_cast<CVyString*>(back)->utf8_str(), folder.utf8_str()) << p.name;
      freeString(back);
    }
  }
  // Checked once after the loop, so it covers each getter and setter call made for the whole
  // table.
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_TRUE(b.hostErrors.empty());
}

// A null value is reported once, under the type the setter declares, and
// the host is not called; a getter's host error gives null.
TEST_F(SystemFilesTest, NullValuesAndHostErrors) {
  for (const Property& p : kProperties) {
    if (p.kind == '-') continue;
    // Only kinds L and T are tried with a null value here. R has no setter, and the keyed setter
    // can fail on either of two arguments, so it has a test of its own.
    if (p.kind == 'L')
      harness::expectNullReport([&] { op<Setter>(std::string("Set") + p.name)(files.get(), nullptr); },
                                "CVyStringArray const & type is null", p.name);
    else if (p.kind == 'T')
      harness::expectNullReport([&] { op<Setter>(std::string("Set") + p.name)(files.get(), nullptr); },
                                "CVyString const & type is null", p.name);

    // Removes what the null report left behind, so that exactly one host error can be expected for
    // each property.
    b.reset();
    // Armed right before the getter, because the error goes to whichever host call comes next.
    fail();
    EXPECT_EQ(get(p, &key), nullptr) << p.name;
    EXPECT_EQ(b.hostErrors.size(), 1u) << p.name;
  }
}

TEST_F(SystemFilesTest, ProjectFilePathChecksBothTexts) {
  auto getPath = op<void*(void*, void*)>("GetProjectFilePath");
  auto setPath = op<void(void*, void*, void*)>("SetProjectFilePath");
  CVyString path = CVyString::from_utf8_str("C:/Projects/A");
  // Starts non-null, so the check for null below proves that the getter returned it.
  void* result = &path;
  harness::expectNullReport([&] { result = getPath(files.get(), nullptr); }, "CVyString const & type is null");
  EXPECT_EQ(result, nullptr);
  harness::expectNullReport([&] { setPath(files.get(), &key, nullptr); }, "CVyString const & type is null", "second");
  harness::expectNullReport([&] { setPath(files.get(), nullptr, &path); }, "CVyString const & type is null", "first");
  // With both texts null the same message is expected. The last argument is only a label that
  // tells the three setter cases apart when one fails.
  harness::expectNullReport([&] { setPath(files.get(), nullptr, nullptr); }, "CVyString const & type is null", "both");

  // The text is held under its key.
  setPath(files.get(), &key, &path);
  CVyString other = CVyString::from_utf8_str("Project B");
  void* underKey = getPath(files.get(), &key);
  // A key that was never set gives an empty text object, not null and not the other key's path.
  void* underOther = getPath(files.get(), &other);
  EXPECT_EQ(static_cast<CVyString*>(underKey)->utf8_str(), "C:/Projects/A");
  EXPECT_TRUE(static_cast<CVyString*>(underOther)->isEmpty());
  freeString(underKey);
  freeString(underOther);
}

TEST_F(SystemFilesTest, DeletionRunsTheVirtualDestructor) {
  auto destroy = fn<Call>("delete_CVySystemFiles");
  int before = hostctl::destroyedStandIns();
  destroy(files.release());
  EXPECT_EQ(hostctl::destroyedStandIns(), before + 1);
  destroy(nullptr);
  EXPECT_EQ(hostctl::destroyedStandIns(), before + 1);
}

}  // namespace
