/*
 * Checks the shell's central popups: confirmations, messages, inputs, the touch lock, the black
 * layer and the order in which the back key closes things. Tests register actions by type with the
 * On... methods, open a popup, answer it by tap or key, and compare the order of entries in log
 * with what they expect. Retry adds the paid second chance, whose price depends on values that
 * Offer writes to the store before asking.
 */
#include "core/keys.h"
#include "core/unit_keys.h"
#include "shell/shell_fixture.h"
#include "shell/speech_bubble.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SystemManager : public ShellTest {
 protected:
  /// A screen with one button, which notes "tapped".
  Node& AddScreen(const std::string& name) {
    Node& screen = ui::AddCanvas(game.scene(), name, ui::Layer::Screen);
    // This place is relative to the middle of a 1280 by 720 canvas, so in window coordinates the
    // button is at (640 - 500, 360 - 300) = (140, 60), where the raw taps below aim.
    ui::AddButton(screen, "Btn_Below", {.at = {-500, 300}, .text = "Below", .on_tap = Note("tapped")});
    return screen;
  }
};

TEST_F(SystemManager, AnAnswerGoesToTheOwnerOfItsTypeOnce) {
  system().OnConfirm("Sell", Note("sell"));
  system().OnConfirm("Continue", Note("continue"), Note("end run"));

  system().OpenConfirm("Sell", "Sell it?");
  // Sell was registered without an action for No, so this closes the popup and logs nothing.
  game.Tap("Popup_Confirm/Btn_No");
  system().OpenConfirm("Continue", "Go on?");
  game.Tap("Btn_No");
  system().OpenImageConfirm("Sell", {.title = "Sell", .sprite = "Sprite/UI/Icon/Gold2"});
  game.Tap("Btn_Yes");
  // A second answer to a question already answered; it must not log "sell" again.
  system().ConfirmPopupImgConfirm(true);
  system().OpenConfirm("Unknown", "Nobody owns this.");
  game.Tap("Btn_Yes");

  EXPECT_THAT(log, ElementsAre("end run", "sell"));
  EXPECT_FALSE(game.IsShown("Btn_Yes"));
}

TEST_F(SystemManager, ConfirmationsAreModalAndAnAnswerMayAskTheNext) {
  AddScreen("Shop");
  system().OnConfirm("First", [this] {
    // The action replaces itself and asks again while it is still running. The first popup
    // therefore has to be closed before the action is called, or closing it afterwards would take
    // the new question away too.
    system().OnConfirm("First", Note("second"));
    system().OpenConfirm("First", "Really?");
  });
  system().OpenConfirm("First", "Buy?");
  EXPECT_FALSE(game.CanTap("Btn_Below"));

  game.Tap("Btn_Yes");
  EXPECT_EQ(game.TextOf("Txt_Message"), "Really?");
  game.Tap("Btn_Yes");
  EXPECT_THAT(log, ElementsAre("second"));
  EXPECT_TRUE(game.CanTap("Btn_Below"));
}

TEST_F(SystemManager, TheTapThatClosesAMessageRunsTheAfterCloseActionAfterItsFade) {
  AddScreen("Map");
  system().OnAfterClose(AfterCloseCall::GoMap, [this] {
    log.push_back("map");
    system().BlackOnOff(false, 1);
  });
  system().SetAfterMessageClose(FadeKind::Black, 1, AfterCloseCall::GoMap);
  system().OpenSystemImgMessage({.title = "Victory", .sprite = "Sprite/UI/Icon/Gold2"});
  // However long it is left, the message stays up and the after-close action waits for the tap.
  game.Wait(5);
  EXPECT_EQ(system().touch_status(), TouchStatus::SystemImgMessage);
  EXPECT_FALSE(game.CanTap("Btn_Below"));

  game.Tap("Btn_TouchLock");
  // At 60 steps a second, 59 steps fall one short of the one-second fade; the single step below
  // completes it and runs the action.
  game.Step(59);
  EXPECT_FALSE(game.IsShown("Popup_ImgMessage"));
  EXPECT_FALSE(game.CanTap("Btn_Below")) << "a darkening screen takes no taps";
  EXPECT_THAT(log, IsEmpty());
  game.Step();
  EXPECT_THAT(log, ElementsAre("map"));
  // The action has just begun to lighten the screen, and taps pass from that moment, not from the
  // end of the fade.
  EXPECT_TRUE(game.CanTap("Btn_Below"));

  system().OpenSystemMessage("Another");
  game.Tap("Btn_TouchLock");
  // The after-close action is spent after one use, so closing a later message does not run it
  // again.
  game.Wait(2);
  EXPECT_THAT(log, ElementsAre("map"));
}

TEST_F(SystemManager, TheBlackLayerStartsFromTheOtherEndOfItsFade) {
  game.Wait(2);
  system().BlackOnOff(false, 1);
  // Read at once: clearing starts from full black whatever was shown before, and darkening below
  // starts from clear.
  EXPECT_FLOAT_EQ(game.Shown("Black").color.a, 1);
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("Black"));

  system().BlackOnOff(true, 1);
  EXPECT_FLOAT_EQ(game.Shown("Black").color.a, 0);
  game.Wait(0.5f);
  EXPECT_GT(game.Shown("Black").color.a, 0);
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(game.Shown("Black").color.a, 1);
}

TEST_F(SystemManager, ATitleWithoutALockStaysUpAndRunsTheActionAtOnce) {
  system().OnAfterClose(AfterCloseCall::GoBattle, Note("battle"));
  system().SetAfterMessageClose(FadeKind::White, 0.5f, AfterCloseCall::GoBattle);
  system().OpenSystemMessage("Replaced");
  // The last argument leaves out the lock. With no tap to wait for, the half-second fade starts
  // now instead of on closing, and the title takes the message's place.
  system().OpenSystemTitleMessage("1", "Get ready", false);
  game.Wait(0.5f);

  EXPECT_THAT(log, ElementsAre("battle"));
  EXPECT_TRUE(game.IsShown("Popup_TitleMessage"));
  EXPECT_FALSE(game.IsShown("Popup_Message"));
  EXPECT_FALSE(system().IsTouchLocked());
}

TEST_F(SystemManager, ATitlesHintToTapHasARowOfItsOwnInsideTheBand) {
  system().OpenSystemTitleMessage("Expedition over", "The party turns back for home.\nFloor reached: 1");
  const Node& band = game.Shown("Popup_TitleMessage/Band");
  const auto& hint = dynamic_cast<const Text&>(game.Shown("Popup_TitleMessage/Txt_Hint"));
  const auto& message = dynamic_cast<const Text&>(game.Shown("Popup_TitleMessage/Txt_Message"));
  // Positions mark the middle of a text and y grows upwards, so half the height is taken off for
  // the lower edge and added for the upper one.
  const float hint_half = hint.Measure().y / 2;
  EXPECT_GT(hint.position.y - hint_half, -band.size.y / 2) << "the hint hangs below the band, over the map";
  EXPECT_LT(hint.position.y + hint_half, message.position.y - message.Measure().y / 2);
}

TEST_F(SystemManager, ASilentLockSwallowsTapsAndTheBackKey) {
  AddScreen("Map");
  for (const TouchStatus status : {TouchStatus::None, TouchStatus::NextFloor}) {
    system().ScreenTouchOn(status);
    // Tapped by position, since the lock covers the button. The same tap after ScreenTouchOff hits
    // it, which proves that the point was right.
    game.TapAt({140, 60});
    game.Back();
    EXPECT_TRUE(system().IsTouchLocked());
    // With nothing else open, the back key would ask whether to quit; under the lock even that
    // question must not appear.
    EXPECT_FALSE(game.IsShown("Popup_Confirm"));
  }
  system().ScreenTouchOff();
  game.TapAt({140, 60});
  EXPECT_THAT(log, ElementsAre("tapped"));
}

TEST_F(SystemManager, AMessageClosesItselfOnlyIfNoOtherHasReplacedIt) {
  system().OpenSystemMessage("Brief", {.auto_close_after = 1});
  game.Wait(1);
  EXPECT_FALSE(system().IsTouchLocked());

  system().OpenSystemMessage("Brief", {.auto_close_after = 1});
  system().OpenSystemMessage("Lasting");
  // Long enough for the replaced message's one-second timer to run out. It must not close the
  // message that came after it.
  game.Wait(2);
  EXPECT_EQ(game.TextOf("Txt_Message"), "Lasting");
}

TEST_F(SystemManager, ARemarkEndsAtTheNextTapThoughNoStoryRuns) {
  auto& bubble = game.scene().world().Add<SpeechBubble>("ChatBubble");
  system().OnChatTap([this] {
    log.push_back("story line");
    return true;
  });
  system().Remark(bubble, "A well!");
  game.Wait(10);
  EXPECT_EQ(game.TextOf("Balloon"), "A well!");
  // Ten seconds have not ended the remark: it has no time limit and keeps the lock until it is
  // tapped.
  EXPECT_EQ(system().touch_status(), TouchStatus::MapDollSay);

  game.Tap("Btn_TouchLock");
  EXPECT_FALSE(game.IsShown("Balloon"));
  EXPECT_FALSE(system().IsTouchLocked());
  EXPECT_THAT(log, IsEmpty()) << "the tap is the remark's, not the story's";
}

TEST_F(SystemManager, TheBackKeyClosesOneThingAtATimeInOrder) {
  // Listed neither in closing order nor in its reverse, as sort closes before equipment, so the
  // result below can come only from the BackOrder values.
  const std::pair<BackOrder, std::string> screens[] = {{BackOrder::Shop, "shop"},
                                                       {BackOrder::Unit, "unit"},
                                                       {BackOrder::SortPopup, "sort"},
                                                       {BackOrder::Equipment, "equipment"},
                                                       {BackOrder::WeaponType, "types"}};
  for (const auto& [order, name] : screens) {
    Node& screen = AddScreen(name);
    // Capturing a reference by reference binds to the node itself, which the scene keeps, so the
    // action stays valid after the loop. Hiding the screen is what lets the next Back reach the
    // one below.
    system().OnBack(order, screen, [this, &screen] {
      log.push_back(screen.name());
      screen.Hide();
    });
  }
  system().OnConfirm("Sell", Note("yes"), Note("no"));
  system().OpenSystemMessage("Sold");
  system().OpenConfirm("Sell", "Sell it?");

  // The confirmation goes first and counts as a No; the message opened before it needs a Back of
  // its own.
  game.Back();
  EXPECT_TRUE(game.IsShown("Popup_Message"));
  game.Back();
  EXPECT_THAT(log, ElementsAre("no"));
  for (std::size_t i = 0; i < std::size(screens); ++i) game.Back();
  EXPECT_THAT(log, ElementsAre("no", "types", "sort", "equipment", "unit", "shop"));

  // Nothing is left to close, so this asks whether to quit, and the host is told to only after a
  // Yes.
  game.Back();
  EXPECT_FALSE(game.host().quit);
  game.Tap("Btn_Yes");
  EXPECT_TRUE(game.host().quit);
}

class Retry : public ShellTest {
 protected:
  // On floor 21 the second retry costs ceil(3.15) x 2 = 8 diamonds.
  void Offer(int diamonds) {
    keys::Dungeon_Floor().Set(game.store(), 21);
    // One retry already used makes this the second, hence the factor of 2 in the price.
    keys::ReTryCount().Set(game.store(), 1);
    keys::Diamond().Set(game.store(), diamonds);
    keys::RunEventCode().Set(game.store(), "ReTry");
    system().OnRetryRefused(Note("leader dies"));
    system().OpenImageConfirm("ReTry", {.title = "Retry"});
  }
};

TEST_F(Retry, IsPaidForAndReloadsTheRun) {
  Offer(8);
  game.Tap("Btn_Yes");
  EXPECT_EQ(keys::Diamond().Get(game.store()), 0);
  EXPECT_EQ(keys::ReTryCount().Get(game.store()), 2);
  // Left in the store for the scene that is loaded next, along with the cleared event code.
  EXPECT_TRUE(keys::ReTry_YN().Get(game.store()));
  EXPECT_EQ(keys::RunEventCode().Get(game.store()), "");
  game.Wait(2);
  EXPECT_EQ(game.scene().name(), "Stage");
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(Retry, EndsTheRunUnpaidWhenDeclinedOrTooDear) {
  Offer(8);
  game.Tap("Btn_No");
  EXPECT_EQ(log.size(), 1u);

  // Registers the refusal action again. It has to replace the earlier one, or the log would grow
  // by two entries below.
  Offer(7);
  game.Tap("Btn_Yes");
  EXPECT_EQ(game.TextOf("Txt_Message"), TextFor("System_Manager_9"));
  // Too few diamonds brings the message at once, but the refusal action follows only after two
  // seconds: at 1.9 there is still one entry.
  game.Wait(1.9f);
  EXPECT_EQ(log.size(), 1u);
  game.Wait(0.1f);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(keys::Diamond().Get(game.store()), 7);
}

TEST_F(SystemManager, ANameLosesSeparatorsAndIsCutAtFifteenCharacters) {
  system().OnInput(InputType::TeamName2, [this](const std::string& name) { log.push_back(name); });
  keys::Team_Name().Set(game.store(), "달");
  system().OpenPopupInput(InputType::TeamName2);
  game.Type("*Int#Gold#\tлунный отряд");
  game.Tap("Btn_Yes");

  // The stored letter stays in front, and the star, the number signs and the tab are dropped. That
  // leaves 1 + 7 + 6 letters and a space, 15 characters; the limit counts characters, not bytes,
  // which would be 23.
  EXPECT_EQ(keys::Team_Name().Get(game.store()), "달IntGoldлунный ");
  EXPECT_THAT(log, ElementsAre("달IntGoldлунный "));
}

TEST_F(SystemManager, AUnitIsRenamedUnlessTheNameIsBlankOrTheInputCancelled) {
  const TextKey name = UnitKeys(2).Name();
  name.Set(game.store(), "");
  system().OpenPopupInput(InputType::UnitName, 2);
  game.Type("  ");
  game.Tap("Btn_Yes");
  EXPECT_EQ(game.TextOf("Txt_Message"), TextFor("System_Manager_10"));

  system().OpenPopupInput(InputType::UnitName, 2);
  game.Type("Nobody");
  // Back cancels, so the typed name must not reach the store.
  game.Back();
  EXPECT_EQ(name.Get(game.store()), "");

  system().OpenPopupInput(InputType::UnitName, 2);
  game.Type("Wren");
  game.Tap("Btn_Yes");
  EXPECT_EQ(name.Get(game.store()), "Wren");
  EXPECT_EQ(UnitKeys(2).TypedName().Get(game.store()), "Wren") << "so that it stays in every language";
  EXPECT_EQ(game.TextOf("Txt_Message"), TextFor("Add_101"));

  // Confirmed as it opened, a name that the game gave stays whole, though longer than one that may be typed, and is
  // not taken for one that the player typed.
  UnitKeys(3).Name().Set(game.store(), "Vampire White Mage");
  system().OpenPopupInput(InputType::UnitName, 3);
  game.Tap("Btn_Yes");
  EXPECT_EQ(UnitKeys(3).Name().Get(game.store()), "Vampire White Mage");
  EXPECT_EQ(UnitKeys(3).TypedName().Get(game.store()), "");
  EXPECT_EQ(game.TextOf("Txt_Message"), TextFor("Add_101"));
}

// The count under the field is for names; the note that the limit cut one holds only once the player has edited it,
// for a name confirmed as it opened stays whole.
TEST_F(SystemManager, TheFieldCountsANamesLettersAndSaysOnlyWhatHolds) {
  system().OpenPopupInput(InputType::DataReset);
  game.Type("delete");
  EXPECT_FALSE(game.IsShown("Popup_Input/Txt_Length"));
  game.Back();

  UnitKeys(3).Name().Set(game.store(), "Vampire White Mage");
  system().OpenPopupInput(InputType::UnitName, 3);
  // The stored name has 18 letters, of which the count admits 15.
  EXPECT_EQ(game.TextOf("Popup_Input/Txt_Length"), "15/15");
  // Kept through the edits below, so the field has to update this one text rather than build a new
  // one.
  const auto& length = dynamic_cast<const Text&>(game.Shown("Popup_Input/Txt_Length"));
  EXPECT_EQ(length.color, ui::kDim) << "nothing refused yet";
  game.Type("s");
  EXPECT_EQ(game.TextOf("Popup_Input/Txt_Length"), "15/15") << "still the name as it opened";
  EXPECT_EQ(length.color, ui::kGold) << "the refused letter is answered";
  game.engine().Edit(&TextField::Backspace);
  // The name is now 14 letters long, but the first real edit shows the note about the cut in place
  // of the count. The next one returns to counting, at 13.
  EXPECT_EQ(game.TextOf("Popup_Input/Txt_Length"), shell().lang.Format("Shell_NameCut", 15));
  game.engine().Edit(&TextField::Backspace);
  EXPECT_EQ(game.TextOf("Popup_Input/Txt_Length"), "13/15");
  EXPECT_EQ(length.color, ui::kDim);
}

}  // namespace
}  // namespace tormalune
