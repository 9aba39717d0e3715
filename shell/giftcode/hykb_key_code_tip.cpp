/*
 * Looks up the player's text for a store code in a constant table, going through it from the top.
 */
#include "shell/giftcode/hykb_key_code_tip.h"

#include <array>
#include <utility>

namespace pellmire {

namespace {

// The store's own words for its codes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kKeyCodeTips{{
    {"100", "兑换成功"},
    {"101", "请求过期，请尝试校准你的手机时间。"},
    {"102", "token错误，请重试！"},
    {"103", "礼包码格式错误"},
    {"104", "礼包码不存在或类型错误"},
    {"105", "礼包码维护中"},
    {"106", "礼包码尚未开启"},
    {"107", "礼包码已过期"},
    {"108", "礼包码已被使用"},
    {"109", "服务器开小差了，请重试！"},
    {"110", "请求非法"},
    {"111", "礼包编号不能为空"},
    {"112", "112"},
    {"114", "礼包验证中，请稍后"},
    {"115", "礼包码不存在"},
    {"116", "设备号为空或格式错误"},
}};

}  // namespace

std::string KeyCodeTip(std::string_view code) {
  for (const auto& [known, tip] : kKeyCodeTips) {
    // Codes compare as text, so "0100" does not match "100"; "113" is not in the table and ends in
    // the empty string below.
    if (code == known) return std::string(tip);
  }
  return {};
}

}  // namespace pellmire
