#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace pellmire {

inline constexpr std::string_view kStartupSceneName = "Startup";

// The scene before the game scene: the app shell (Main and its consent gate,
// both kept across scene loads), the ad service, the consent dialog, and the
// logo, the splash or the HYKB launcher as the build chooses, which leads
// into the game scene named by ShellSettings::mainScene once consent is
// resolved.
void AssembleStartupScene(engine::Scene& scene);

}  // namespace pellmire
