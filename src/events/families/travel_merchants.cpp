/*
 * Serves two kinds of merchant met on the way: one trades steps for coins in either direction, the
 * other carries the party several floors down or up. Each fills a screen of three choices and
 * answers a tap by trading, refusing or taking leave. The step trade is settled on the spot, while
 * a floor jump is only checked here and paid for later, by a callback handed to the passage. Which
 * way the floor merchant goes depends on the event's code.
 */
#include "events/event_registry.h"
#include "events/map_event.h"

namespace tormalune {
namespace {

// The rate is the same both ways: 50 steps bring 3 coins, and 3 coins buy 50 steps.
constexpr int kTradedSteps = 50;
constexpr int kStepsPrice = 3;

/// Buys or sells steps, once.
class WalkMerchant : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    LayOutChoices(OwnPicture());
    screen().SetChoices({ChoiceCaption(getText("Event_Manager_78"), GainText(getText("Event_Manager_79"))),
                         ChoiceCaption(getText("Event_Manager_80"), GainText(getText("Event_Manager_81"))),
                         PlainChoice("Event_Manager_72")});
    screen().TellStory(JoinLines({Intro(getText("Event_Manager_82")), getText("Event_Manager_83")}));
  }

  // A refusal keeps the screen open for another choice, whereas a finished trade closes it, which
  // is what limits the visit to one trade.
  WayOut Choose(int button) override {
    switch (button) {
      case 1: return SellSteps();
      case 2: return BuySteps();
      case 3: return Leave("Event_Manager_192", getText("Event_Manager_82"));
      default: return WayOut::Close;
    }
  }

 private:
  WayOut SellSteps() {
    // Checked before anything changes hands: with 49 steps the party is refused, with 50 it can
    // sell.
    if (stage_.Walk_Count < kTradedSteps) return MessageAndStay(getText("Event_Manager_186"));
    stage_.walk.WalkChange(-kTradedSteps);
    stage_.bars.DungeonCoinChange(kStepsPrice);
    return Conclude("Event_Manager_187", lang().Format("Event_Manager_189", kStepsPrice));
  }

  WayOut BuySteps() {
    // Pay has already taken the coins, redrawn the stage status and played the sound when it
    // returns true; on false nothing has changed.
    if (!Pay(kStepsPrice)) return RefuseForCoins();
    stage_.walk.WalkChange(kTradedSteps);
    return Conclude("Event_Manager_190", getText("Event_Manager_191"));
  }

  // Both trades end on the same message, apart from the title and the gain.
  WayOut Conclude(std::string_view title_key, std::string_view gain) {
    system().OpenSystemTitleMessage(getText(title_key), JoinLines({getText("Event_Manager_188"), GainText(gain)}));
    return WayOut::Close;
  }
};

// The texts and the sign of one direction, so that a single class can serve both.
struct FloorRoute {
  /// 1 for deeper, -1 for back up.
  int direction;
  std::string_view short_jump_key;
  std::string_view long_jump_key;
  std::string_view name_key;
  std::string_view story_key;
  std::string_view parting_key;
};

constexpr FloorRoute kWayDown{
    1, "Event_Manager_84", "Event_Manager_85", "Event_Manager_86", "Event_Manager_87", "Event_Manager_195"};
constexpr FloorRoute kWayUp{
    -1, "Event_Manager_88", "Event_Manager_89", "Event_Manager_198", "Event_Manager_91", "Event_Manager_197"};
// In floors, which cost a coin each.
constexpr int kShortJump = 10;
constexpr int kLongJump = 30;

/// Takes the party to another floor. The catalogue's conditions keep the jump within the dungeon.
class FloorMerchant : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    LayOutChoices(OwnPicture());
    screen().SetChoices(
        {PlainChoice(route_.short_jump_key), PlainChoice(route_.long_jump_key), PlainChoice("Event_Manager_72")});
    screen().TellStory(JoinLines({Intro(getText(route_.name_key)), getText(route_.story_key)}));
  }

  WayOut Choose(int button) override {
    switch (button) {
      case 1: return Jump(kShortJump);
      case 2: return Jump(kLongJump);
      case 3: return Leave(route_.parting_key, getText(route_.name_key), "Event_Manager_196");
      default: return WayOut::Close;
    }
  }

 private:
  WayOut Jump(int floors) {
    // Only compares, since Pay would take the coins right away. The number of floors is also the
    // price: a jump of 30 needs 30 coins.
    if (Coins() < floors) return RefuseForCoins();
    PlaySound("Coin");
    system().OpenSystemTitleMessage(getText("Event_Manager_193"), getText("Event_Manager_194"));
    // Paid in the step that builds the floor: a game closed on the way has neither paid nor moved.
    const bool counts_the_way_up = route_.direction < 0;
    // The callback captures the stage and the store rather than this event, which ends when its
    // screen closes and may be gone by the time the floor is built. For a long jump up, the
    // passage gets -1 * 30 = -30; the callback then takes 30 coins and adds 1 to the count of
    // trips up.
    stage_.passage.GoFloorsOn(route_.direction * floors,
                              [&stage = stage_, &store = store(), floors, counts_the_way_up] {
                                stage.bars.DungeonCoinChange(-floors);
                                if (counts_the_way_up) keys::FloorMerchant_2_Count().Add(store, 1);
                              });
    return WayOut::Close;
  }

  // Any code other than FloorMerchant_1 leads up.
  const FloorRoute& route_ = code_ == MapEventCode::FloorMerchant_1 ? kWayDown : kWayUp;
};

}  // namespace

std::unique_ptr<MapEvent> MakeWalkMerchant(Event_Manager_Cntr& events) {
  return std::make_unique<WalkMerchant>(events);
}

std::unique_ptr<MapEvent> MakeFloorMerchant(Event_Manager_Cntr& events) {
  return std::make_unique<FloorMerchant>(events);
}

}  // namespace tormalune
