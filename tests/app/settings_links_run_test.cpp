// The settings panel's links reach the app shell in a whole run of the
// program: each press of a link button is one outside action, in order, with
// the address the build gives it for the channel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

using testing_support::ReadReport;
using testing_support::RunProgram;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

// The channel is spliced into the JSON as it stands, so it must be a plain word without quotes or
// backslashes. All seven addresses differ, so a button that opens the wrong document or the wrong
// developer page fails the comparison instead of passing by chance.
std::string BuildWithLinks(const std::string& channel) {
  return R"({"sdk":{"TopOn":true},"shell":{"channel":")" + channel +
         R"(","links":{)"
         R"("privacyChinese":"https://example.com/privacy-zh",)"
         R"("privacyInternational":"https://example.com/privacy-en",)"
         R"("userAgreement":"https://example.com/agreement",)"
         R"("qqGroup":"https://example.com/chat",)"
         R"("developerHykb":"https://example.com/dev-hykb",)"
         R"("developerGooglePlay":"https://example.com/dev-gp",)"
         R"("developerTapTap":"https://example.com/dev-tap"}}})";
}

struct LinkCase {
  const char* channel;
  // Listed in the order of the presses. The store page is left out here and checked apart from the
  // rest.
  std::vector<std::pair<std::string, std::string>> expected;  // kind, address
};

TEST(SettingsLinksRun, EachLinkButtonOpensItsAddressForTheChannel) {
  const std::vector<LinkCase> cases = {
      {"None",
       {{"qqGroup", "https://example.com/chat"},
        {"moreGame", "https://example.com/dev-tap"},
        {"privacy", "https://example.com/privacy-zh"},
        {"userAgreement", "https://example.com/agreement"}}},
      {"GooglePlay",
       {{"qqGroup", "https://example.com/chat"},
        {"moreGame", "https://example.com/dev-gp"},
        {"privacy", "https://example.com/privacy-en"},
        {"userAgreement", "https://example.com/agreement"}}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.channel);
    // A new directory for each channel, so that the save left by one run is not the start of the
    // next.
    const TempDir dir;
    WriteFileBytes(dir / "build.json", BuildWithLinks(c.channel));
    // Chat group, more games, privacy policy, user agreement, then the store page.
    WriteFileBytes(dir / "session.txt",
                   "at 1 press MainPanelCanvas/Root/SystemButton[5]\n"
                   "at 1.2 press SettingCanvas/Root/Card/Control[5]\n"
                   "at 1.4 press SettingCanvas/Root/Card/Control[8]\n"
                   "at 1.6 press SettingCanvas/Root/Card/Control[9]\n"
                   "at 1.8 press SettingCanvas/Root/Card/Control[10]\n"
                   "at 2.0 press SettingCanvas/Root/Card/Control[3]\n");
    // The last press comes at 2.0, so 3 simulated seconds leave one second for it to take effect
    // before the report is written.
    ASSERT_EQ(RunProgram({"--headless", "--quiet", "--seed", "4", "--data-dir",
                          (dir / "save").string(), "--config", (dir / "build.json").string(),
                          "--script", (dir / "session.txt").string(), "--sim-seconds", "3",
                          "--report", (dir / "report.json").string()}),
              0);
    const nlohmann::json outside = ReadReport(dir / "report.json")["outside"];
    // Six presses give five actions, because the first one opens the panel: four from the table
    // and one for the store page. The check has to stop the test on a mismatch, since indexing a
    // const JSON array past its end is undefined.
    ASSERT_EQ(outside.size(), c.expected.size() + 1) << outside.dump();
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(outside[i]["kind"], c.expected[i].first) << outside.dump();
      EXPECT_EQ(outside[i]["address"], c.expected[i].second) << outside.dump();
      EXPECT_EQ(outside[i]["result"], "recorded") << outside.dump();
    }
    // The store page is the last press, so it must be the last action. Its address is not
    // compared.
    EXPECT_EQ(outside.back()["kind"], "market") << outside.dump();
  }
}

}  // namespace
}  // namespace pellmire
