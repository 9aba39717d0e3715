// The save-key table stays the one declaration of keys: the rows a domain
// state names as its own are rows of the table, and no row is named by two
// states.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "framework/save_key_table.h"
#include "game/state/boss_state.h"
#include "game/state/counters_state.h"
#include "game/state/currencies_state.h"
#include "game/state/power_ups_state.h"

namespace pellmire {
namespace {

template <class State>
void Claim(std::map<SaveKey, std::string>& owners, std::string_view state) {
  for (const SaveKey key : State::kKeys) {
    const auto [it, fresh] = owners.emplace(key, std::string(state));
    EXPECT_TRUE(fresh) << SaveKeys::Name(key) << " is named by " << it->second << " and " << state;
  }
}

TEST(StateKeys, EachKeyAStateNamesIsARowOfTheTableOwnedByThatStateAlone) {
  std::map<SaveKey, std::string> owners;
  Claim<BossState>(owners, "BossState");
  Claim<PowerUpsState>(owners, "PowerUpsState");
  Claim<CountersState>(owners, "CountersState");
  Claim<CurrenciesState>(owners, "CurrenciesState");
  for (const auto& [key, state] : owners) {
    bool inTable = false;
    for (const auto& row : kSaveKeyTable)
      inTable = inTable || row.key == key;
    EXPECT_TRUE(inTable) << state << " names a key outside the table";
  }
  EXPECT_EQ(owners.size(), BossState::kKeys.size() + PowerUpsState::kKeys.size() +
                               CountersState::kKeys.size() + CurrenciesState::kKeys.size());
}

}  // namespace
}  // namespace pellmire
