// Every text colour of the palette stands out from each colour the field and
// the panels draw it on: at least 4.5:1 by relative luminance. A translucent background
// is taken over the colour a frame is cleared with, as the panels draw it
// over the field; a button's face shaded down to its bottom is darker still,
// so a light text that reads on the face's colour reads on the shade.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/color_contrast.h"
#include "game/field/palette.h"

namespace pellmire {
namespace {

struct Pair {
  ColorToken text;
  ColorToken behind;
};

// The pairs the field, the panels and the dialogs draw.
constexpr Pair kPairs[] = {
    // A brick's hit points on each tint, a gold brick's figure and label down
    // its gradient, a black brick's.
    {ColorToken::BrickDigits, ColorToken::BrickAmber},
    {ColorToken::BrickDigits, ColorToken::BrickSky},
    {ColorToken::BrickDigits, ColorToken::BrickLime},
    {ColorToken::BrickDigits, ColorToken::BrickCoral},
    {ColorToken::BrickDigits, ColorToken::BrickLilac},
    {ColorToken::BrickDigits, ColorToken::BrickLemon},
    {ColorToken::BrickDigits, ColorToken::BrickTeal},
    {ColorToken::BrickDigits, ColorToken::BrickPink},
    {ColorToken::BrickDigits, ColorToken::BrickPeriwinkle},
    {ColorToken::BrickDigits, ColorToken::BrickPeach},
    {ColorToken::BrickDigits, ColorToken::GoldBrickTop},
    {ColorToken::BrickDigits, ColorToken::GoldBrickBottom},
    {ColorToken::GoldBrickLabel, ColorToken::GoldBrickTop},
    {ColorToken::GoldBrickLabel, ColorToken::GoldBrickBottom},
    {ColorToken::BlackBrickDigits, ColorToken::BlackBrickTop},
    {ColorToken::BlackBrickDigits, ColorToken::BlackBrickBottom},
    // Labels of buttons, prices and counts.
    {ColorToken::Text, ColorToken::ButtonNavy},
    {ColorToken::Text, ColorToken::ButtonGreen},
    {ColorToken::Text, ColorToken::ButtonBlue},
    {ColorToken::Text, ColorToken::ButtonRed},
    {ColorToken::Text, ColorToken::Affordable},
    {ColorToken::Text, ColorToken::NotYet},
    {ColorToken::Text, ColorToken::PriceButton},
    {ColorToken::Text, ColorToken::GoldCost},  // a boss skill's price in gold
    {ColorToken::Text, ColorToken::BlackBrickTop},
    // Texts on cards, rows, tips and the field.
    {ColorToken::Text, ColorToken::CardTop},
    {ColorToken::Text, ColorToken::CardBottom},
    {ColorToken::Text, ColorToken::RowCard},
    {ColorToken::Text, ColorToken::UpgradeRow},
    {ColorToken::Text, ColorToken::InfoCard},
    {ColorToken::Text, ColorToken::TipTop},
    {ColorToken::Text, ColorToken::TipBottom},
    {ColorToken::Text, ColorToken::FieldPanel},
    {ColorToken::Text, ColorToken::Background},
    {ColorToken::BodyText, ColorToken::CardTop},
    {ColorToken::BodyText, ColorToken::CardBottom},
    {ColorToken::BodyText, ColorToken::UpgradeRow},
    {ColorToken::BodyText, ColorToken::TipTop},
    {ColorToken::BodyText, ColorToken::TipBottom},
    {ColorToken::MutedText, ColorToken::CardTop},
    {ColorToken::MutedText, ColorToken::CardBottom},
    {ColorToken::MutedText, ColorToken::UpgradeRow},
    {ColorToken::MutedText, ColorToken::InfoCard},
    {ColorToken::MutedText, ColorToken::FieldPanel},
    {ColorToken::Gold, ColorToken::CardTop},
    {ColorToken::Gold, ColorToken::CardBottom},
    {ColorToken::Gold, ColorToken::RowCard},
    {ColorToken::Gold, ColorToken::UpgradeRow},
    {ColorToken::Gold, ColorToken::InfoCard},
    {ColorToken::Gold, ColorToken::Background},
    {ColorToken::DoneText, ColorToken::UpgradeRow},  // an achievement's count, reached
    {ColorToken::BlackBrickCount, ColorToken::Background},
    {ColorToken::LimitReached, ColorToken::Background},  // a full ball count
    // Dark ink on gold and warm faces.
    {ColorToken::DarkInk, ColorToken::BannerTop},
    {ColorToken::DarkInk, ColorToken::BannerBottom},
    {ColorToken::DarkInk, ColorToken::GoldBrickTop},
    {ColorToken::DarkInk, ColorToken::GoldBrickBottom},
    {ColorToken::DarkInk, ColorToken::LimitReached},
    {ColorToken::DarkInk, ColorToken::ConfirmFirst},
};

TEST(PaletteContrast, EveryTextReadsOnWhatItIsDrawnOn) {
  constexpr float kLeast = 4.5f;
  const engine::Color cleared = ColorOf(ColorToken::Background);
  for (const Pair& pair : kPairs) {
    const engine::Color behind = engine::BlendOver(ColorOf(pair.behind), cleared);
    const engine::Color ink = engine::BlendOver(ColorOf(pair.text), behind);
    const float ratio = engine::ContrastRatio(ink, behind);
    EXPECT_GE(ratio, kLeast) << NameOf(pair.text) << " on " << NameOf(pair.behind) << ": " << ratio
                             << ":1";
  }
}

}  // namespace
}  // namespace pellmire
