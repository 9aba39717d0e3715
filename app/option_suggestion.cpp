/*
 * Finds the known option a mistyped one most resembles: NearestOption drops any "=value", scores
 * the rest against each known name with EditDistance, and keeps the closest within a limit set by
 * length.
 */
#include "app/option_suggestion.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace pellmire {

namespace {

char Lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Letters added, removed or changed to turn one name into the other.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  // One row of the table is enough: diagonal keeps the value that the previous step overwrote.
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const std::size_t change = diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, change});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::optional<std::string> NearestOption(std::string_view typed,
                                         const std::vector<std::string>& known) {
  // "--sim-second=5" is the option "--sim-second".
  typed = typed.substr(0, typed.find('='));
  // The dashes count as letters: "--seed" (6) allows one change, "--debug" (7) two.
  const std::size_t slack = typed.size() <= 6 ? 1 : 2;
  std::optional<std::string> nearest;
  std::size_t best = slack + 1;
  for (const std::string& name : known) {
    const std::size_t distance = EditDistance(typed, name);
    // Strictly less, so on a tie the earlier name stays.
    if (distance < best) {
      best = distance;
      nearest = name;
    }
  }
  return nearest;
}

}  // namespace pellmire
