/*
 * Checks what the player hears and sees over time: music fades, sound loops, blinking and
 * breathing nodes, speech bubbles, the shared interface parts, and each popup and story line in
 * each language. Tests start an effect, move the game's clock with Wait or Step, and read the
 * state at chosen moments, often halfway and at the end. The language test opens things one after
 * another and relies on Inspect to close each before the next is opened.
 */
#include <cstdlib>
#include <limits>

#include "content/lang_manager.h"
#include "core/keys.h"
#include "platform/render/bitmap.h"
#include "platform/text.h"
#include "platform/translations.h"
#include "shell/behaviours.h"
#include "shell/shell_fixture.h"
#include "shell/speech_bubble.h"
#include "shell/ui/backdrop.h"
#include "shell/ui/kit.h"

namespace tormalune {
namespace {

using Music = ShellTest;

TEST_F(Music, FadesOutThenInAndTheLastRequestWins) {
  keys::MusicVolume().Set(game.store(), 0.8f);
  shell().sound.PlayMusic("Dungeon", 0);
  shell().sound.MainBgmChange("Battle_Boss", 1, true);
  // Half of the one-second fade-out has passed, so the old track must still be playing.
  game.Wait(0.5f);
  EXPECT_EQ(game.audio().Music(), "Sound/BGM/Dungeon");

  shell().sound.MainBgmChange("Win", 0.25f, false);
  // Two seconds outlast both changes. Had the second request not cancelled the first, Battle_Boss
  // could still come in over Win.
  game.Wait(2);
  EXPECT_EQ(game.audio().Music(), "Sound/BGM/Win");
  EXPECT_FLOAT_EQ(game.audio().MusicVolume(), 0.8f);
}

TEST_F(Music, TurnsOffFromTheStoredVolumeAndOnFromSilence) {
  keys::MusicVolume().Set(game.store(), 0.6f);
  shell().sound.PlayMusic("Dungeon", 0);
  game.Wait(0.1f);

  shell().sound.BGMOnOff(false, 1);
  // Read with no time passed, which pins the start of the fade to the stored volume. Switching on
  // below is read the same way and has to start from 0.
  EXPECT_FLOAT_EQ(game.audio().MusicVolume(), 0.6f);
  game.Wait(1);
  EXPECT_FLOAT_EQ(game.audio().MusicVolume(), 0);

  shell().sound.BGMOnOff(true, 2);
  EXPECT_FLOAT_EQ(game.audio().MusicVolume(), 0);
  game.Wait(1);
  EXPECT_GT(game.audio().MusicVolume(), 0);
  EXPECT_LT(game.audio().MusicVolume(), 0.6f);
  game.Wait(1);
  // The fade down must leave the stored setting alone, since this fade up takes its target of 0.6
  // from there.
  EXPECT_FLOAT_EQ(game.audio().MusicVolume(), 0.6f);
}

using Sounds = ShellTest;

TEST_F(Sounds, PlayAtTheStoredVolumeUnlessGivenOneAndLoopUntilSwitchedOff) {
  keys::EffectVolume().Set(game.store(), 0.4f);
  game.audio().ClearHistory();
  shell().sound.CallClipByName("Coin");
  shell().sound.CallClip("Coin", 0.9f);
  // A reference to the live history, not a copy: played.back() below has to see the loops started
  // later. A copy would still end with the Coin played at 0.9.
  const std::vector<PlayedSound>& played = game.audio().History();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].path, "Sound/Effect/Coin");
  EXPECT_FLOAT_EQ(played[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(played[1].volume, 0.9f);

  // Pairs each loop's switches as member pointers, so one body tests both. The calls below need
  // their outer parentheses because a call binds tighter than .* does.
  struct Loop {
    void (Sound_Manager_Cntr::*on)();
    void (Sound_Manager_Cntr::*off)();
    std::string_view clip;
  };
  for (const Loop loop : {Loop{&Sound_Manager_Cntr::DrumSFXOn, &Sound_Manager_Cntr::DrumSFXOff, "Sound/Effect/Drum"},
                          Loop{&Sound_Manager_Cntr::TextSFXOn, &Sound_Manager_Cntr::TextSFXOff, "Sound/Effect/Text"}}) {
    (shell().sound.*loop.on)();
    EXPECT_TRUE(game.audio().IsLooping(loop.clip));
    EXPECT_FLOAT_EQ(played.back().volume, 0.4f);
    (shell().sound.*loop.off)();
    EXPECT_FALSE(game.audio().IsLooping(loop.clip));
  }
}

using Behaviours = ShellTest;

TEST_F(Behaviours, ABlinkDoesNotStackAndLeavesNoTrace) {
  Node& node = game.scene().canvas().Add("Tile");
  SetTwinkle(node, true);
  // The second call must not start another blink, for the single switch-off below has to end it
  // all and give back full white.
  SetTwinkle(node, true);
  game.Wait(0.3f);
  EXPECT_NEAR(node.color.a, 0.5f, 0.01f);

  SetTwinkle(node, false);
  game.Wait(0.2f);
  EXPECT_EQ(node.color, kWhite);
}

// A label's outline is what tells it from a backdrop of its own colour, so at its faintest the ink round its letters
// must stay; once it stops blinking, fading the label fades the ink too.
TEST_F(Behaviours, ABlinkingLabelKeepsItsOutlineWhole) {
  game.scene().background = ui::kCream;
  auto& label =
      game.scene().canvas().Add<Text>("Label", "Enter", TextStyle{.size = 60, .color = ui::kCream, .outline = 6});
  // Draws a new frame on each call and counts the dark pixels in a 320 by 120 window round the
  // centre, where the label stands. Letters and background share one cream, so what is counted is
  // the outline.
  const auto inked = [this] {
    const Bitmap& frame = game.Draw();
    int count = 0;
    for (int y = frame.height / 2 - 60; y < frame.height / 2 + 60; ++y) {
      for (int x = frame.width / 2 - 160; x < frame.width / 2 + 160; ++x) {
        const Pixel pixel = frame.At(x, y);
        if (pixel.r + pixel.g + pixel.b < 200) ++count;
      }
    }
    return count;
  };
  const int at_rest = inked();
  // Without a fair amount of ink at rest, the comparisons below would pass or fail on noise.
  ASSERT_GT(at_rest, 100);

  SetTwinkle(label, true);
  game.Wait(0.3f);
  // Makes sure the frame is taken at the faintest point of the blink; at full opacity the ink
  // count would prove nothing.
  ASSERT_NEAR(label.color.a, 0.5f, 0.01f);
  EXPECT_GE(inked(), at_rest);

  SetTwinkle(label, false);
  // Set by hand with the blink off. The ink now blends with the cream behind it, and most of its
  // pixels become too light to count.
  label.color.a = 0.5f;
  EXPECT_LT(inked(), at_rest / 2);
}

TEST_F(Behaviours, AGoldBlinkStaysOpaqueAndReturnsToTheTextsColour) {
  Node& node = game.scene().canvas().Add("Message");
  node.color = ui::kCream;
  SetTwinkleGold(node, true);
  game.Wait(0.3f);
  EXPECT_NEAR(node.color.b, ui::kGold.b, 0.01f);
  EXPECT_FLOAT_EQ(node.color.a, 1);

  SetTwinkleGold(node, false);
  // No time passes after the switch-off, so the former colour has to be back at once, which means
  // it was kept while the node blinked.
  EXPECT_EQ(node.color, ui::kCream);
}

TEST_F(Behaviours, ABreathTakesThreeSeconds) {
  Node& node = game.scene().canvas().Add("Portrait");
  node.Attach<Breath_Cntr>(Vec2{2, 2}, Vec2{3, 3});
  // Half of the three seconds goes from the first scale to the second, the other half back.
  game.Wait(1.5f);
  EXPECT_NEAR(node.scale.x, 3, 0.01f);
  game.Wait(1.5f);
  EXPECT_NEAR(node.scale.x, 2, 0.01f);
}

using Bubble = ShellTest;

TEST_F(Bubble, ShowsInsideTheWindowFromAnywhereAndGoesWithItsSpeaker) {
  auto& bubble = game.scene().world().Add<SpeechBubble>("ChatBubble");
  // A place far to the upper left, so the left and top edges of the canvas, at -640 and 360, are
  // the ones the balloon could cross.
  bubble.position = {-17.5f, 9.9f};
  // The text holds a backslash and the letter n, as two characters, which the bubble has to turn
  // into a real line break.
  bubble.Say("Not enough\\naction points", 2);
  game.Wait(0.5f);
  const Node& body = game.Shown("Balloon/Body");
  const Rect box = game.scene().ToCanvas(body).Bounds(body.Box());
  EXPECT_GE(box.Min().x, -640);
  EXPECT_LE(box.Max().y, 360);
  // Letters appear at about 20 a second, so half a second shows 10 of them.
  EXPECT_NEAR(body.Find<Text>("Text")->ShownLetters(), 10, 1);
  EXPECT_EQ(bubble.said(), "Not enough\naction points");

  // Together with the half second above this makes the 2 seconds given to Say. The next line of
  // speech has no time limit, so there it is the speaker's end that removes the balloon.
  game.Wait(1.5f);
  EXPECT_FALSE(game.IsShown("Balloon"));
  bubble.Say("Farewell");
  bubble.Destroy();
  // The balloon is looked for one step after Destroy; the reference to the bubble is not used
  // again from there on.
  game.Step();
  EXPECT_FALSE(game.IsShown("Balloon"));
}

using Kit = ShellTest;

TEST_F(Kit, StarsShowTheGradeInThreeColours) {
  auto& stars = ui::AddStars(game.scene().canvas(), "Stars", {});
  // The initial of each star's picture: Silver, Gold, Purple or Off.
  // A damaged profile may store any grade at all.
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  // Up to 4 the grade counts silver stars, 5 turns all five gold, and from 6 on grade - 5 of them
  // are purple, so 6 gives one and 10 gives five. The extremes demand that the range is checked
  // before any arithmetic: kLeast - 5 would overflow an int.
  const std::pair<int, std::string_view> cases[] = {{4, "SSSSO"},  {5, "GGGGG"},      {6, "POOOO"},
                                                    {10, "PPPPP"}, {1, "SOOOO"},      {0, "OOOOO"},
                                                    {-3, "OOOOO"}, {kLeast, "OOOOO"}, {kMost, "PPPPP"}};
  for (const auto& [grade, expected] : cases) {
    stars.SetGrade(grade);
    std::string shown;
    for (const auto& star : stars.children()) {
      // The prefix's length is the index of the character after it, the picture's initial. The
      // cast is unchecked, so the row may hold nothing but Image children.
      shown += static_cast<Image&>(*star).sprite()[std::string_view("Sprite/UI/Icon/Star_").size()];
    }
    EXPECT_EQ(shown, expected);
  }
}

// The wallet, the stocks and the prices of the hall are plain digits in every language, as the unit screen's counts.
TEST_F(Kit, PricesAndCountersArePlainDigitsInEveryLanguage) {
  // Both are made once and live through all the languages, so each pass has to rewrite their
  // texts. The amounts are long enough for a thousands separator to show, twice in 1234567.
  auto& button = ui::AddButton(game.scene().canvas(), "Btn_Buy", {.size = {200, 58}, .text = "Buy"});
  auto& counter = ui::AddCounter(game.scene().canvas(), "Gold", {.icon = ui::art::kCoin});
  for (const GameLanguage& language : kGameLanguages) {
    game.services().translations.SetLanguage(language.locale);
    button.SetPrice(ui::art::kDiamond, 284650);
    counter.SetValue(1234567);
    EXPECT_EQ(game.TextOf("Btn_Buy/Txt_Price"), "284650") << language.locale;
    EXPECT_EQ(game.TextOf("Gold/Txt"), "1234567") << language.locale;
  }
}

TEST_F(Kit, AHallShadesItsFloorWithoutMirroringAnything) {
  EXPECT_THAT(UpsideDownObjects(ui::AddHall(game.scene().world(), "Hall")), testing::IsEmpty());
}

// The halo only brightens and dims, so it may be shown at the lower rate once the window is let be; the flame turns
// too fast for that. Each pose of the halo is still the one that the flame's sway has at that moment.
TEST_F(Kit, ATorchsHaloIsHeldWhileItsFlameSwaysAtEveryStepAndBothKeepOnePace) {
  Node& torch = ui::AddTorch(game.scene().world(), {0, 0});
  const Node& halo = *torch.Find("Halo");
  const Node& flame = *torch.Find("Flame");
  // The flame turns from -2.5 to 2.5 degrees as the halo goes from 0.9 to 1 of its opacity.
  const auto in_pace = [&] { return 0.9f + 0.1f * (flame.rotation + 2.5f) / 5; };
  game.Wait(7.3f);
  EXPECT_NEAR(halo.opacity, in_pace(), 1e-4f);

  game.engine().LowerLoopRates(true);
  game.Wait(1);
  // The lower rate is in force by now; the loop below would be meaningless if the halo still moved
  // at each step.
  ASSERT_TRUE(game.clock().HoldsLoops());
  int held = 0;
  for (int step = 0; step < 120; ++step) {
    const float opacity = halo.opacity;
    const float rotation = flame.rotation;
    game.Step();
    EXPECT_NE(flame.rotation, rotation) << step;
    // A held halo still shows an earlier pose, so it is compared with the flame only in the steps
    // where it changes.
    if (halo.opacity == opacity) {
      ++held;
    } else {
      EXPECT_NEAR(halo.opacity, in_pace(), 1e-4f) << step;
    }
  }
  EXPECT_GE(held, 50);

  game.engine().LowerLoopRates(false);
  // Checked before any further step: lifting the lower rate has to bring the halo up to the
  // present moment at once.
  EXPECT_NEAR(halo.opacity, in_pace(), 1e-4f);
  game.Wait(3.7f);
  EXPECT_NEAR(halo.opacity, in_pace(), 1e-4f);
}

class EveryLanguage : public ShellTest, public testing::WithParamInterface<GameLanguage> {
 protected:
  /// Checks what is on the screen, then closes it. With TORMALUNE_SHOTS set, it saves a picture in that folder.
  void Inspect(const std::string& name) {
    // Gives what was just opened time to settle before its texts and buttons are examined.
    game.Wait(0.6f);
    game.NoteClippedTexts();
    game.NoteSmallButtons();
    if (const char* folder = std::getenv("TORMALUNE_SHOTS")) {
      game.Shot(Format("{0}/{1}_{2}.png", folder, GetParam().code, name));
    }
    // Callers rely on this. It uncovers the screen below a popup, and in the story it moves on to
    // the next line.
    game.Back();
  }
};

TEST_P(EveryLanguage, FitsEveryPopupPageAndLine) {
  // Stored before the first scene loads, so that the scenes come up in this language.
  keys::Lang().Set(game.store(), std::string(GetParam().code));
  keys::SERVER_ID().Set(game.store(), "123456789");
  game.LoadScene("Title");
  game.Wait(1);
  Inspect("title");
  Enter("Home");
  // Connected after Enter, because each Enter brings a new shell that knows nothing of earlier
  // connections.
  shell().Connect(account);

  shell().options.OpenLangSelect();
  Inspect("languages");
  // Closing the language list has left the option screen on view, which is where this button is.
  game.Tap("SafeMode/Btn_2");
  Inspect("options");
  const PictureDialog picture{TextFor("System_Manager_78"), TextFor("System_Manager_79"), "Sprite/UI/Icon/Gold2", true,
                              5};
  system().OpenSystemImgMessage(picture);
  Inspect("picture_message");
  system().OpenImageConfirm("Any", picture);
  Inspect("picture_confirm");
  system().ShowMessage("Shell_WriteFailed");
  Inspect("message");
  system().OpenConfirm("Any", TextFor("Shell_Quit"));
  Inspect("confirm");
  system().OpenSystemTitleMessage(TextFor("System_Manager_86"), TextFor("System_Manager_74"));
  Inspect("title_message");
  system().OpenPopupInput(InputType::DataReset);
  game.Type("del");
  Inspect("input");
  system().OpenGlossary();
  Inspect("glossary");
  const ComparisonColumn column{TextFor("System_Manager_108"), TextFor("System_Manager_109")};
  system().OpenSkillUpgradeDesc(TextFor("System_Manager_110"), column, column, "Sprite/UI/Tip/Swords");
  Inspect("comparison");

  int pages = 0;
  for (const TipTopic topic : {TipTopic::Home, TipTopic::Dungeon, TipTopic::Battle}) {
    // The visit number is passed to nobody; opening the same topic again is itself the next visit.
    // Some visits open no tip, so they are skipped, and the running page count keeps the picture
    // names apart.
    for (int visit = 0; visit <= 17; ++visit) {
      system().OpenTipScreen(topic);
      if (system().IsTipOpen()) Inspect(Format("tip_{0}", ++pages));
    }
  }
  for (const char* scene : {"Home", "Stage"}) {
    for (int day = 1; day <= 5; ++day) {
      keys::Day().Set(game.store(), day);
      Enter(scene);
      // The loop below ends because the Back in Inspect advances the story. Without it HasEnded
      // would never come true.
      shell().chat.ChatStart();
      while (!shell().chat.HasEnded()) Inspect("story");
    }
  }
  game.ExpectNothingMissing();
}

// Each language becomes a test named after its code. GoogleTest wants such names unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shell, EveryLanguage, testing::ValuesIn(kGameLanguages),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace tormalune
