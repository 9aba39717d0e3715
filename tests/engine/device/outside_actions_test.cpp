/*
 * Checks which addresses may leave the program, and that a plain context records outside actions
 * without carrying them out. BrowserAddress is tested alone against a table that pairs each
 * address asked for with the one to open. The service test then sends accepted, empty and refused
 * requests and compares the full record.
 */
#include "engine/device/outside_actions.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"

namespace {

// Two columns are needed because an accepted address may be rewritten, as store addresses are, or
// returned exactly as written, capitals in the scheme included.
struct AddressCase {
  const char* asked;
  const char* opened;  // empty: refused
};

// Only web addresses open, and a store address becomes the store's web
// page; a file, a program or anything a shell would read is never opened.
constexpr AddressCase kAddresses[] = {
    {"https://example.org/privacy", "https://example.org/privacy"},
    {"http://example.org/a?b=c", "http://example.org/a?b=c"},
    {"HTTPS://example.org/", "HTTPS://example.org/"},
    {"market://details?id=com.lumogame.pellmire",
     "https://play.google.com/store/apps/details?id=com.lumogame.pellmire"},
    {"market://details?id=com.x;rm -rf ~", ""},
    {"market://details?id=", ""},
    {"file:///etc/passwd", ""},
    {"javascript:alert(1)", ""},
    {"https://example.org/a b", ""},
    {"https://example.org/\n--flag", ""},
    {"xdg-open https://example.org", ""},
    {"/usr/bin/true", ""},
};

TEST(BrowserAddress, OpensWebAndStoreAddressesOnly) {
  for (const AddressCase& c : kAddresses) {
    EXPECT_EQ(engine::BrowserAddress(c.asked), c.opened) << c.asked;
  }
}

TEST(OutsideActions, HeadlessRecordsEveryActionAndOpensNothing) {
  engine::Context ctx;
  engine::OutsideActions& outside = engine::OutsideActions::Of(ctx);
  EXPECT_TRUE(outside.OpenUrl("privacy", "https://example.org/p"));
  EXPECT_FALSE(outside.OpenUrl("qqGroup", ""));
  EXPECT_FALSE(outside.OpenUrl("market", "file:///etc/passwd"));
  EXPECT_TRUE(outside.Share("play Pellmire"));
  // Entries follow the order of the calls and keep the address as it was asked for. OpenUrl
  // returns false for both failures, so only the last field tells an empty address from a refused
  // one.
  const std::vector<engine::OutsideAction> expected = {
      {"privacy", "https://example.org/p", "recorded"},
      {"qqGroup", "", "empty"},
      {"market", "file:///etc/passwd", "refused"},
      {"share", "play Pellmire", "recorded"},
  };
  EXPECT_EQ(outside.Actions(), expected);
}

}  // namespace
