/*
 * Runs three events that stand in the party's way: a duel, a hungry dog and a hungry zombie. Fill
 * draws the screen, Choose acts on the pressed button, and in the duel Inspect takes the unit
 * picked to fight. Fleeing and every bargain struck with a beast pass through Settle, while a
 * refusal for lack of food skips it and keeps the event open. An accepted duel leaves through
 * StartEventBattle instead, with its stake left in the shared event manager.
 */
#include "battle/flow/enemy_team_manager.h"
#include "battle/unit/unit_cntr.h"
#include "events/artifact_draw.h"
#include "events/event_registry.h"
#include "events/map_event.h"
#include "platform/random.h"

namespace tormalune {
namespace {

// Base stress for each party member when the party flees. Both the stress dealt in Flee and the
// figure that RunAway prints start from this number.
constexpr float kFlightStress = 15;

/// An event that bars the way. Its cell is saved as used only with its outcome, so quitting the game is no way past.
class Challenge : public MapEvent {
 public:
  using MapEvent::MapEvent;

 protected:
  // An ending added to a subclass has to come through here too, or the save would still show the
  // cell as unused.
  WayOut Settle() {
    stage_.saves.SaveMapAndPosition();
    return WayOut::Close;
  }

  // Subclasses bring the finished text; the stress, the save and the closing are the same for all
  // of them.
  WayOut Flee(std::string_view message) {
    system().OpenSystemMessage(message);
    for (Unit_Cntr* unit : Party()) unit->vitals.Stressed(kFlightStress, true);
    return Settle();
  }
};

/// One unit against one enemy, for a stake that the run settles when the party is back on the map.
class Duel : public Challenge {
 public:
  using Challenge::Challenge;

  // The opponent is drawn once and kept in opponent_ and power_, so the enemy in the portrait and
  // the story is the one that Inspect sends into battle.
  void Fill() override {
    opponent_.tribe = random().Pick(kTribes);
    opponent_.unit_class = random().Pick(kDuelClasses);
    // Range leaves out its upper bound, hence the + 1 that lets kMaxEnemyPower itself be drawn.
    power_ = random().Range(kLeastPower, kMaxEnemyPower + 1);
    // Rounded up: power 6 gives 1.8 and so a stake of 2 coins, power 7 gives 2.1 and so 3. The
    // stake sits in the event manager because it is settled after the battle, when this event has
    // done its part.
    events_.DoingEventUnit_DungeonCoin = CeilToInt(static_cast<float>(power_) * kStakePerPower);

    LayOutParty("Sprite/Portrait/" + ToString(opponent_), "Event_Manager_121");
    screen().TellStory(JoinLines(
        {Intro(OpponentName()), lang().Format("Add_122", events_.DoingEventUnit_DungeonCoin), getText("Add_123")}));
  }

  WayOut Choose(int button) override {
    // Only the leave button counts as flight; a fighter is picked through Inspect.
    if (button != kLeaveButton) return WayOut::Close;
    return Flee(JoinLines({getText("Event_Manager_211"), lang().Format("Event_Manager_136", OpponentName()),
                           Common::TextColorTag(getText("Event_Manager_212"), "Red")}));
  }

  WayOut Inspect(int button) override {
    Unit_Cntr* fighter = PickedUnit(button);
    if (!fighter) return WayOut::Close;
    // Brings the fighter to the front one step at a time: from place 3 it moves twice, from place
    // 1 not at all. This relies on button numbers being the same as places in the line, and it is
    // done before SetAsideTempUnits so that the fighter already stands first.
    for (int place = button; place > 1; --place) fighter->Move(MoveDirection::Front);
    stage_.battle.SetAsideTempUnits();
    return StartEventBattle(
        {.Tribe = opponent_.tribe, .Class = opponent_.unit_class, .SkinType = opponent_, .Power = power_});
  }

 private:
  static constexpr int kLeastPower = 6;
  static constexpr float kStakePerPower = 0.3f;

  std::string OpponentName() const { return Common::GetSkinTypeName(lang(), opponent_); }

  UnitSkinType opponent_;
  int power_ = 0;
};

/// Wants one of two things out of the bag; the third choice is flight.
class HungryBeast : public Challenge {
 public:
  using Challenge::Challenge;

 protected:
  // The order of the food keys fixes the buttons: the first food is button 1, the second is 2 and
  // flight is 3. The switch in each subclass's Choose has to follow the same order.
  void Growl(std::string_view name_key, std::string_view story_key, std::string_view first_food_key,
             std::string_view second_food_key) {
    LayOutChoices(OwnPicture());
    screen().SetChoices({PlainChoice(first_food_key), PlainChoice(second_food_key), PlainChoice("Event_Manager_45")});
    screen().TellStory(JoinLines({Intro(getText(name_key)), getText(story_key)}));
  }

  // Stays without settling, so asking for food the party lacks costs nothing and the other choices
  // remain open.
  WayOut RefuseForLackOf(ArtifactCode food) {
    const std::string name = Common::TextColorTag(Bracketed(NameOf(food)), Common::GetColorCode("Legend"));
    return MessageAndStay(lang().Format("Event_Manager_157", name));
  }

  WayOut RunAway(std::string_view story_key, std::string_view stress_key) {
    // CheckStress works out the figure the player reads, and the rounding is for the message
    // alone. Flee hands Stressed the base constant, not this result.
    const int stress = RoundToNearest(stage_.artifacts.CheckStress(kFlightStress));
    return Flee(JoinLines({getText(story_key), Common::TextColorTag(lang().Format(stress_key, stress), "Red")}));
  }
};

/// Digs up an artifact for meat: a rare one for fresh meat.
class HungryDog : public HungryBeast {
 public:
  using HungryBeast::HungryBeast;

  void Fill() override { Growl("Event_Manager_41", "Event_Manager_42", "Event_Manager_43", "Event_Manager_44"); }

  WayOut Choose(int button) override {
    switch (button) {
      case 1: return Feed(ArtifactCode::FreshMeat, "Event_Manager_158");
      case 2: return Feed(ArtifactCode::PutridMeat, "Event_Manager_159");
      case 3: return RunAway("Event_Manager_160", "Event_Manager_161");
      default: return WayOut::Close;
    }
  }

 private:
  // Fresh meat tries the rare pool first and falls back to the common one; any other meat goes
  // straight to the common pool. The answer is None only when the common pool yields nothing
  // either.
  ArtifactCode DrawFind(ArtifactCode meat) {
    const ArtifactCode rare =
        meat == ArtifactCode::FreshMeat ? events_.GetRandomArtiCode(kRareArtifactPool) : ArtifactCode::None;
    return rare != ArtifactCode::None ? rare : events_.GetRandomArtiCode(kCommonArtifactPool);
  }

  WayOut Feed(ArtifactCode meat, std::string_view story_key) {
    if (!Holds(meat)) return RefuseForLackOf(meat);
    // Drawn before the meat is touched, so the party keeps its meat when there is nothing to find.
    // The event is used up even then: Settle is called for its save, and LeaveEmptyHanded gives
    // the answer in its place.
    const ArtifactCode find = DrawFind(meat);
    if (find == ArtifactCode::None) {
      Settle();
      return LeaveEmptyHanded();
    }
    stage_.bars.ArtifactTwinkle(meat);
    stage_.artifacts.RemoveArtifact(meat, kIconFlashSeconds);
    stage_.boxes.OfferArtifact(find, story_key);
    return Settle();
  }
};

/// Swaps fresh meat for rotten, and lets the party by for a sip of water.
class HungryZombie : public HungryBeast {
 public:
  using HungryBeast::HungryBeast;

  void Fill() override { Growl("Event_Manager_47", "Event_Manager_48", "Event_Manager_44", "Event_Manager_46"); }

  // Case 1 takes putrid meat and case 2 water, in the order of the food keys that Fill hands to
  // Growl.
  WayOut Choose(int button) override {
    switch (button) {
      case 1: return SwapMeat();
      case 2: return ShareWater();
      case 3: return RunAway("Event_Manager_165", "Event_Manager_166");
      default: return WayOut::Close;
    }
  }

 private:
  WayOut SwapMeat() {
    if (!Holds(ArtifactCode::PutridMeat)) return RefuseForLackOf(ArtifactCode::PutridMeat);
    stage_.artifacts.ChangeArtifact(ArtifactCode::PutridMeat, ArtifactCode::FreshMeat);
    AnnounceArtifact(ArtifactCode::FreshMeat, getText("Event_Manager_162"));
    return Settle();
  }

  // The water bag is a pass, not a price: it has to be held, but nothing here removes or changes
  // it.
  WayOut ShareWater() {
    if (!Holds(ArtifactCode::FullWaterBag)) return RefuseForLackOf(ArtifactCode::FullWaterBag);
    system().OpenSystemMessage(Texts({"Event_Manager_163", "Event_Manager_164"}));
    return Settle();
  }
};

}  // namespace

// The event classes are in an unnamed namespace, so other files can create them only through these
// functions. The caller owns the event it gets.
std::unique_ptr<MapEvent> MakeDuel(Event_Manager_Cntr& events) { return std::make_unique<Duel>(events); }

std::unique_ptr<MapEvent> MakeHungryDog(Event_Manager_Cntr& events) { return std::make_unique<HungryDog>(events); }

std::unique_ptr<MapEvent> MakeHungryZombie(Event_Manager_Cntr& events) {
  return std::make_unique<HungryZombie>(events);
}

}  // namespace tormalune
