/*
 * Turns nodes into text paths and text paths back into nodes. NodePath climbs from a node to its
 * root and writes a place such as "[2]" where siblings share a name; FindNodeByPath cuts a path at
 * its slashes and walks down from the roots. Both sides number same-named siblings from 0 in child
 * order, so a change to the numbering in one has to be made in the other.
 */
#include "app/node_path.h"

#include <charconv>
#include <optional>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/selectable.h"

namespace pellmire {

namespace {

using NodeList = std::vector<std::unique_ptr<engine::Node>>;

// A root has no parent, so its siblings are the scene's roots; that way roots that share a name
// are numbered too.
const NodeList& SiblingsOf(const engine::Node& node) {
  return node.Parent() != nullptr ? node.Parent()->Children() : node.GetScene().Roots();
}

// "Row[2]" -> "Row" and 2; "Row" -> "Row" and nothing.
struct Segment {
  std::string_view name;
  std::optional<std::size_t> index;
};

Segment ParseSegment(std::string_view segment) {
  // The shortest segment with a place has four characters, as in "A[0]".
  if (segment.size() < 4 || segment.back() != ']') return {segment, std::nullopt};
  const std::size_t open = segment.rfind('[');
  if (open == std::string_view::npos || open == 0) return {segment, std::nullopt};
  std::size_t index = 0;
  const char* first = segment.data() + open + 1;
  const char* last = segment.data() + segment.size() - 1;
  const auto [end, error] = std::from_chars(first, last, index);
  // The digits must fill the brackets: "Row[]", "Row[x]" and "Row[2x]" are taken whole as plain
  // names, not as errors.
  if (first == last || error != std::errc() || end != last) return {segment, std::nullopt};
  return {segment.substr(0, open), index};
}

engine::Node* FindBelow(const NodeList& nodes, std::string_view path) {
  const std::size_t slash = path.find('/');
  const Segment segment = ParseSegment(path.substr(0, slash));
  std::size_t seen = 0;
  for (const auto& node : nodes) {
    if (node->Name() != segment.name) continue;
    // Counts same-named siblings only: for "Row[2]" the first two are passed over with seen at 0
    // and 1, and the third is taken.
    if (segment.index && seen++ != *segment.index) continue;
    if (slash == std::string_view::npos) return node.get();
    if (engine::Node* found = FindBelow(node->Children(), path.substr(slash + 1))) return found;
    // No later sibling can have the same place, so the search ends here; without a place the loop
    // goes on to the next namesake.
    if (segment.index) return nullptr;
  }
  return nullptr;
}

// Depth first, a node before its children, which gives the list its order.
void CollectPressable(const engine::Node& node, std::vector<std::string>& out) {
  if (node.GetComponent<engine::Selectable>() != nullptr) out.push_back(NodePath(node));
  for (const auto& child : node.Children())
    CollectPressable(*child, out);
}

// The node's name, with its place among same-named siblings when it has any.
std::string SegmentOf(const engine::Node& node) {
  std::size_t index = 0;
  std::size_t sameNamed = 0;
  for (const auto& sibling : SiblingsOf(node)) {
    if (sibling->Name() != node.Name()) continue;
    // The place is the number of namesakes met before this node.
    if (sibling.get() == &node) index = sameNamed;
    ++sameNamed;
  }
  if (sameNamed < 2) return node.Name();
  return node.Name() + "[" + std::to_string(index) + "]";
}

}  // namespace

std::string NodePath(const engine::Node& node) {
  std::string path = SegmentOf(node);
  for (const engine::Node* up = node.Parent(); up != nullptr; up = up->Parent())
    path = SegmentOf(*up) + "/" + path;
  return path;
}

engine::Node* FindNodeByPath(engine::Context& ctx, std::string_view path) {
  if (engine::Node* found = FindBelow(ctx.CurrentScene().Roots(), path)) return found;
  return FindBelow(ctx.PersistentScene().Roots(), path);
}

std::vector<std::string> PressablePaths(engine::Context& ctx) {
  std::vector<std::string> paths;
  for (engine::Scene* scene : {&ctx.CurrentScene(), &ctx.PersistentScene()}) {
    for (const auto& root : scene->Roots())
      CollectPressable(*root, paths);
  }
  return paths;
}

}  // namespace pellmire
