/*
 * Drives the option screen through taps, typing and the back key, then checks the store, the
 * audio, the camera, the clock and the recorded port calls. The run and account recorders are
 * connected to the shell first, and tests change their fields afterwards to alter what the shell
 * is told.
 */
#include "core/keys.h"
#include "platform/camera.h"
#include "platform/translations.h"
#include "shell/shell_fixture.h"

namespace tormalune {
namespace {

using testing::ElementsAre;

class Options : public ShellTest {
 protected:
  // Needs the option screen open with nothing over it. A message raised by the answer is left up,
  // so the caller closes it if it is in the way.
  void EnterCode(std::string_view button, std::string_view code) {
    game.Tap(button);
    game.Type(code);
    game.Tap("Btn_Yes");
  }
};

TEST_F(Options, SettingsAreStoredAndTakeEffectAtOnce) {
  shell().Connect(run);
  keys::MusicVolume().Set(game.store(), 1);
  keys::SERVER_ID().Set(game.store(), "123456789");
  shell().options.OpenOptionScreen();
  game.Wait(1);
  for (const auto* control :
       {"Slider_Music", "Slider_Zoom", "KeyMode/Btn_1", "SafeMode/Btn_2", "Btn_GiveUp", "Btn_Copy"}) {
    game.Tap(control);
  }

  // The tap lands at the middle of the slider, which turns the stored 1 into about 0.5.
  EXPECT_NEAR(keys::MusicVolume().Get(game.store()), 0.5f, 0.01f);
  EXPECT_NEAR(game.audio().MusicVolume(), 0.5f, 0.01f);
  EXPECT_EQ(game.scene().camera().orthographic_size, keys::ZoomVolume().Get(game.store()));
  EXPECT_EQ(keys::KeyMode().Get(game.store()), 1);
  EXPECT_EQ(keys::SafeMode().Get(game.store()), 2);
  EXPECT_EQ(run.give_ups, 1);
  EXPECT_EQ(game.host().clipboard, "123456789");
}

TEST_F(Options, StopTheClockOnlyInABattle) {
  shell().Connect(run);
  for (const bool in_battle : {false, true}) {
    run.in_battle = in_battle;
    game.Back();
    EXPECT_TRUE(shell().options.IsOpen());
    EXPECT_EQ(game.clock().time_scale(), in_battle ? 0 : 1);
    game.Back();
    // The clock is read one step after the screen is closed.
    game.Step();
    EXPECT_EQ(game.clock().time_scale(), 1);
  }
}

TEST_F(Options, AChangeOfLanguageRestartsAtTheTitle) {
  shell().options.OpenOptionScreen();
  game.Tap("Btn_Lang");
  // Back closes the language list but not the option screen under it, or the second tap on
  // Btn_Lang would find no button.
  game.Back();
  game.Tap("Btn_Lang");
  game.Tap("Btn_CH2");
  game.Step();

  EXPECT_EQ(game.scene().name(), "Title");
  EXPECT_EQ(keys::Lang().Get(game.store()), "CH2");
  EXPECT_EQ(game.services().translations.Language(), "zh-TW");
}

TEST_F(Options, CodesArePassedOnUnchangedUnlessEmpty) {
  shell().Connect(account);
  shell().options.OpenOptionScreen();
  EnterCode("Btn_Coupon", " Moon#1");
  EnterCode("Btn_BugFix", "FIX");
  EnterCode("Btn_Coupon", "");

  // The first entry has two spaces: one is the recorder's separator, the other was typed. The
  // empty code adds no entry.
  EXPECT_THAT(account.calls, ElementsAre("Coupon  Moon#1", "BugFix FIX"));
  EXPECT_EQ(game.TextOf("Txt_Message"), TextFor("Option_Manager_6"));
}

TEST_F(Options, TheResetNeedsASignInAndTheExactWord) {
  shell().Connect(account);
  shell().options.OpenOptionScreen();
  account.signed_in = false;
  game.Tap("Btn_DataReset");
  EXPECT_FALSE(game.IsShown("Popup_Input"));

  account.signed_in = true;
  EnterCode("Btn_DataReset", "Delete");
  EXPECT_EQ(game.TextOf("Txt_Message"), TextFor("Option_Manager_7"));
  game.Back();
  EnterCode("Btn_DataReset", "delete");
  // Both words are the recorder's own. LogIn comes from the tap made while signed out, and the
  // capitalised "Delete" typed earlier left no entry.
  EXPECT_THAT(account.calls, ElementsAre("LogIn", "Delete"));
}

}  // namespace
}  // namespace tormalune
