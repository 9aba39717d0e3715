#pragma once

#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/physics/physics_world.h"
#include "game/field/base_ball.h"
#include "game/field/brick.h"
#include "game/field/field_pool.h"
#include "game/field/field_scene.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"
#include "tests/support/clear_level.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"

namespace pellmire {

// A play field on the default portrait corners, over a store loaded from the
// preferences the test wrote first.
class FieldTest : public ::testing::Test {
 protected:
  void StartField() {
    DataManager& store = MutableStore();
    store.Init();
    field = &BuildPlayField(world.ctx.CurrentScene());
    const FieldCorners c = DefaultPortraitCorners();
    field->SetCornerPoint(c.topLeft, c.topRight, c.bottomLeft, c.bottomRight);
  }

  DataManager& Store() { return MutableStore(); }
  engine::MemoryPrefs& Prefs() { return *world.prefs; }

  // Breaks every standing brick of the level with taps' worth of damage.
  void ClearLevel() { testing_support::ClearLevel(*field); }

  // A stand-in for a ball touching something: a node with that tag.
  engine::Node& TaggedNode(std::string tag) {
    engine::Node& node = world.ctx.CurrentScene().CreateNode("Probe");
    node.SetTag(std::move(tag));
    return node;
  }

  int StandingBricks() const {
    int standing = 0;
    for (const Brick* brick : field->bricksList)
      standing += brick->IsHide() ? 0 : 1;
    return standing;
  }

  testing_support::TestWorld world;
  GamePlayManager* field = nullptr;
};

}  // namespace pellmire
