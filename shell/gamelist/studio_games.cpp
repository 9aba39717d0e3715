/*
 * Builds the table of the studio's games in code, afresh on each call, and returns it by value, so
 * a caller may change its copy. Row fills in what the entries have in common and derives the
 * Google Play page from the package name. The rows then differ in texts, icon, type and package.
 */
#include "shell/gamelist/studio_games.h"

#include <string>

#include "shell/startup/main.h"

namespace pellmire {

namespace {

// Google Play's page of a package; the other stores' pages are left empty
// until the studio lists the game there.
std::string GooglePlayPage(const std::string& packageName) {
  // The name is appended without URL escaping, which suits ids made of letters, digits and dots.
  return "https://play.google.com/store/apps/details?id=" + packageName;
}

// The first five parameters share one type, so two swapped texts would still compile: Chinese name
// and description come first, then the English pair, then the icon's name.
LumoGameData Row(const char* nameCN, const char* introduceCN, const char* nameEN,
                 const char* introduceEN, const char* icon, EGameType type,
                 const std::string& packageName) {
  return Main::CreateLumoGameData(nameCN, introduceCN, nameEN, introduceEN, "",
                                  GooglePlayPage(packageName), "", "", "", icon, type,
                                  packageName);
}

}  // namespace

std::vector<LumoGameData> StudioGames(bool appleStore) {
  std::vector<LumoGameData> rows;
  rows.push_back(Row("泥沼弹球", "放置打砖块，小球替你一路砸下去", "Pellmire",
                     "An idle brick-breaker: your balls smash the bricks for you", "icon_pellmire",
                     EGameType::Pellmire, "com.lumogame.pellmire"));
  rows.push_back(Row("灯笼渡口", "点亮灯笼，送旅人过河", "Lantern Crossing",
                     "Light the lanterns and guide travellers across the river",
                     "icon_lantern_crossing", EGameType::LanternCrossing,
                     "com.lumogame.lanterncrossing"));
  rows.push_back(Row("小小果园", "种树、收果、开一家果园", "Tiny Orchard",
                     "Plant, harvest and grow a little orchard", "icon_tiny_orchard",
                     EGameType::TinyOrchard, "com.lumogame.tinyorchard"));
  rows.push_back(Row("深海分拣", "把海底的宝贝分门别类", "Deep Sea Sorter",
                     "Sort the treasures of the deep sea", "icon_deep_sea_sorter",
                     EGameType::DeepSeaSorter, "com.lumogame.deepseasorter"));
  // Appended after the shared rows, so those keep indexes 0 to 3 in both kinds of build; the Apple
  // list has five rows, the other four.
  if (appleStore) {
    // Held in a variable because Row has already filled in a Google Play page, which must be
    // emptied before the row is added. The package name stays.
    LumoGameData bakery = Row("叠叠面包房", "把面包叠得越高越好", "Stack Bakery",
                              "Stack the bread as high as it goes", "icon_stack_bakery",
                              EGameType::StackBakery, "com.lumogame.stackbakery");
    // Listed on the Apple store only.
    bakery.androidUrl.clear();
    rows.push_back(std::move(bakery));
  }
  return rows;
}

}  // namespace pellmire
