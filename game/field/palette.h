#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/math.h"

namespace pellmire {

// Every colour of the game's look by name: the field, the bricks, the balls,
// the panels and the dialogs. The field draws bricks and balls and the panels
// show the same balls, so the palette sits with the field, where both the
// field's view and the interface can reach it. A colour is chosen by its
// token (`ColorOf(ColorToken::Gold)`); no other file declares a colour of
// the look.
enum class ColorToken : std::uint8_t {
  None,  // no colour: a layout node without a gradient or an edge
  White,
  Black,

  // The field.
  Background,  // behind everything, the colour a frame is cleared with
  FieldPanel,
  FieldGridLine,
  FieldEdgeGlow,
  FieldEdgeLine,
  BumpLit,
  BumpShade,
  LaserBodyTop,
  LaserBodyBottom,
  LaserCore,
  LaserGlow,
  SplashFill,
  SplashEdge,
  DemonCorePulse,  // the pulse's circle as it starts; it fades from there
  DemonCoreBody,
  DemonCoreGlow,
  ClickFrenzyArea,  // the field's tint while taps throw in balls
  ClickFrenzyEdge,

  // Bricks: the tints by the last digit of the hit points, saturated,
  // readable under dark digits, neighbours apart.
  BrickAmber,
  BrickSky,
  BrickLime,
  BrickCoral,
  BrickLilac,
  BrickLemon,
  BrickTeal,
  BrickPink,
  BrickPeriwinkle,
  BrickPeach,
  BrickGloss,
  BrickDigits,
  BlackBrickTop,
  BlackBrickBottom,
  BlackBrickEdge,
  BlackBrickDigits,
  GoldBrickTop,
  GoldBrickBottom,
  GoldBrickEdge,
  GoldBrickGloss,
  GoldBrickLabel,
  BossFillTop,
  BossFillBottom,
  BossEdge,
  BossInner,
  FreezesTargetIdle,  // the boss's freeze target flying about
  FreezesTargetHold,  // ... and holding the balls within its reach

  // Balls: each look's body, the sign drawn on it, its halo (alpha 0: none)
  // and its trail, always in this order one after the other.
  BasicBallBody,
  BasicBallMark,
  BasicBallGlow,
  BasicBallTrail,
  PlasmaBallBody,
  PlasmaBallMark,
  PlasmaBallGlow,
  PlasmaBallTrail,
  SniperBallBody,
  SniperBallMark,
  SniperBallGlow,
  SniperBallTrail,
  ScatterBallBody,
  ScatterBallMark,
  ScatterBallGlow,
  ScatterBallTrail,
  CannonBallBody,
  CannonBallMark,
  CannonBallGlow,
  CannonBallTrail,
  PoisonBallBody,
  PoisonBallMark,
  PoisonBallGlow,
  PoisonBallTrail,
  ExtraBallBody,
  ExtraBallMark,
  ExtraBallGlow,
  ExtraBallTrail,
  SnowBallBody,
  SnowBallMark,
  SnowBallGlow,
  SnowBallTrail,

  // Panels and dialogs.
  Dim,  // the screen behind an open panel
  CardTop,
  CardBottom,
  CardEdge,
  CardShadow,
  RowCard,  // a ball row of the shop
  RowEdge,
  UpgradeRow,  // a row of the upgrades panel
  IconEdge,
  UnusableMask,   // over a power-up that cannot be used now
  DemonCoreIcon,  // the power-ups' own tints where no other colour says it
  GoldX2Icon,
  Badge,      // a running power-up
  InfoCard,   // the popup of a held ball row
  BannerTop,  // the level-complete banner
  BannerBottom,
  TipTop,
  TipBottom,
  TipEdge,
  Text,
  BodyText,
  MutedText,  // names beside their values, descriptions
  DoneText,   // a goal reached (an achievement's count)
  Gold,       // titles, money, counts, the rising notice
  BlackBrickCount,
  DarkInk,  // texts on gold and yellow
  TextShadow,
  RisingTextShadow,
  ButtonNavy,  // the main panel's system buttons and price backgrounds
  ButtonGreen,
  ButtonBlue,
  ButtonRed,
  GoldCost,     // under a price paid in gold
  PriceButton,  // an upgrade's button under its filling bar
  PriceButtonEdge,
  // The states of a price or a button.
  Affordable,
  NotYet,
  LimitReached,
  ConfirmFirst,  // a delete button waiting for its first press

  Count
};

struct PaletteEntry {
  ColorToken token;
  std::string_view name;
  engine::Color color;
};

inline constexpr std::size_t kColorTokenCount = static_cast<std::size_t>(ColorToken::Count);

// The palette, in the order of the tokens.
inline constexpr std::array<PaletteEntry, kColorTokenCount> kPalette = {{
    {ColorToken::None, "None", {0, 0, 0, 0}},
    {ColorToken::White, "White", {1, 1, 1, 1}},
    {ColorToken::Black, "Black", {0, 0, 0, 1}},

    {ColorToken::Background, "Background", {0.030f, 0.035f, 0.075f, 1}},
    {ColorToken::FieldPanel, "FieldPanel", {0.068f, 0.076f, 0.150f, 1}},
    {ColorToken::FieldGridLine, "FieldGridLine", {1, 1, 1, 0.035f}},
    {ColorToken::FieldEdgeGlow, "FieldEdgeGlow", {0.30f, 0.55f, 1.00f, 0.16f}},
    {ColorToken::FieldEdgeLine, "FieldEdgeLine", {0.42f, 0.68f, 1.00f, 0.95f}},
    {ColorToken::BumpLit, "BumpLit", {0.55f, 0.66f, 0.92f, 1}},
    {ColorToken::BumpShade, "BumpShade", {0.17f, 0.22f, 0.42f, 1}},
    // Lasers: a steel body with a hot red eye, and a red beam with a white core.
    {ColorToken::LaserBodyTop, "LaserBodyTop", {0.72f, 0.76f, 0.84f, 1}},
    {ColorToken::LaserBodyBottom, "LaserBodyBottom", {0.38f, 0.42f, 0.52f, 1}},
    {ColorToken::LaserCore, "LaserCore", {1.0f, 0.93f, 0.90f, 1}},
    {ColorToken::LaserGlow, "LaserGlow", {1.0f, 0.20f, 0.25f, 0.55f}},
    {ColorToken::SplashFill, "SplashFill", {0.20f, 0.80f, 1.00f, 1}},
    {ColorToken::SplashEdge, "SplashEdge", {0.55f, 0.95f, 1.00f, 1}},
    // The demon core: a deep blue heart whose pulse spreads pale blue.
    {ColorToken::DemonCorePulse, "DemonCorePulse", {0.45f, 0.62f, 1.00f, 0.85f}},
    {ColorToken::DemonCoreBody, "DemonCoreBody", {0.10f, 0.20f, 0.95f, 1}},
    {ColorToken::DemonCoreGlow, "DemonCoreGlow", {0.35f, 0.50f, 1.00f, 0.35f}},
    {ColorToken::ClickFrenzyArea, "ClickFrenzyArea", {0.26f, 0.72f, 0.38f, 0.10f}},
    {ColorToken::ClickFrenzyEdge, "ClickFrenzyEdge", {0.40f, 0.95f, 0.55f, 0.85f}},

    {ColorToken::BrickAmber, "BrickAmber", {0.99f, 0.80f, 0.25f, 1}},
    {ColorToken::BrickSky, "BrickSky", {0.40f, 0.85f, 0.95f, 1}},
    {ColorToken::BrickLime, "BrickLime", {0.55f, 0.90f, 0.45f, 1}},
    {ColorToken::BrickCoral, "BrickCoral", {0.98f, 0.55f, 0.35f, 1}},
    {ColorToken::BrickLilac, "BrickLilac", {0.75f, 0.60f, 0.98f, 1}},
    {ColorToken::BrickLemon, "BrickLemon", {0.98f, 0.90f, 0.40f, 1}},
    {ColorToken::BrickTeal, "BrickTeal", {0.35f, 0.80f, 0.70f, 1}},
    {ColorToken::BrickPink, "BrickPink", {0.98f, 0.50f, 0.70f, 1}},
    {ColorToken::BrickPeriwinkle, "BrickPeriwinkle", {0.60f, 0.75f, 1.00f, 1}},
    {ColorToken::BrickPeach, "BrickPeach", {0.95f, 0.70f, 0.50f, 1}},
    {ColorToken::BrickGloss, "BrickGloss", {1, 1, 1, 0.30f}},
    {ColorToken::BrickDigits, "BrickDigits", {0, 0, 0, 1}},
    {ColorToken::BlackBrickTop, "BlackBrickTop", {0.25f, 0.22f, 0.32f, 1}},
    {ColorToken::BlackBrickBottom, "BlackBrickBottom", {0.08f, 0.07f, 0.11f, 1}},
    {ColorToken::BlackBrickEdge, "BlackBrickEdge", {0.66f, 0.56f, 0.92f, 0.95f}},
    {ColorToken::BlackBrickDigits, "BlackBrickDigits", {1, 1, 1, 1}},
    {ColorToken::GoldBrickTop, "GoldBrickTop", {1.00f, 0.90f, 0.42f, 1}},
    {ColorToken::GoldBrickBottom, "GoldBrickBottom", {0.90f, 0.54f, 0.06f, 1}},
    {ColorToken::GoldBrickEdge, "GoldBrickEdge", {1.00f, 0.97f, 0.78f, 1}},
    {ColorToken::GoldBrickGloss, "GoldBrickGloss", {1, 1, 1, 0.35f}},
    {ColorToken::GoldBrickLabel, "GoldBrickLabel", {0.30f, 0.14f, 0.00f, 1}},
    {ColorToken::BossFillTop, "BossFillTop", {0.42f, 0.05f, 0.12f, 0.55f}},
    {ColorToken::BossFillBottom, "BossFillBottom", {0.16f, 0.02f, 0.06f, 0.55f}},
    {ColorToken::BossEdge, "BossEdge", {1.00f, 0.26f, 0.32f, 1}},
    {ColorToken::BossInner, "BossInner", {1.00f, 0.62f, 0.55f, 0.7f}},
    {ColorToken::FreezesTargetIdle, "FreezesTargetIdle", {0.85f, 0.95f, 1.00f, 0.85f}},
    {ColorToken::FreezesTargetHold, "FreezesTargetHold", {1.00f, 0.22f, 0.25f, 0.95f}},

    // BASIC: a white pearl.
    {ColorToken::BasicBallBody, "BasicBallBody", {0.93f, 0.95f, 1.00f, 1}},
    {ColorToken::BasicBallMark, "BasicBallMark", {0.55f, 0.62f, 0.78f, 1}},
    {ColorToken::BasicBallGlow, "BasicBallGlow", {1, 1, 1, 0.10f}},
    {ColorToken::BasicBallTrail, "BasicBallTrail", {0.85f, 0.90f, 1, 1}},
    // PLASMA: electric cyan with a white-hot core and a strong glow.
    {ColorToken::PlasmaBallBody, "PlasmaBallBody", {0.10f, 0.82f, 1.00f, 1}},
    {ColorToken::PlasmaBallMark, "PlasmaBallMark", {1, 1, 1, 1}},
    {ColorToken::PlasmaBallGlow, "PlasmaBallGlow", {0.20f, 0.85f, 1.00f, 0.45f}},
    {ColorToken::PlasmaBallTrail, "PlasmaBallTrail", {0.20f, 0.80f, 1, 1}},
    // SNIPER: red with white cross hairs.
    {ColorToken::SniperBallBody, "SniperBallBody", {1.00f, 0.20f, 0.26f, 1}},
    {ColorToken::SniperBallMark, "SniperBallMark", {1, 1, 1, 1}},
    {ColorToken::SniperBallGlow, "SniperBallGlow", {1.00f, 0.25f, 0.30f, 0.22f}},
    {ColorToken::SniperBallTrail, "SniperBallTrail", {1, 0.30f, 0.35f, 1}},
    // SCATTER: orange with three seeds.
    {ColorToken::ScatterBallBody, "ScatterBallBody", {1.00f, 0.58f, 0.08f, 1}},
    {ColorToken::ScatterBallMark, "ScatterBallMark", {0.40f, 0.16f, 0.00f, 1}},
    {ColorToken::ScatterBallGlow, "ScatterBallGlow", {1, 0.60f, 0.10f, 0.20f}},
    {ColorToken::ScatterBallTrail, "ScatterBallTrail", {1, 0.62f, 0.15f, 1}},
    // CANNON: dark steel with a brass band.
    {ColorToken::CannonBallBody, "CannonBallBody", {0.50f, 0.55f, 0.66f, 1}},
    {ColorToken::CannonBallMark, "CannonBallMark", {1.00f, 0.80f, 0.22f, 1}},
    {ColorToken::CannonBallGlow, "CannonBallGlow", {1, 0.80f, 0.25f, 0.12f}},
    {ColorToken::CannonBallTrail, "CannonBallTrail", {0.75f, 0.70f, 0.55f, 1}},
    // POISON: toxic green with a dark heart.
    {ColorToken::PoisonBallBody, "PoisonBallBody", {0.45f, 1.00f, 0.22f, 1}},
    {ColorToken::PoisonBallMark, "PoisonBallMark", {0.10f, 0.32f, 0.05f, 1}},
    {ColorToken::PoisonBallGlow, "PoisonBallGlow", {0.45f, 1.00f, 0.20f, 0.35f}},
    {ColorToken::PoisonBallTrail, "PoisonBallTrail", {0.45f, 1, 0.25f, 1}},
    // Extra and click-frenzy balls: small and pale gold.
    {ColorToken::ExtraBallBody, "ExtraBallBody", {1.00f, 0.88f, 0.50f, 1}},
    {ColorToken::ExtraBallMark, "ExtraBallMark", {1, 1, 1, 1}},
    {ColorToken::ExtraBallGlow, "ExtraBallGlow", {1, 0.85f, 0.45f, 0.15f}},
    {ColorToken::ExtraBallTrail, "ExtraBallTrail", {1, 0.85f, 0.50f, 1}},
    // The snow ball: ice white with a blue flake.
    {ColorToken::SnowBallBody, "SnowBallBody", {0.90f, 0.97f, 1.00f, 1}},
    {ColorToken::SnowBallMark, "SnowBallMark", {0.25f, 0.55f, 0.95f, 1}},
    {ColorToken::SnowBallGlow, "SnowBallGlow", {0.70f, 0.90f, 1.00f, 0.40f}},
    {ColorToken::SnowBallTrail, "SnowBallTrail", {0.75f, 0.92f, 1, 1}},

    {ColorToken::Dim, "Dim", {0, 0, 0, 0.62f}},
    {ColorToken::CardTop, "CardTop", {0.21f, 0.24f, 0.37f, 1}},
    {ColorToken::CardBottom, "CardBottom", {0.13f, 0.15f, 0.25f, 1}},
    {ColorToken::CardEdge, "CardEdge", {1, 1, 1, 0.12f}},
    {ColorToken::CardShadow, "CardShadow", {0, 0, 0, 0.45f}},
    {ColorToken::RowCard, "RowCard", {0.13f, 0.15f, 0.24f, 0.94f}},
    {ColorToken::RowEdge, "RowEdge", {1, 1, 1, 0.10f}},
    {ColorToken::UpgradeRow, "UpgradeRow", {0.19f, 0.22f, 0.34f, 1}},
    {ColorToken::IconEdge, "IconEdge", {1, 1, 1, 0.55f}},
    {ColorToken::UnusableMask, "UnusableMask", {0.04f, 0.05f, 0.09f, 0.66f}},
    {ColorToken::DemonCoreIcon, "DemonCoreIcon", {0, 0, 1, 1}},
    {ColorToken::GoldX2Icon, "GoldX2Icon", {1, 0.92f, 0.016f, 1}},
    {ColorToken::Badge, "Badge", {0.35f, 0.20f, 0.55f, 0.92f}},
    {ColorToken::InfoCard, "InfoCard", {0.08f, 0.09f, 0.16f, 0.97f}},
    {ColorToken::BannerTop, "BannerTop", {0.98f, 0.78f, 0.22f, 0.96f}},
    {ColorToken::BannerBottom, "BannerBottom", {0.90f, 0.52f, 0.10f, 0.96f}},
    {ColorToken::TipTop, "TipTop", {0.27f, 0.3f, 0.46f, 0.96f}},
    {ColorToken::TipBottom, "TipBottom", {0.17f, 0.19f, 0.31f, 0.96f}},
    {ColorToken::TipEdge, "TipEdge", {1, 0.85f, 0.35f, 0.8f}},
    {ColorToken::Text, "Text", {1, 1, 1, 1}},
    {ColorToken::BodyText, "BodyText", {0.94f, 0.95f, 1, 1}},
    {ColorToken::MutedText, "MutedText", {0.72f, 0.76f, 0.90f, 1}},
    {ColorToken::DoneText, "DoneText", {0.45f, 0.88f, 0.55f, 1}},
    {ColorToken::Gold, "Gold", {1, 0.85f, 0.35f, 1}},
    {ColorToken::BlackBrickCount, "BlackBrickCount", {0.80f, 0.70f, 1.0f, 1}},
    {ColorToken::DarkInk, "DarkInk", {0.16f, 0.09f, 0.02f, 1}},
    {ColorToken::TextShadow, "TextShadow", {0, 0, 0, 0.35f}},
    {ColorToken::RisingTextShadow, "RisingTextShadow", {0, 0, 0, 0.75f}},
    {ColorToken::ButtonNavy, "ButtonNavy", {0.24f, 0.30f, 0.52f, 1}},
    {ColorToken::ButtonGreen, "ButtonGreen", {0.16f, 0.52f, 0.28f, 1}},
    {ColorToken::ButtonBlue, "ButtonBlue", {0.36f, 0.45f, 0.72f, 1}},
    {ColorToken::ButtonRed, "ButtonRed", {0.80f, 0.26f, 0.26f, 1}},
    {ColorToken::GoldCost, "GoldCost", {0.62f, 0.42f, 0.06f, 1}},
    {ColorToken::PriceButton, "PriceButton", {0.16f, 0.18f, 0.26f, 1}},
    {ColorToken::PriceButtonEdge, "PriceButtonEdge", {1, 1, 1, 0.18f}},
    {ColorToken::Affordable, "Affordable", {0.14f, 0.52f, 0.27f, 1}},
    {ColorToken::NotYet, "NotYet", {0.28f, 0.34f, 0.30f, 1}},
    {ColorToken::LimitReached, "LimitReached", {0.93f, 0.27f, 0.27f, 1}},
    {ColorToken::ConfirmFirst, "ConfirmFirst", {0.96f, 0.76f, 0.20f, 1}},
}};

constexpr bool PaletteInTokenOrder() {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (static_cast<std::size_t>(kPalette[i].token) != i || kPalette[i].name.empty()) return false;
  }
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    for (std::size_t j = i + 1; j < kPalette.size(); ++j) {
      if (kPalette[i].name == kPalette[j].name) return false;
    }
  }
  return true;
}
static_assert(PaletteInTokenOrder(),
              "one palette entry per token, in the tokens' order, each its own name");
static_assert(static_cast<int>(ColorToken::SnowBallTrail) -
                      static_cast<int>(ColorToken::BasicBallBody) ==
                  8 * 4 - 1,
              "eight ball looks of four colours each");

constexpr engine::Color ColorOf(ColorToken token) {
  return kPalette[static_cast<std::size_t>(token)].color;
}
constexpr std::string_view NameOf(ColorToken token) {
  return kPalette[static_cast<std::size_t>(token)].name;
}
// A token's colour at another opacity (a glow fading out, a gloss to nothing).
constexpr engine::Color ColorOf(ColorToken token, float alpha) {
  engine::Color color = ColorOf(token);
  color.a = alpha;
  return color;
}

}  // namespace pellmire
