// The 8-bit text setters of the result-buffer union free only texts that
// they copied themselves: the union's eight bytes may hold a number, a name
// or the host's own text when the caller sets a text over them.
#include <cstring>
#include <functional>
#include "harness/Harness.h"

namespace {

class OwnedTexts : public harness::BoundaryTest {
 protected:
  template <class F>
  F* fn(const char* name) { return b.fn<F>((std::string("CSharp_QORT_DOT_NET_") + name).c_str()); }
  const char* text(void* u) { return static_cast<const char*>(fn<void*(void*)>("xqb_u_valA_rstring_get")(u)); }
};

TEST_F(OwnedTexts, ATextOverAnotherMemberLeavesWhatWasThere) {
  auto setText = fn<void(void*, const char*)>("xqb_u_valA_rstring_set");
  auto setBuffer = fn<void(void*, const char*)>("xqb_binaryA_buf_set");
  void* u = fn<void*()>("new_xqb_u_valA")();
  const double real = 1.5;
  const unsigned long long name[2] = {0x1122334455667788ull, 0x99};
  static char hostText[] = "the host's";
  char* hostPointer = hostText;
  struct Case {
    const char* what;
    std::function<void()> fill;
  } cases[] = {
      {"a real", [&] { fn<void(void*, double)>("xqb_u_valA_rreal_set")(u, real); }},
      {"a long", [&] { fn<void(void*, int)>("xqb_u_valA_rlong_set")(u, 0x12345); }},
      {"a name", [&] { fn<void(void*, const void*)>("xqb_u_valA_rlname_set")(u, name); }},
      {"the host's text", [&] { std::memcpy(u, &hostPointer, sizeof hostPointer); }},
  };
  for (const Case& c : cases) {
    c.fill();
    setText(u, "text");  // would free what the eight bytes held
    EXPECT_STREQ(text(u), "text") << c.what;
    setText(u, nullptr);  // frees the copy
    EXPECT_EQ(text(u), nullptr) << c.what;
  }
  EXPECT_STREQ(hostText, "the host's");
  // The binary record's buffer pointer starts two bytes into the union: over
  // a number its setter finds no buffer of its own either.
  fn<void(void*, double)>("xqb_u_valA_rreal_set")(u, real);
  void* binary = fn<void*(void*)>("xqb_u_valA_rbinary_get")(u);
  setBuffer(binary, "data");
  EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>("xqb_binaryA_buf_get")(binary)), "data");
  setBuffer(binary, nullptr);
  fn<void(void*)>("delete_xqb_u_valA")(u);
}

}  // namespace
