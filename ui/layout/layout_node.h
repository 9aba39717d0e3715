#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/widgets/text.h"
#include "game/field/palette.h"

namespace pellmire::layout {

// A panel's look as data: a table of its nodes, each with where it sits, what
// it is, its colour token and its text size. One builder (BuiltPanel) makes
// the widgets of a table and places them when the screen changes; the panel's
// view only binds the values its rules show to the nodes by their ids. The
// texts themselves are the rules' (they follow the language), so a node
// names no text of its own.
//
// Sizes are units of the reference canvas (1080 x 1920 portrait, 1920 x 1080
// landscape), which the canvas scales to the screen: a text of 30 units is
// 15 px on a 540 x 960 screen and 30 px on a 1080 x 1920 one.

// The smallest text a panel draws: 20 units, 10 px on a 540 x 960 screen.
// Text that does not fit its box at this size is a fault of the layout,
// never something to shrink further.
inline constexpr float kReadableMinimum = 20;

// The least height and width of a button: 50 units, 25 px on a 540 x 960
// screen, so that a price bar never becomes a sliver a finger misses.
inline constexpr float kSmallestButton = 50;

// Where a node sits in its parent's rectangle: its edges at fractions of the
// parent (0 at the parent's left or top edge, 1 at its right or bottom edge),
// each then moved by an offset in reference units (x to the right, y down).
// Fractions follow the parent's size; offsets keep a margin or a size fixed.
struct Box {
  float left = 0;
  float top = 0;
  float right = 1;
  float bottom = 1;
  float leftOffset = 0;
  float topOffset = 0;
  float rightOffset = 0;
  float bottomOffset = 0;

  // The same box with every edge moved in by `units`.
  constexpr Box Inset(float units) const {
    Box out = *this;
    out.leftOffset += units;
    out.topOffset += units;
    out.rightOffset -= units;
    out.bottomOffset -= units;
    return out;
  }
};

// The box of fractions (left, top, right, bottom) of the parent.
constexpr Box Part(float left, float top, float right, float bottom) {
  return {left, top, right, bottom};
}
inline constexpr Box kFill{};

enum class NodeKind : std::uint8_t {
  Group,        // places its children, draws nothing
  ButtonRow,    // a group whose shown buttons (the nodes that name it as their row) stand side
                // by side in its middle, `spacing` units apart: a hidden one leaves no gap, a
                // lone one is centred
  Image,        // a picture that lets presses through
  Card,         // a picture that takes presses, so that nothing under it gets them
  Button,       // a card that is a button
  HoldButton,   // a button that also tells when a press starts and ends
  CloseButton,  // the round red button drawn as a cross
  Backdrop,     // the dimmed screen behind a dialog: takes every press, clicks without a look
  Bar,          // a picture filled from its left edge (fill 0 ... 1)
  Label,        // words: wrapped between words, shrunk to fit, never below its least size
  Number,       // a figure: never split, kept on the lines it has, shrunk to fit
};

constexpr bool IsText(NodeKind kind) {
  return kind == NodeKind::Label || kind == NodeKind::Number;
}
constexpr bool IsPicture(NodeKind kind) {
  return kind != NodeKind::Group && kind != NodeKind::ButtonRow && !IsText(kind);
}

// A radius: half the picture's shorter side, whatever its size.
inline constexpr float kRound = -1;

// A parent value: the node sits in the panel's root.
inline constexpr int kRoot = -1;
// A slot value: the node sits by its box in its parent.
inline constexpr int kNoSlot = -1;
// A row value: the node is in no row of buttons.
inline constexpr int kNoRow = -1;

struct LayoutNode {
  int id = 0;               // the panel's widget id
  std::string_view name{};  // the node's name in the scene
  int parent = kRoot;       // the id of the node it is drawn in
  // A slot of the panel's own geometry (a ball row, the play area's side):
  // the node takes the slot's screen rectangle instead of its box, once for
  // each copy of the slot, with all the nodes inside it.
  int slot = kNoSlot;
  NodeKind kind = NodeKind::Image;
  Box box = kFill;
  // The picture's or the text's colour; None: the colour the panel's rules
  // give (a price that turns green, a ball's own colour).
  ColorToken color = ColorToken::None;
  ColorToken gradientBottom = ColorToken::None;  // a vertical gradient down to it
  ColorToken edge = ColorToken::None;            // an outline of edgeWidth units
  float edgeWidth = 0;
  float radius = 0;                      // rounded corners, units; kRound: a pill or a disc
  bool square = false;                   // the largest square in the box, centred (round icons)
  float fontSize = 0;                    // texts: the size they are drawn at when they fit
  float minFontSize = kReadableMinimum;  // ... and the least they shrink to
  float lineSpacing = 1;                 // texts: the gap between lines, in lines
  engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
  bool textShadow = false;
  // ... and its colour and offset (units, y up) when it has one.
  ColorToken shadowColor = ColorToken::TextShadow;
  engine::Vec2 shadowOffset{2, -2};
  // Texts: a line of this many units all around the glyphs, in shadowColor.
  float textOutline = 0;
  float spacing = 0;  // button rows: the gap between two buttons, units
  // A button's row (a ButtonRow node, its parent or a sibling): the row
  // gives the button its place across, its box only its width and its place
  // up and down.
  int row = kNoRow;
};

// --- Checks every table passes at compile time ------------------------------

// Ids are 0 ... count - 1, each once and in order; a parent comes before its
// children; a button's row comes before it and is its parent or a sibling; texts are drawn no
// smaller than the readable minimum; only texts have a text size; every node has a name.
template <std::size_t N>
constexpr bool ValidTable(const std::array<LayoutNode, N>& nodes) {
  for (std::size_t i = 0; i < N; ++i) {
    const LayoutNode& node = nodes[i];
    if (node.id != static_cast<int>(i) || node.name.empty()) return false;
    if (node.parent != kRoot && (node.parent < 0 || node.parent >= node.id)) return false;
    if (node.row != kNoRow) {
      if (node.row < 0 || node.row >= node.id) return false;
      const LayoutNode& row = nodes[static_cast<std::size_t>(node.row)];
      if (row.kind != NodeKind::ButtonRow || (row.id != node.parent && row.parent != node.parent))
        return false;
    }
    if (IsText(node.kind) &&
        (node.minFontSize < kReadableMinimum || node.fontSize < node.minFontSize)) {
      return false;
    }
    if (!IsText(node.kind) && node.fontSize != 0) return false;
  }
  return true;
}

// Two variants of one panel (portrait and landscape) make the same widgets:
// the same ids, parents, slots and kinds; they differ only in where and how
// large things are drawn.
template <std::size_t N>
constexpr bool SameWidgets(const std::array<LayoutNode, N>& a, const std::array<LayoutNode, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (a[i].id != b[i].id || a[i].parent != b[i].parent || a[i].slot != b[i].slot ||
        a[i].kind != b[i].kind || a[i].name != b[i].name) {
      return false;
    }
  }
  return true;
}

// Tables made of parts: the parts one after the other.
template <std::size_t A, std::size_t B>
constexpr std::array<LayoutNode, A + B> Join(const std::array<LayoutNode, A>& a,
                                             const std::array<LayoutNode, B>& b) {
  std::array<LayoutNode, A + B> out{};
  for (std::size_t i = 0; i < A; ++i)
    out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i)
    out[A + i] = b[i];
  return out;
}
template <std::size_t A, std::size_t B, typename... Rest>
constexpr auto Join(const std::array<LayoutNode, A>& a, const std::array<LayoutNode, B>& b,
                    const Rest&... rest) {
  return Join(Join(a, b), rest...);
}

using Table = std::span<const LayoutNode>;

}  // namespace pellmire::layout
