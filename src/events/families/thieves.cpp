/*
 * Runs the meetings with two thieves, three meetings each. For the first two, a table row per
 * event code says what the party may choose, what the choice does to its units and which mark it
 * leaves; one class fills the screen from that row and carries the choice out. Another class
 * handles the third meeting as a stall of free artifacts. The link between visits is a flag per
 * step in the store, so the marks written here decide how far a thief's chain goes.
 */
#include <algorithm>

#include "battle/unit/unit_cntr.h"
#include "events/artifact_draw.h"
#include "events/event_catalogue.h"
#include "events/event_registry.h"
#include "events/merchant.h"

namespace tormalune {
namespace {

struct Thief {
  // Gives the store key of one step's flag; it is asked for steps 1 to 3.
  TextKey (*flag)(int step);
  std::string_view picture;
  /// Of the hoard at the third step.
  int pool_no;
  std::array<std::string_view, 3> hoard_story_keys;
  std::string_view hoard_parting_key;
};

constexpr Thief kManaThief{keys::ManaThief,
                           "ManaThief",
                           kPreciousArtifactPool,
                           {"Event_Manager_30", "Event_Manager_31", "Event_Manager_32"},
                           "Event_Manager_151"};
constexpr Thief kHPThief{keys::HPThief,
                         "HPThief",
                         kRareArtifactPool,
                         {"Event_Manager_38", "Event_Manager_39", "Event_Manager_40"},
                         "Event_Manager_156"};

/// What a choice does to every unit of the party.
enum class ThiefEffect { None, DrainPoints, DrainLife, FillPoints, FillLife };

// An empty label_key stands for a button that is not there. effect_key is read only when the
// effect is not None, and message_keys left empty add no line to the closing message.
struct ThiefChoice {
  std::string_view label_key;
  ThiefEffect effect;
  std::string_view effect_key;
  /// Whether the chain goes on after it.
  std::string_view mark;
  std::array<std::string_view, 3> message_keys;
};

// One meeting, found by its code. A row may list fewer than three choices: the rest are
// value-initialised, so their labels are empty and they count as absent.
struct ThiefTerms {
  MapEventCode code;
  const Thief* thief;
  int step;
  /// At the first step the first is the thief's name.
  std::array<std::string_view, 2> story_keys;
  std::array<ThiefChoice, 3> choices;
};

using enum ThiefEffect;

// clang-format off
constexpr ThiefChoice kDeclineAtOnce{
    "Event_Manager_19", None, "", kThiefEnded, {"Event_Manager_145", "Event_Manager_146"}};

// Only a choice marked kThiefPaid keeps the chain going. At the second meeting that means turning
// down both refills from kManaThief, but letting kHPThief drain the party's life once more.
constexpr ThiefTerms kThiefSteps[] = {
    {MapEventCode::ManaThief_1, &kManaThief, 1, {"Event_Manager_20", "Event_Manager_21"}, {{
        {"Event_Manager_17", DrainPoints, "Event_Manager_18", kThiefPaid,
         {"Event_Manager_142", "Event_Manager_143", "Event_Manager_144"}},
        kDeclineAtOnce}}},
    {MapEventCode::ManaThief_2, &kManaThief, 2, {"Event_Manager_27", "Event_Manager_28"}, {{
        {"Event_Manager_22", FillLife, "Event_Manager_23", kThiefEnded, {"Event_Manager_147", "Event_Manager_148"}},
        {"Event_Manager_24", FillPoints, "Event_Manager_25", kThiefEnded, {"Event_Manager_147", "Event_Manager_148"}},
        {"Event_Manager_26", None, "", kThiefPaid, {"Event_Manager_149", "Event_Manager_150"}}}}},
    {MapEventCode::HPThief_1, &kHPThief, 1, {"Event_Manager_34", "Event_Manager_35"}, {{
        {"Event_Manager_17", DrainLife, "Event_Manager_33", kThiefPaid,
         {"Event_Manager_142", "Event_Manager_143", "Event_Manager_144"}},
        kDeclineAtOnce}}},
    {MapEventCode::HPThief_2, &kHPThief, 2, {"Event_Manager_36", "Event_Manager_37"}, {{
        {"Event_Manager_17", DrainLife, "Event_Manager_33", kThiefPaid,
         {"Event_Manager_142", "Event_Manager_143", "Event_Manager_153"}},
        {"Event_Manager_19", None, "", kThiefEnded, {"Event_Manager_154", "Event_Manager_155"}}}}},
};
// clang-format on

void Apply(ThiefEffect effect, Unit_Cntr& unit) {
  // None returns at once, so a refusal neither checks nor saves the units.
  switch (effect) {
    case None: return;
    case DrainPoints: unit.Behavior = 0; break;
    // One point is left, so the payment itself does not bring a unit down to zero.
    case DrainLife: unit.HP = 1; break;
    case FillPoints: unit.Behavior = unit.Max_Behavior; break;
    case FillLife: unit.HP = unit.Max_HP; break;
  }
  unit.vitals.CheckLowHp();
  const bool is_life = effect == DrainLife || effect == FillLife;
  // Saves just the value that the effect has changed, and skips a unit whose Die_Status is set.
  if (!unit.Die_Status) unit.SaveUnitStageStatus(is_life ? StageValue::HP : StageValue::Behavior);
}

/// The first two meetings with a thief.
class ThiefStep : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    LayOutChoices(EventPicturePath(terms_.thief->picture));
    const auto& [first, second, third] = terms_.choices;
    screen().SetChoices({CaptionOf(first), CaptionOf(second), CaptionOf(third)});
    const std::string opening = getText(terms_.story_keys[0]);
    // At step 1 the first key holds a name, which Intro has to wrap into a line; at step 2 the
    // text is used as it is.
    screen().TellStory(JoinLines({terms_.step == 1 ? Intro(opening) : opening, getText(terms_.story_keys[1])}));
  }

  WayOut Choose(int button) override {
    if (button < 1 || button > std::ssize(terms_.choices)) return WayOut::Close;
    const ThiefChoice& choice = terms_.choices[static_cast<std::size_t>(button - 1)];
    // An absent choice, such as button 3 at a first meeting, closes the screen before any unit or
    // flag is touched.
    if (choice.label_key.empty()) return WayOut::Close;

    for (Unit_Cntr* unit : Party()) Apply(choice.effect, *unit);
    // Settles the previous step, so that it no longer reads as paid. For example, button 3 at
    // ManaThief_2 turns flag 1 to kThiefEnded and sets flag 2 to kThiefPaid. Step 1 has no flag
    // before it.
    if (terms_.step > 1) terms_.thief->flag(terms_.step - 1).Set(store(), std::string(kThiefEnded));
    terms_.thief->flag(terms_.step).Set(store(), std::string(choice.mark));
    const auto& [first, second, third] = choice.message_keys;
    return MessageAndClose(Texts({first, second, third}));
  }

 private:
  std::string CaptionOf(const ThiefChoice& choice) const {
    if (choice.label_key.empty()) return {};
    if (choice.effect == None) return PlainChoice(choice.label_key);
    const std::string effect = getText(choice.effect_key);
    const bool drains = choice.effect == DrainLife || choice.effect == DrainPoints;
    return ChoiceCaption(getText(choice.label_key), drains ? LossText(effect) : GainText(effect));
  }

  // The search result is dereferenced directly, so every code given to this class needs a row in
  // kThiefSteps.
  const ThiefTerms& terms_ = *std::ranges::find(kThiefSteps, code_, &ThiefTerms::code);
};

/// The third meeting: one artifact of the thief's hoard, for nothing.
class ThiefHoard : public ArtifactStall {
 public:
  using ArtifactStall::ArtifactStall;

  void Fill() override {
    // Ended before it is seen, so that quitting the game does not bring another hoard.
    thief_.flag(3).Set(store(), std::string(kThiefEnded));
    LayOutGoods(EventPicturePath(thief_.picture), "Event_Manager_29");
    // At price 0 the purchase goes through Merchant::Choose like any other, but takes no coins and
    // plays no coin sound.
    OfferArtifacts(0, [this] { return events_.GetRandomArtiCode(thief_.pool_no); });
    const auto& [first, second, third] = thief_.hoard_story_keys;
    screen().TellStory(Texts({first, second, third}));
  }

 private:
  // Closing after the first delivery is what limits the party to one artifact. The artifact enters
  // the bag before it is announced, because the announcement also redraws the bars.
  WayOut Deliver(int slot_no) override {
    stage_.artifacts.GetArtifact(ArtifactIn(slot_no));
    AnnounceArtifact(ArtifactIn(slot_no), getText("Event_Manager_148"), "Orange");
    return WayOut::Close;
  }

  std::string Farewell() const override { return getText(thief_.hoard_parting_key); }

  // Any code other than ManaThief_3 is taken for the other thief's hoard.
  const Thief& thief_ = code_ == MapEventCode::ManaThief_3 ? kManaThief : kHPThief;
};

}  // namespace

// The event copies events.DoingEventCode while it is constructed, so that code must be set before
// either factory is called.
std::unique_ptr<MapEvent> MakeThiefStep(Event_Manager_Cntr& events) { return std::make_unique<ThiefStep>(events); }

std::unique_ptr<MapEvent> MakeThiefHoard(Event_Manager_Cntr& events) { return std::make_unique<ThiefHoard>(events); }

}  // namespace tormalune
