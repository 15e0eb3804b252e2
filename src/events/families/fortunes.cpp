/*
 * Runs three events: a blessing bought for a limited time, a coin toss for the purse, and a scroll
 * that refills one unit's skills. Fill draws the screen and Choose acts on the button, while the
 * reader of the scroll is picked through Inspect. One class serves all the blessings and finds its
 * stat and texts in a table by the event's code. Effects are applied before the message that tells
 * of them is built, and a blessing that can't be paid for is refused before anything changes.
 */
#include <algorithm>

#include "battle/unit/unit_cntr.h"
#include "events/event_registry.h"
#include "events/map_event.h"
#include "platform/random.h"
#include "platform/text.h"

namespace tormalune {
namespace {

// Ties an event code to the boon it grants and to the texts that name the stat. The offer and the
// outcome have a key each because their wording may differ; where it doesn't, the row holds the
// same key twice.
struct BlessingKind {
  MapEventCode code;
  Boon boon;
  // The stat's name on the screen, and in the messages after it.
  std::string_view offer_stat_key;
  std::string_view outcome_stat_key;
};

// A new blessing needs a row here. Rows are searched by code and the first match wins, so a code
// should appear once.
constexpr BlessingKind kBlessings[] = {
    {MapEventCode::EXPMoreBuff, Boon::EXPMoreBuff, "Exp", "Exp"},
    {MapEventCode::DamageMoreBuff, Boon::DamageMoreBuff, "Menu_Manager_149", "Screen_Detail_11"},
    {MapEventCode::DefenceMoreBuff, Boon::DefenceMoreBuff, "Menu_Manager_150", "Screen_Detail_20"},
    {MapEventCode::STRegenMoreBuff, Boon::STRegenMoreBuff, "Event_Manager_120", "Screen_Unit_5"},
    {MapEventCode::CriticalMoreBuff, Boon::CriticalMoreBuff, "Menu_Manager_108", "Menu_Manager_108"},
};

// Price and duration travel as one value, so the caption and the purchase can't drift apart.
struct BlessingTerms {
  int price;
  float seconds;
};

constexpr BlessingTerms kShortBlessing{2, Data_Manager_Cntr::Event_Buff_Time_1};
constexpr BlessingTerms kLongBlessing{4, Data_Manager_Cntr::Event_Buff_Time_2};
// Goes into the captions only. AddBuff is given a boon and a duration, so a change here alters
// what the player reads and not what is passed to the buff.
constexpr int kBlessingPercent = 10;

/// A paid stage buff for the whole party.
class Blessing : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    const std::string stat = getText(kind_.offer_stat_key);
    LayOutChoices(OwnPicture());
    // The captions are in the order of the cases in Choose: short, long, leave.
    screen().SetChoices(
        {CaptionOf(kShortBlessing, stat), CaptionOf(kLongBlessing, stat), PlainChoice("Event_Manager_111")});
    screen().TellStory(
        JoinLines({Intro(lang().Format("Event_Manager_117", stat)), lang().Format("Event_Manager_118", stat),
                   lang().Format("Event_Manager_119", kShortBlessing.seconds, kShortBlessing.price)}));
  }

  WayOut Choose(int button) override {
    switch (button) {
      case 1: return Buy(kShortBlessing);
      case 2: return Buy(kLongBlessing);
      case 3: return Leave("Event_Manager_192", lang().Format("Event_Manager_117", getText(kind_.outcome_stat_key)));
      default: return WayOut::Close;
    }
  }

 private:
  std::string CaptionOf(BlessingTerms terms, std::string_view stat) const {
    return ChoiceCaption(lang().Format("Event_Manager_92", terms.price),
                         GainText(lang().Format("Event_Manager_116", stat, kBlessingPercent, terms.seconds)));
  }

  WayOut Buy(BlessingTerms terms) {
    // Payment comes first, so a refusal leaves the buffs and the save as they were.
    if (!Pay(terms.price)) return RefuseForCoins();
    for (Unit_Cntr* unit : Party()) unit->buffs.AddBuff({.code = kind_.boon, .duration = terms.seconds});
    // Saved once, after the loop, so that the stored buffs cover the whole party.
    stage_.saves.SaveStageData(StageData::UnitBuff);
    const std::string name = lang().Format("Event_Manager_210", getText(kind_.outcome_stat_key));
    system().OpenSystemTitleMessage(
        getText("Event_Manager_207"),
        JoinLines({getText("Event_Manager_208"), GainText(lang().Format("Event_Manager_209", name))}));
    return WayOut::Close;
  }

  // Every code that leads to MakeBlessing must have a row in kBlessings, since the result of the
  // search is dereferenced at once. The base class is constructed before this member, so code_ is
  // already set, and the reference stays valid because the table lives as long as the program.
  const BlessingKind& kind_ = *std::ranges::find(kBlessings, code_, &BlessingKind::code);
};

/// Double or nothing, on all the coins or half of them.
class Gambler : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    LayOutChoices(EventPicturePath("Gambler"));
    const std::string odds = Bracketed(getText("Event_Manager_50"));
    screen().SetChoices({ChoiceCaption(getText("Event_Manager_49"), odds),
                         ChoiceCaption(getText("Event_Manager_51"), odds), PlainChoice("Event_Manager_52")});
    screen().TellStory(JoinLines({Intro(getText("Event_Manager_53")), getText("Event_Manager_54")}));
  }

  WayOut Choose(int button) override {
    switch (button) {
      case 1: return Bet(Coins());
      // With 8 coins this stakes 4, where the first button stakes all 8.
      case 2: return Bet(RoundToNearest(static_cast<float>(Coins()) * 0.5f));
      case 3: return MessageAndClose(getText("Event_Manager_171"));
      default: return WayOut::Close;
    }
  }

 private:
  static constexpr int kWinPercent = 50;

  // The stake is not taken up front: a purse of 8 with a stake of 4 ends at 12 or at 4. Neither
  // choice stakes more than the purse holds, so a loss can't take it below zero, and an empty
  // purse stakes 0 and stays empty.
  WayOut Bet(int stake) {
    // Range gives 1 to 100, as its upper bound is left out, and the 50 numbers from 1 to 50 win.
    const bool won = random().Range(1, 101) <= kWinPercent;
    stage_.bars.DungeonCoinChange(won ? stake : -stake);
    stage_.bars.UpdateStageStatus();
    return MessageAndClose(JoinLines({lang().Format(won ? "Event_Manager_167" : "Event_Manager_169", stake),
                                      getText(won ? "Event_Manager_168" : "Event_Manager_170")}));
  }
};

/// Refills the skill uses of one unit.
class Scroll : public MapEvent {
 public:
  using MapEvent::MapEvent;

  void Fill() override {
    LayOutParty(OwnPicture(), "Event_Manager_1");
    screen().TellStory(Texts({"Event_Manager_2", "Event_Manager_3"}));
  }

  WayOut Choose(int button) override {
    return button == kLeaveButton ? MessageAndClose(getText("Event_Manager_128")) : WayOut::Close;
  }

  WayOut Inspect(int button) override {
    Unit_Cntr* reader = PickedUnit(button);
    if (!reader) return WayOut::Close;
    // Called without a slot number, to refill the unit's skills as a whole; LevelUp passes a slot
    // to refill just one.
    reader->skills.SkillReFill();
    // The name is put into text that may carry markup, so it is escaped to keep its characters
    // from being read as tags.
    return MessageAndClose(lang().Format("Event_Manager_216", EscapeMarkup(reader->unitClass.Name)));
  }
};

}  // namespace

std::unique_ptr<MapEvent> MakeBlessing(Event_Manager_Cntr& events) { return std::make_unique<Blessing>(events); }

std::unique_ptr<MapEvent> MakeGambler(Event_Manager_Cntr& events) { return std::make_unique<Gambler>(events); }

std::unique_ptr<MapEvent> MakeScroll(Event_Manager_Cntr& events) { return std::make_unique<Scroll>(events); }

}  // namespace tormalune
