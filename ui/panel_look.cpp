/*
 * Assembles the panels' shared parts from the engine's image, text and button builders and colours
 * them from the palette. PanelFrame stacks a whole dialog, using Card and CloseButton for its
 * parts, while TextButton and BodyText serve for what goes inside. The builders make their nodes
 * under the given parent and hand back plain pointers or references to them.
 */
#include "ui/panel_look.h"

#include <memory>

#include "engine/core/node.h"
#include "engine/graphics/renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image_shadow.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "game/field/palette.h"

namespace pellmire::look {

namespace {

std::shared_ptr<const engine::Sprite> CrossSprite() {
  engine::Sprite cross;
  cross.name = "UI/Look/Close";
  cross.nativeSize = {kCloseButtonSide, kCloseButtonSide};
  cross.paint = [](engine::Renderer& r, const engine::Rect& screen, engine::Color tint) {
    // The shorter side keeps the circle round and inside the rectangle when that is not square.
    const float side = std::min(screen.width, screen.height);
    const engine::Vec2 c = screen.Center();
    r.FillCircle(c, side * 0.5f, tint);
    // All measures follow the drawn side: at 96 the circle's radius is 48, the arms reach 19.2
    // from the centre along each axis, and the strokes are 8.64 thick.
    const float arm = side * 0.2f;
    // The cross stays white under any tint but takes the tint's alpha, so it fades together with
    // the circle.
    const engine::Color ink = ColorOf(ColorToken::White, tint.a);
    r.DrawLine({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, ink, side * 0.09f);
    r.DrawLine({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, ink, side * 0.09f);
  };
  return std::make_shared<const engine::Sprite>(std::move(cross));
}

}  // namespace

engine::UIImage& Card(engine::Node& parent, const std::string& name, engine::Vec2 size) {
  engine::UIImage& card =
      engine::MakeImage(parent, name, ColorOf(ColorToken::CardTop), size, kCardRadius);
  card.gradientBottom = ColorOf(ColorToken::CardBottom);
  card.outlineWidth = 3;
  card.outlineColor = ColorOf(ColorToken::CardEdge);
  auto& shadow = card.GetNode().AddComponent<engine::ImageShadow>();
  // Negative y is downwards, so the shadow shows below the card.
  shadow.offset = {0, -12, 0};
  shadow.shadowColor = ColorOf(ColorToken::CardShadow);
  return card;
}

engine::ButtonParts TextButton(engine::Node& parent, const std::string& name,
                               const std::string& label, engine::Color color, engine::Vec2 size) {
  engine::ButtonParts parts = engine::MakeButton(
      parent, name, label, size, color, ColorOf(ColorToken::Text), kButtonTextSize, size.y * 0.3f);
  ShadeDown(*parts.background);
  parts.label->shadow = true;
  parts.label->shadowColor = ColorOf(ColorToken::TextShadow);
  return parts;
}

void ShadeDown(engine::UIImage& face) {
  const engine::Color color = face.color;
  // Taken once from the colour the face has now: a green of 0.72 gives about 0.56 at the bottom.
  // If face.color changes later, the bottom keeps the old shade until this is called again. Alpha
  // is left alone, so both ends are equally opaque.
  face.gradientBottom = engine::Color{color.r * 0.78f, color.g * 0.78f, color.b * 0.78f, color.a};
}

engine::ButtonParts CloseButton(engine::Node& parent) {
  engine::ButtonParts parts;
  parts.background = &engine::MakeImage(parent, "CloseBtn", ColorOf(ColorToken::ButtonRed),
                                        {kCloseButtonSide, kCloseButtonSide});
  parts.background->sprite = CrossSprite();
  // The button sits on the image's own node and no text is made, so parts.label keeps its default,
  // unlike in TextButton.
  parts.button = &parts.background->GetNode().AddComponent<engine::Button>();
  parts.button->targetGraphic = parts.background;
  return parts;
}

engine::Text& BodyText(engine::Node& parent, const std::string& name, engine::Vec2 size,
                       float fontSize) {
  engine::Text& text =
      engine::MakeText(parent, name, "", fontSize, ColorOf(ColorToken::BodyText), size);
  text.resizeTextForBestFit = true;
  text.resizeTextMaxSize = fontSize;
  // Text too long for its box shrinks to 60% at the least: 27.6 for the default size of 46.
  text.resizeTextMinSize = fontSize * 0.6f;
  text.lineSpacing = 1.1f;
  return text;
}

Frame PanelFrame(engine::Node& parent, const std::string& name, engine::Vec2 cardSize,
                 const std::string& title, bool closeButton) {
  Frame frame;
  frame.panel = &engine::MakeStretched(parent, name).GetNode();
  // Everything visible goes under this node, so one switch hides the dim and the card together
  // while the panel node stays active.
  frame.root = &engine::MakeStretched(*frame.panel, "Root").GetNode();
  frame.root->AddComponent<engine::CanvasGroup>();
  frame.dim = &engine::MakeImage(*frame.root, "Dim", ColorOf(ColorToken::Dim), {0, 0});
  // The size comes from the parent here, which is why the image is made with {0, 0}.
  frame.dim->GetRect().Stretch();
  frame.cardHolder = &engine::MakeStretched(*frame.root, "CardHolder").GetNode();
  frame.card = &Card(*frame.cardHolder, "Card", cardSize);
  engine::Node& card = frame.card->GetNode();
  if (!title.empty()) {
    frame.title = &engine::MakeText(card, "Title", title, kTitleSize, ColorOf(ColorToken::Gold),
                                    {cardSize.x - 2 * (kCloseButtonSide + 24), 110});
    frame.title->GetRect().SetAnchor({0.5f, 1});
    // With the pivot on the top edge, the -24 below is the gap between the card's top and the
    // title's top.
    frame.title->GetRect().pivot = {0.5f, 1};
    frame.title->GetRect().SetAnchoredPosition({0, -24});
    frame.title->resizeTextForBestFit = true;
    frame.title->resizeTextMaxSize = kTitleSize;
    frame.title->resizeTextMinSize = kTitleSize * 0.6f;
    frame.title->shadow = true;
  }
  if (closeButton) {
    frame.closeButton = CloseButton(card);
    engine::RectTransform& rect = frame.closeButton.background->GetRect();
    rect.SetAnchor({1, 1});
    // Measured from the card's top right corner to the button's centre: 48 + 16 = 64 inwards and
    // down, which leaves a gap of 16 to both edges.
    rect.SetAnchoredPosition({-kCloseButtonSide * 0.5f - 16, -kCloseButtonSide * 0.5f - 16});
  }
  frame.root->SetActive(false);
  return frame;
}

}  // namespace pellmire::look
