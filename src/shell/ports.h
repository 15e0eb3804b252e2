#pragma once

#include <string>

namespace tormalune {

/// What the title and the option screen ask of the online services.
class AccountPort {
 public:
  virtual ~AccountPort() = default;

  virtual bool CheckLogin() const = 0;
  virtual void LogIn() = 0;
  virtual void LoginByPlatformAccount() = 0;

  virtual void SaveToCloud_Step_1() = 0;
  virtual void LoadFromCloud_Step_1() = 0;
  virtual void LoadFromCloud_Step_2(bool Message_YN) = 0;
  /// Whether a load is under way. Every load ends, since its requests have a time limit.
  virtual bool IsLoadingFromCloud() const = 0;
  /// Stops waiting for the load under way: the player is told that it failed, and its answers are dropped, so that
  /// the cloud copy stays unread. Its requests go on, for they may have begun.
  virtual void GiveUpLoadingFromCloud() = 0;
  virtual void DeleteToCloud_Step_2() = 0;

  virtual void ShowLeaderBoard() = 0;
  virtual void ShowAchievement() = 0;
  virtual void UseBugFix(const std::string& BugCode) = 0;
  virtual void UseCoupon(const std::string& CouponCode) = 0;
};

/// What the option screen and the story ask of a run.
class ShellRunPort {
 public:
  virtual ~ShellRunPort() = default;

  /// Whether the option screen must stop the clock.
  virtual bool IsInBattle() const = 0;
  virtual void GiveUp_Step_1() = 0;
  virtual void ScreenStatusUpOrDown(bool up) = 0;
};

}  // namespace tormalune
