#pragma once

namespace engine {
class Context;
class Node;
}  // namespace engine

namespace pellmire {

class SDKManagerV2;

// The ad service's object with its wrappers as inactive children (TopOn with
// its two placements, AdMob, the Tap ad network, 4399) and the stand-in ad
// network, taking the build settings of AdSettings. Made once and kept across
// scene loads: a later call finds the one already made.
SDKManagerV2& BuildAdService(engine::Context& ctx);

// The window's sponsor screen under canvasRoot, played by the stand-in network
// for every rewarded show that no --ad-script answers.
void PlaySponsorScreenInWindow(engine::Node& canvasRoot);

}  // namespace pellmire
