/*
 * Looks the panels up by type and keeps the pointers; a call searches only for those still null,
 * so it can be repeated until the scene holds them.
 */
#include "app/autoplay/autoplay_panels.h"

#include "engine/core/context.h"
#include "ui/ad_reward_panel.h"
#include "ui/boss_brick_ui.h"
#include "ui/boss_panel.h"
#include "ui/boss_result_panel.h"
#include "ui/main_panel.h"
#include "ui/power_up_panel.h"
#include "ui/prestige_panel.h"
#include "ui/upgrades_panel.h"

namespace pellmire {

namespace {

template <typename T>
void FindOnce(engine::Context& ctx, T*& panel) {
  if (panel == nullptr) panel = ctx.FindObjectOfType<T>();
}

}  // namespace

bool AutoplayPanels::Find(engine::Context& ctx) {
  FindOnce(ctx, main);
  FindOnce(ctx, upgrades);
  FindOnce(ctx, powerUps);
  FindOnce(ctx, offers);
  FindOnce(ctx, prestige);
  FindOnce(ctx, boss);
  FindOnce(ctx, bossOverlay);
  FindOnce(ctx, bossResult);
  // The reward and boss panels may be absent, so the strategies check those for null before use.
  return main != nullptr && upgrades != nullptr && powerUps != nullptr && prestige != nullptr;
}

}  // namespace pellmire
