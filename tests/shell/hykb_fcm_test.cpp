/*
 * Feeds result codes to HYKBFcm::OnCode and checks what the player would see: a toast, a
 * one-button refusal box, or nothing. Each case starts from a fresh world, replaces the
 * component's toast, box and quit hooks with recording lambdas, and calls InitSDK before the code
 * arrives.
 */
#include "shell/store/hykb_fcm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "shell/store/anti_addiction_refusal.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

struct CodeCase {
  int code;
  const char* toast;  // "" for none
  bool refuses;
};

class HYKBFcmTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(HYKBFcmTest, EachCodeDoesItsOneThing) {
  testing_support::TestWorld world;
  HYKBFcm& fcm = world.ctx.CurrentScene().CreateNode("HYKBFcm").AddComponent<HYKBFcm>();
  std::vector<std::string> toasts;
  std::string shown;
  std::function<void()> ok;
  bool quit = false;
  fcm.toast = [&](std::string_view text) { toasts.emplace_back(text); };
  fcm.hooks.showOneBtnBox = [&](std::string_view content, std::string_view,
                                std::function<void()> onOk) {
    shown = std::string(content);
    ok = std::move(onOk);
    return true;
  };
  fcm.hooks.quit = [&] { quit = true; };
  fcm.InitSDK("id", "pw", "mail", 1);
  fcm.OnCode(GetParam().code);
  // front() on an empty vector is undefined, so a run that recorded no toast is compared as an
  // empty string instead.
  EXPECT_EQ(toasts.empty() ? std::string() : toasts.front(), GetParam().toast);
  EXPECT_EQ(shown.empty(), !GetParam().refuses);
  if (GetParam().refuses) {
    EXPECT_EQ(shown, kRefusalText);
    // Showing the box must not quit by itself. The quit belongs to the stored OK callback, so the
    // flag is checked on both sides of ok().
    EXPECT_FALSE(quit);
    ok();
    EXPECT_TRUE(quit);
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, HYKBFcmTest,
                         ::testing::Values(CodeCase{100, "", false},
                                           CodeCase{1001, "青少年模式已关闭", false},
                                           CodeCase{1002, "青少年模式已开启", false},
                                           CodeCase{1003, "游戏未设置找回密码联系方式", false},
                                           CodeCase{2005, "", true}, CodeCase{2003, "", false}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

}  // namespace
}  // namespace pellmire
