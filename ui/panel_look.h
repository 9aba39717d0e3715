#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/widgets/widget_builders.h"

namespace engine {
class Node;
class Text;
class UIImage;
}  // namespace engine

namespace pellmire {

// The one look of the game's panels: a dimmed screen, a rounded card with a
// soft drop shadow, a gold title, a round close button, and buttons and
// texts sized for a finger and for reading at arm's length on a phone (in
// canvas units of the 1080 x 1920 reference). Its colours are the
// palette's (game/field/palette.h).
namespace look {

inline constexpr float kCardRadius = 40;
inline constexpr float kTitleSize = 60;
inline constexpr float kBodySize = 46;
inline constexpr float kButtonTextSize = 48;
inline constexpr engine::Vec2 kButtonSize{330, 124};
inline constexpr float kCloseButtonSide = 96;

// The parts of a panel made by PanelFrame.
struct Frame {
  engine::Node* panel = nullptr;       // the panel's own node (its logic goes here)
  engine::Node* root = nullptr;        // what shows and hides (rootRect), with a fade group
  engine::UIImage* dim = nullptr;      // the dimmed screen behind the card; takes presses
  engine::Node* cardHolder = nullptr;  // the card and its shadow; pops in on show
  engine::UIImage* card = nullptr;
  engine::Text* title = nullptr;    // when asked for
  engine::ButtonParts closeButton;  // when asked for
};

// A full-screen panel under `parent` with a centred card of `cardSize`;
// hidden until shown. A title and a close button when asked for.
Frame PanelFrame(engine::Node& parent, const std::string& name, engine::Vec2 cardSize,
                 const std::string& title = {}, bool closeButton = false);

// A rounded card with an edge and a drop shadow.
engine::UIImage& Card(engine::Node& parent, const std::string& name, engine::Vec2 size);
// A button in the panels' look.
engine::ButtonParts TextButton(engine::Node& parent, const std::string& name,
                               const std::string& label, engine::Color color,
                               engine::Vec2 size = kButtonSize);
// A button's face darkening towards its bottom edge, from its colour.
void ShadeDown(engine::UIImage& face);
// The round close button, drawn as a cross.
engine::ButtonParts CloseButton(engine::Node& parent);
// A wrapped, centred body text that shrinks to fit its box.
engine::Text& BodyText(engine::Node& parent, const std::string& name, engine::Vec2 size,
                       float fontSize = kBodySize);

}  // namespace look
}  // namespace pellmire
