#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Context;
class Node;
}  // namespace engine

namespace pellmire {

// A node's path: the names from its scene's root down to it, joined by "/"
// ("UpgradesCanvas/Root/Card/Close"). A name that several siblings share
// carries the node's place among them, from 0 ("MainPanelCanvas/Root/
// SystemButton[2]"), so every node has a path of its own.
std::string NodePath(const engine::Node& node);

// The node a path names, active or not, in the current scene and then in the
// persistent one. A name without a place matches the first same-named
// sibling whose subtree holds the rest of the path. Null when none.
engine::Node* FindNodeByPath(engine::Context& ctx, std::string_view path);

// The path of every node that carries a button or toggle, shown or hidden, in
// scene order: what a script can press.
std::vector<std::string> PressablePaths(engine::Context& ctx);

}  // namespace pellmire
