#pragma once

#include <string>
#include <string_view>

#include "framework/save_keys.h"
#include "game/field/game_manager.h"
#include "game/ops/op_result.h"
#include "game/state/data_manager.h"
#include "tests/game/field/field_fixture.h"

namespace pellmire::ops_testing {

// A store loaded from a save the test writes first, beside a play field:
// no panels, no scene assembly. The operations are called directly.
class OpsTest : public FieldTest {
 protected:
  void SaveInt(SaveKey key, int value) { Prefs().SetInt(SaveKeys::Name(key), value); }
  void SaveInt(SaveKey key, int arg, int value) { Prefs().SetInt(SaveKeys::Name(key, arg), value); }
  void SaveText(SaveKey key, std::string_view value) {
    Prefs().SetString(SaveKeys::Name(key), value);
  }
  void Start() { StartField(); }
  int IntKey(std::string_view key) { return Prefs().GetInt(key, -12345); }
  std::string TextKey(std::string_view key) { return Prefs().GetString(key, "<absent>"); }

  GameManager& Game() { return GameManager::Instance(); }
  TempBallData& Kind(BallType kind) { return *Store().GetTempBallData(kind); }
};

inline void ExpectRefused(const ops::OpResult& result, std::string_view reason) {
  EXPECT_FALSE(result.done);
  EXPECT_EQ(result.reason, reason);
}

}  // namespace pellmire::ops_testing
