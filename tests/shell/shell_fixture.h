#pragma once

#include <string>
#include <vector>

#include "shell/shell.h"
#include "support/test_game.h"

namespace tormalune {

/// Notes every call, by name, in `calls`.
struct RecordingAccount : AccountPort {
  // The answer CheckLogin gives. It is read at each call, so a test may change it after
  // connecting.
  bool signed_in = true;
  std::vector<std::string> calls;

  bool CheckLogin() const override { return signed_in; }
  void LogIn() override { calls.push_back("LogIn"); }
  void LoginByPlatformAccount() override { calls.push_back("LoginByPlatformAccount"); }
  void SaveToCloud_Step_1() override { calls.push_back("Save"); }
  void LoadFromCloud_Step_1() override { calls.push_back("AskLoad"); }
  // The two forms are recorded under different words, so a test can tell whether a message was
  // asked for.
  void LoadFromCloud_Step_2(bool message) override { calls.push_back(message ? "Load" : "QuietLoad"); }
  bool IsLoadingFromCloud() const override { return false; }
  void GiveUpLoadingFromCloud() override { calls.push_back("GiveUpLoad"); }
  void DeleteToCloud_Step_2() override { calls.push_back("Delete"); }
  void ShowLeaderBoard() override { calls.push_back("LeaderBoard"); }
  void ShowAchievement() override { calls.push_back("Achievement"); }
  void UseBugFix(const std::string& code) override { calls.push_back("BugFix " + code); }
  // The code follows one space, unaltered, so a space typed in front of it shows up as a second
  // one.
  void UseCoupon(const std::string& code) override { calls.push_back("Coupon " + code); }
};

struct RecordingRun : ShellRunPort {
  bool in_battle = false;
  int give_ups = 0;
  bool status_up = false;

  bool IsInBattle() const override { return in_battle; }
  void GiveUp_Step_1() override { ++give_ups; }
  void ScreenStatusUpOrDown(bool up) override { status_up = up; }
};

/// A scene with nothing but the shell.
class ShellTest : public testing::Test {
 protected:
  ShellTest() { Enter("Home"); }

  // Replaces the scene and with it the shell, so ports and handlers given to the old one have to
  // be given again.
  void Enter(const std::string& scene_name) { game.Load<ShellScene>(scene_name); }
  // Looked up afresh on each call, since a reference kept across Enter would point into the old
  // scene.
  Shell& shell() { return game.SceneAs<ShellScene>().shell(); }
  System_Manager_Cntr& system() { return shell().system; }
  std::string TextFor(std::string_view key) { return shell().lang.getText(key); }
  /// An action that notes `name` in `log`.
  Action Note(std::string name) {
    return [this, name] { log.push_back(name); };
  }

  RecordingAccount account;
  RecordingRun run;
  std::vector<std::string> log;
  // Declared last so that it is destroyed first: while the scene comes down, the ports and the log
  // that its actions use still exist.
  TestGame game;
};

}  // namespace tormalune
