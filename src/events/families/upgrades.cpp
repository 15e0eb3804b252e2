/*
 * Offers upgrades that turn one or two artifacts into a better one, in two ways. An artisan does
 * it for coins, with a roll that may destroy the inputs; a princess demands either a fight or the
 * artifact itself. Both classes look up the recipe by the event's code and show the trade before
 * the choice. The artisan's result is handed over here, while the fight only records the event and
 * starts the battle.
 */
#include "battle/flow/enemy_team_manager.h"
#include "events/event_registry.h"
#include "events/map_event.h"
#include "events/upgrade_recipes.h"
#include "platform/random.h"

namespace tormalune {
namespace {

struct UpgradeTerms {
  int price;
  /// The work succeeds on a roll of 0 to 100 that is at most this.
  int chance;
};

// The chance is both printed in the caption and compared with the roll, so the two cannot drift
// apart.
constexpr UpgradeTerms kQuickWork{3, 50};
constexpr UpgradeTerms kSureWork{10, 100};

/// An artisan's upgrade: cheap at the risk of the inputs, or dear and certain.
class PaidUpgrade : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    // The number of pictures must match the artifacts passed to ShowTrade below: input and result,
    // or two inputs and result.
    LayOutChoices(EventPicturePath(recipe_.picture),
                  reworks_one_ ? EventDescType::TwoPictures : EventDescType::ThreePictures);
    if (reworks_one_) {
      ShowTrade({recipe_.input, recipe_.result});
    } else {
      ShowTrade({recipe_.input, recipe_.second_input, recipe_.result});
    }
    screen().SetChoices({CaptionOf(kQuickWork), CaptionOf(kSureWork), PlainChoice("Event_Manager_94")});
    const std::string offer =
        reworks_one_ ? lang().Format("Event_Manager_96", NameOf(recipe_.input)) : getText("Event_Manager_98");
    screen().TellStory(JoinLines({Intro(getText(recipe_.name_key)), offer, getText("Event_Manager_99")}));
  }

  WayOut Choose(int button) override {
    switch (button) {
      case 1: return Attempt(kQuickWork);
      case 2: return Attempt(kSureWork);
      case 3: return Leave("Event_Manager_202", getText("Event_Manager_203"));
      default: return WayOut::Close;
    }
  }

 private:
  std::string CaptionOf(UpgradeTerms terms) const {
    return ChoiceCaption(lang().Format("Event_Manager_92", terms.price),
                         GainText(lang().Format("Event_Manager_93", terms.chance)));
  }

  WayOut Attempt(UpgradeTerms terms) {
    // The price is taken before the roll, so a failure costs the coins as well as the inputs.
    if (!Pay(terms.price)) return RefuseForCoins();
    // With rolls of 0 to 100, quick work succeeds on 50 and fails on 51. Sure work cannot fail, as
    // no roll is above 100.
    if (random().Range(0, kSureWork.chance + 1) > terms.chance) return Fail();
    if (reworks_one_) {
      stage_.artifacts.ChangeArtifact(recipe_.input, recipe_.result);
    } else {
      // Both inputs leave before the result comes in, so the bag ends up one artifact lighter and
      // needs no spare room.
      TakeInputs();
      stage_.artifacts.GetArtifact(recipe_.result);
    }
    AnnounceArtifact(recipe_.result, getText("Event_Manager_130"));
    return WayOut::Close;
  }

  WayOut Fail() {
    TakeInputs();
    // Success gets its redraw from AnnounceArtifact. Here the bars must be redrawn explicitly,
    // since Pay refreshed the stage status but not the artifacts.
    RedrawBars();
    const std::string ruin = reworks_one_ ? lang().Format("Event_Manager_199", getText("Event_Manager_200"))
                                          : lang().Format("Event_Manager_204", "");
    return MessageAndClose(JoinLines({Common::TextColorTag(ruin, "Red"), getText("Event_Manager_201")}));
  }

  // Used when work fails and when two inputs are merged; a single input that is reworked
  // successfully goes through ChangeArtifact instead.
  void TakeInputs() {
    stage_.artifacts.RemoveArtifact(recipe_.input, 0);
    if (!reworks_one_) stage_.artifacts.RemoveArtifact(recipe_.second_input, 0);
  }

  // Dereferenced without a test, so the event's code must have a recipe. It is declared first
  // because reworks_one_ is initialised from it.
  const UpgradeRecipe& recipe_ = *FindUpgradeRecipe(code_);
  /// A single input is reworked where it lies in the bag.
  const bool reworks_one_ = recipe_.second_input == ArtifactCode::None;
};

/// A princess claims an artifact. The run grants the upgrade when the party is back from the fight.
class BattleUpgrade : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    const std::string input = NameOf(recipe_.input);
    LayOutChoices("Sprite/Portrait/" + ToString(princess_), EventDescType::TwoPictures);
    ShowTrade({recipe_.input, recipe_.result});
    // Only two choices are offered; any other number falls through to closing the screen, with the
    // artifact kept.
    screen().SetChoices(
        {ChoiceCaption(getText("Event_Manager_103"), GainText(getText("Event_Manager_105"))),
         ChoiceCaption(getText("Event_Manager_104"), LossText(lang().Format("Event_Manager_106", input)))});
    screen().TellStory(JoinLines({Intro(getText(recipe_.name_key)), lang().Format("Event_Manager_108", input)}));
  }

  WayOut Choose(int button) override {
    switch (button) {
      case 1:
        // The input stays in the bag when the fight begins. StartEventBattle stores the event's
        // code, by which the fight can be traced back to this upgrade.
        return StartEventBattle(
            {.Tribe = princess_.tribe, .Class = princess_.unit_class, .SkinType = princess_, .Power = kMaxEnemyPower});
      case 2: return GiveUp();
      default: return WayOut::Close;
    }
  }

 private:
  WayOut GiveUp() {
    stage_.artifacts.RemoveArtifact(recipe_.input, 0);
    return MessageAndClose(Common::TextColorTag(lang().Format("Event_Manager_205", NameOf(recipe_.input)), "Red"));
  }

  const UpgradeRecipe& recipe_ = *FindUpgradeRecipe(code_);
  // Built from recipe_, so it has to stay declared after it.
  const UnitSkinType princess_ = UnitSkinType::Princess(recipe_.challenger);
};

}  // namespace

std::unique_ptr<MapEvent> MakePaidUpgrade(Event_Manager_Cntr& events) { return std::make_unique<PaidUpgrade>(events); }

std::unique_ptr<MapEvent> MakeBattleUpgrade(Event_Manager_Cntr& events) {
  return std::make_unique<BattleUpgrade>(events);
}

}  // namespace tormalune
