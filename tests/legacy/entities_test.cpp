// Entities: every operation forwards; names go as blocks (the host gets
// block + 4 and writes names there), booleans as one byte with false as
// the default; an entity's data is a host chain the caller walks through
// the record accessors, edits and gives back.
#include <cstring>
#include "OperationTable.h"
#include "hostctl/LegacyEntities.h"

namespace {

const legacy::Operation kEntities[] = {
    legacy::op(194, &CVyAPI::xqb_entnext, "xqb_entnext"),
    legacy::op(195, &CVyAPI::xqb_entpos, "xqb_entpos"),
    legacy::op(196, &CVyAPI::xqb_entlast, "xqb_entlast"),
    legacy::op(197, &CVyAPI::xqb_entdel, "xqb_entdel"),
    legacy::op(198, &CVyAPI::xqb_entgetA, "xqb_entgetA__SWIG_0", true),
    legacy::opFreshDefaults<1>(198, &CVyAPI::xqb_entgetA, "xqb_entgetA__SWIG_1", false),
    legacy::op(199, &CVyAPI::xqb_entgetW, "xqb_entgetW__SWIG_0", true),
    legacy::opFreshDefaults<1>(199, &CVyAPI::xqb_entgetW, "xqb_entgetW__SWIG_1", false),
    legacy::op(200, &CVyAPI::xqb_entgetxA, "xqb_entgetxA__SWIG_0", true),
    legacy::opFreshDefaults<2>(200, &CVyAPI::xqb_entgetxA, "xqb_entgetxA__SWIG_1", false),
    legacy::op(201, &CVyAPI::xqb_entgetxW, "xqb_entgetxW__SWIG_0", true),
    legacy::opFreshDefaults<2>(201, &CVyAPI::xqb_entgetxW, "xqb_entgetxW__SWIG_1", false),
    legacy::op(202, &CVyAPI::xqb_entmodA, "xqb_entmodA"),
    legacy::op(203, &CVyAPI::xqb_entmodW, "xqb_entmodW"),
    legacy::op(204, &CVyAPI::xqb_entmakeA, "xqb_entmakeA"),
    legacy::op(205, &CVyAPI::xqb_entmakeW, "xqb_entmakeW"),
    legacy::op(206, &CVyAPI::xqb_entmakexA, "xqb_entmakexA"),
    legacy::op(207, &CVyAPI::xqb_entmakexW, "xqb_entmakexW"),
    legacy::op(208, &CVyAPI::xqb_entupd, "xqb_entupd"),
    legacy::op(209, &CVyAPI::xqb_entcheck, "xqb_entcheck"),
    legacy::op(210, &CVyAPI::xqb_entselA, "xqb_entselA"),
    legacy::op(211, &CVyAPI::xqb_entselW, "xqb_entselW"),
    legacy::op(212, &CVyAPI::xqb_nentselA, "xqb_nentselA"),
    legacy::op(213, &CVyAPI::xqb_nentselW, "xqb_nentselW"),
    legacy::op(214, &CVyAPI::xqb_nentselpA, "xqb_nentselpA"),
    legacy::op(215, &CVyAPI::xqb_nentselpW, "xqb_nentselpW"),
    legacy::op(216, &CVyAPI::xqb_nentselpexA, "xqb_nentselpexA"),
    legacy::op(217, &CVyAPI::xqb_nentselpexW, "xqb_nentselpexW"),
    legacy::op(218, &CVyAPI::xqb_hatch, "xqb_hatch"),
};
INSTANTIATE_TEST_SUITE_P(Entities, LegacyOperation, ::testing::ValuesIn(kEntities), legacy::rowName);

class LegacyEntities : public harness::BoundaryTest {
 protected:
  void TearDown() override {
    hostctl::releaseLegacyLinks();
    BoundaryTest::TearDown();
  }
  // A managed ADS-name block: a tag the host must leave, then a name.
  struct Block {
    unsigned char bytes[20];
    explicit Block(unsigned long long first = 0x1111, unsigned long long second = 0x2222) {
      std::memset(bytes, 0xEE, 4);
      std::memcpy(bytes + 4, &first, 8);
      std::memcpy(bytes + 12, &second, 8);
    }
    void* at() { return bytes; }
    void* name() { return bytes + 4; }
    bool tagged() const { return bytes[0] == 0xEE && bytes[1] == 0xEE && bytes[2] == 0xEE && bytes[3] == 0xEE; }
    bool holds(const unsigned long long (&words)[2]) const { return std::memcmp(bytes + 4, words, 16) == 0; }
  };
  void* api = hostctl::standInVyAPI();
};

// A zero boolean reaches the host as false (the rows pass non-zero ones).
TEST_F(LegacyEntities, ZeroBooleansReachTheHostAsFalse) {
  Block p, q, r;
  const struct {
    std::function<void()> call;
    std::string recorded;
  } cases[] = {
      {[&] { fn<int(void*, void*, void*, void*, unsigned)>("CVyAPI_xqb_ssadd__SWIG_0")(api, p.at(), q.at(), r.at(), 0); },
       "xqb_ssadd(" + harness::addr(p.name()) + "," + harness::addr(q.name()) + "," + harness::addr(r.name()) + ",0)"},
      {[&] { fn<void*(void*, void*, unsigned)>("CVyAPI_xqb_entgetW__SWIG_0")(api, p.at(), 0); },
       "xqb_entgetW(" + harness::addr(p.name()) + ",0)"},
      {[&] { fn<void*(void*, void*, void*, unsigned)>("CVyAPI_xqb_entgetxA__SWIG_0")(api, p.at(), nullptr, 0); },
       "xqb_entgetxA(" + harness::addr(p.name()) + ",null,0)"},
      {[&] { fn<int(void*, int, void*, void*, unsigned)>("CVyAPI_xqb_grreadA__SWIG_0")(api, 1, nullptr, nullptr, 0); },
       "xqb_grreadA(1,null,null,0)"},
  };
  for (const auto& c : cases) {
    hostctl::clearCalls();
    c.call();
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.recorded});
  }
}

// The host reads the first name and writes the second, each at block + 4.
TEST_F(LegacyEntities, NamesTheHostWritesLandAtOffsetFourOfTheCallersBlock) {
  Block entity(0xAAAA, 0xBBBB), next;
  EXPECT_EQ(fn<int(void*, void*, void*)>("CVyAPI_xqb_entnext")(api, entity.at(), next.at()), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::lastCall(), "xqb_entnext(" + harness::addr(entity.name()) + "," + harness::addr(next.name()) + ")");
  EXPECT_TRUE(entity.holds({0xAAAA, 0xBBBB}));
  EXPECT_TRUE(next.holds(hostctl::kStandInName));
  EXPECT_TRUE(entity.tagged() && next.tagged());

  Block object;
  auto tblobjname = fn<int(void*, const void*, const void*, void*)>("CVyAPI_xqb_tblobjnameW");
  std::u16string table = harness::u16("LAYER"), entry = harness::u16("0");
  EXPECT_EQ(tblobjname(api, table.c_str(), entry.c_str(), object.at()), hostctl::kLegacyStatus);
  EXPECT_TRUE(object.holds(hostctl::kStandInName));
  EXPECT_TRUE(object.tagged());
}

// The road of a legacy request in the 8-bit form, with the edit: the host's
// chain is read, one text replaced through the record accessor, written back
// and given back; nothing leaks or is freed twice. The setter leaves the
// host's text alone (it did not make it): the host still owns it, and here
// the test gives the stand-in's back.
TEST_F(LegacyEntities, EntityDataIsReadEditedWrittenBackAndGivenBack) {
  Block entity(0x1234, 0x5678);
  void* head = fn<void*(void*, void*)>("CVyAPI_xqb_entgetA__SWIG_1")(api, entity.at());
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(hostctl::lastCall(), "xqb_entgetA(" + harness::addr(entity.name()) + ",0)");

  auto next = fn<void*(void*)>("xqb_resbufA_rbnext_get");
  auto type = fn<short(void*)>("xqb_resbufA_restype_get");
  auto value = fn<void*(void*)>("xqb_resbufA_resval_get");
  EXPECT_EQ(type(head), -1);
  EXPECT_EQ(std::memcmp(fn<void*(void*)>("xqb_u_valA_rlname_get")(value(head)), entity.name(), 16), 0)
      << "the host read the caller's name";
  void* label = next(head);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(type(label), hostctl::kLegacyTextType);
  EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>("xqb_u_valA_rstring_get")(value(label))),
               hostctl::kLegacyEntityText);
  void* point = next(label);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(type(point), 10);
  double at[3];
  std::memcpy(at, fn<void*(void*)>("xqb_u_valA_rpoint_get")(value(point)), sizeof at);
  EXPECT_EQ(at[1], 2.5);
  EXPECT_EQ(next(point), nullptr);

  char* hostsText;
  std::memcpy(&hostsText, value(label), sizeof hostsText);
  fn<void(void*, const char*)>("xqb_u_valA_rstring_set")(value(label), "edited");
  EXPECT_STREQ(hostsText, hostctl::kLegacyEntityText) << "the host's text is not freed";
  EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>("xqb_u_valA_rstring_get")(value(label))), "edited");
  EXPECT_EQ(fn<int(void*, void*)>("CVyAPI_xqb_entmodA")(api, head), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::lastCall(), "xqb_entmodA(" + harness::addr(head) + ")");
  EXPECT_EQ(fn<int(void*, void*)>("CVyAPI_xqb_relrbA")(api, head), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::liveLegacyLinks(), 0);
  EXPECT_TRUE(entity.tagged());
  delete[] hostsText;
}

// A chain of the test's own, of heap links, comes back exactly and is freed
// by the host's release (a leak would show under the sanitizers).
TEST_F(LegacyEntities, TheHostsChainIsHandedBackUnchanged) {
  auto link = [](short type, xqb_resbufW* next) {
    auto l = new xqb_resbufW;
    std::memset(l, 0, sizeof *l);
    l->restype = type;
    l->rbnext = next;
    return l;
  };
  xqb_resbufW* chain = link(0, link(8, nullptr));
  hostctl::nextEntityChainW(chain);
  Block entity;
  EXPECT_EQ(fn<void*(void*, void*, unsigned)>("CVyAPI_xqb_entgetW__SWIG_0")(api, entity.at(), 7), chain);
  EXPECT_EQ(hostctl::lastCall(), "xqb_entgetW(" + harness::addr(entity.name()) + ",1)");
  EXPECT_EQ(hostctl::liveLegacyLinks(), 2);
  fn<int(void*, void*)>("CVyAPI_xqb_relrbW")(api, chain);
  EXPECT_EQ(hostctl::liveLegacyLinks(), 0);

  // Armed, then released unused: the stand-in's own data comes back.
  hostctl::nextEntityChainW(link(0, nullptr));
  hostctl::releaseLegacyLinks();
  void* own = fn<void*(void*, void*)>("CVyAPI_xqb_entgetW__SWIG_1")(api, entity.at());
  EXPECT_EQ(fn<short(void*)>("xqb_resbufW_restype_get")(own), -1);
}

}  // namespace
