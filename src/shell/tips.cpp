/*
 * Three constant tables hold the tutorial pages, and one stored counter per topic decides which
 * page is due. TakeDueTip reads the counter, looks for the page whose visit number equals it, and
 * advances it until the topic's last page has been given. The pages and spans handed out point
 * into the tables, so they stay valid for the whole run.
 */
#include "shell/tips.h"

#include <array>

#include "content/lang_manager.h"
#include "core/keys.h"

namespace tormalune {
namespace {

constexpr auto kHomeTips = std::to_array<TipPage>({
    {"Sprite/Backdrop/Gate", "System_Manager_61", "System_Manager_62", "System_Manager_63"},
    {"Sprite/UI/Tip/Anvil", "System_Manager_64", "System_Manager_65"},
    {"Sprite/UI/Icon/Team", "System_Manager_66", "System_Manager_67"},
    {"Sprite/UI/Tip/Book", "Screen_ArtifactBook_1", "Add_25"},
});

constexpr auto kDungeonTips = std::to_array<TipPage>({
    {"Sprite/UI/Icon/Map", "System_Manager_71", "System_Manager_72"},
    {"Sprite/UI/Icon/Step_Png", "System_Manager_73", "System_Manager_74", "System_Manager_75"},
    {"Sprite/UI/Icon/Box/WeaponBox_3", "System_Manager_76", "System_Manager_77"},
    {"Sprite/UI/Icon/Box/ArtifactBox_1", "System_Manager_78", "System_Manager_79"},
    {"Sprite/UI/Icon/Question_Png", "System_Manager_80", "System_Manager_81"},
    {"Sprite/UI/Tip/CampFire", "System_Manager_82", "System_Manager_83"},
    {"Sprite/UI/Tip/Tomb", "System_Manager_84", "System_Manager_85"},
    {"Sprite/UI/Tip/Boss", "System_Manager_86", "System_Manager_87"},
});

// A page added here needs a value in kBattleTipVisits too. A missing value is filled with 0, which
// as the last entry would make TakeDueTip end the battle tips after the first visit.
constexpr auto kBattleTips = std::to_array<TipPage>({
    {"Sprite/UI/Tip/Swords", "System_Manager_88", "System_Manager_89", "System_Manager_90"},
    {"Sprite/UI/Mark/Bolt", "System_Manager_91", "System_Manager_92"},
    {"Sprite/UI/Tip/Leader", "System_Manager_93", "System_Manager_94"},
    {"Sprite/UI/Tip/Hourglass", "System_Manager_95", "System_Manager_96"},
    {"Sprite/UI/Tip/Stress", "System_Manager_97", "System_Manager_98", "System_Manager_99"},
    {"Sprite/UI/Icon/Team", "System_Manager_100", "System_Manager_101", "System_Manager_102"},
    {"Sprite/UI/Tip/Eye", "System_Manager_103", "System_Manager_104"},
    {"Sprite/UI/Status/Poison", "System_Manager_105", "System_Manager_106", "System_Manager_107"},
    {"Sprite/UI/Tip/Scroll", "System_Manager_108", "System_Manager_109"},
    {"Sprite/UI/Tip/LevelUp", "System_Manager_110", "System_Manager_111"},
    {"Sprite/UI/Tip/Shield", "System_Manager_112", "System_Manager_113"},
    {"Sprite/UI/Tip/Buff", "System_Manager_114", "System_Manager_115"},
    {"Sprite/UI/Icon/btn_icon_refresh", "Add_20", "Add_21"},
});

// The counter's value at which each battle page is due: after the first eight, only every other battle has one.
constexpr std::array<int, kBattleTips.size()> kBattleTipVisits = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17};

IntKey CounterOf(TipTopic topic) {
  if (topic == TipTopic::Home) return keys::Tuto_Home_No();
  return topic == TipTopic::Dungeon ? keys::Tuto_Dungeon_No() : keys::Tuto_Battle_No();
}

// The numbers must rise with the page, because TakeDueTip takes the last page's number as the end
// of the topic.
int VisitOf(TipTopic topic, std::size_t page) {
  return topic == TipTopic::Battle ? kBattleTipVisits[page] : static_cast<int>(page);
}

}  // namespace

std::string TipPage::Message(const Lang_Manager_Cntr& lang) const {
  std::string message = lang.getText(message_key);
  if (!second_message_key.empty()) message += "\n" + lang.getText(second_message_key);
  return message;
}

std::span<const TipPage> TipPages(TipTopic topic) {
  if (topic == TipTopic::Home) return kHomeTips;
  if (topic == TipTopic::Dungeon) return kDungeonTips;
  return kBattleTips;
}

// Battle counter 8 matches no page: the result is null and the counter becomes 9, which gives the
// ninth page on the next call. At 17 the last page is returned and 18 is stored; from then on the
// result is null and nothing is written.
const TipPage* TakeDueTip(Store& store, TipTopic topic) {
  const std::span<const TipPage> pages = TipPages(topic);
  const IntKey counter = CounterOf(topic);
  const int visit = counter.Get(store);
  if (visit > VisitOf(topic, pages.size() - 1)) return nullptr;
  // Counted before the search, so that a visit without a page is counted as well. Otherwise the
  // battle counter would stay at 8 and the later pages would never come.
  counter.Add(store, 1);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (VisitOf(topic, page) == visit) return &pages[page];
  }
  return nullptr;
}

}  // namespace tormalune
