#pragma once

#include <string_view>

namespace pellmire {

// The app shell's saved values. They stand outside the game's save-key
// table: the game scene never reads them, the start-up scene does.
namespace shell_keys {
inline constexpr std::string_view kUserTimeId = "userTimeId";
inline constexpr std::string_view kEnterGameNumber = "EnterGameNumber_u";
// 1 once the player has agreed to the privacy terms.
inline constexpr std::string_view kShowPrivacy = "showPrivacy";
// The local date on which the game was last entered, and whether it ever was.
inline constexpr std::string_view kLastEnterYear = "lastEnterYear";
inline constexpr std::string_view kLastEnterMonth = "lastEnterMonth";
inline constexpr std::string_view kLastEnterDay = "lastEnterDay";
inline constexpr std::string_view kIsFirstEnterGame = "IsFirstEnterGame";
}  // namespace shell_keys

}  // namespace pellmire
