/*
 * Bundles the two online managers of a scene and answers the shell's account calls by passing each
 * on to one of them. The platform login, the bug-fix codes and the coupons go to the server
 * manager, everything else to the game service manager.
 */
#pragma once

#include "online/game_service_manager.h"
#include "online/server_manager.h"
#include "shell/ports.h"

namespace tormalune {

struct CloudServices;
struct Shell;

/// The online managers that every scene has. They connect themselves to the shell's options.
class OnlineManagers : public AccountPort {
 public:
  OnlineManagers(Shell& shell, CloudServices& cloud);

  // Must stay declared before `server`: members are constructed in this order, and the server
  // manager's constructor is given this one.
  GameService_Manager_Cntr game_service;
  Server_Manager_Cntr server;

  bool CheckLogin() const override { return game_service.CheckLogin(); }
  void LogIn() override { game_service.LogIn(); }
  // Opens the support of the server manager; no sign-in is started here.
  void LoginByPlatformAccount() override { server.OpenSupport(); }
  void SaveToCloud_Step_1() override { game_service.SaveToCloud_Step_1(); }
  void LoadFromCloud_Step_1() override { game_service.LoadFromCloud_Step_1(); }
  void LoadFromCloud_Step_2(bool Message_YN) override { game_service.LoadFromCloud_Step_2(Message_YN); }
  bool IsLoadingFromCloud() const override { return game_service.IsLoading(); }
  void GiveUpLoadingFromCloud() override { game_service.GiveUpLoading(); }
  void DeleteToCloud_Step_2() override { game_service.DeleteToCloud_Step_2(); }
  void ShowLeaderBoard() override { game_service.ShowLeaderBoard(); }
  void ShowAchievement() override { game_service.ShowAchievement(); }
  void UseBugFix(const std::string& BugCode) override { server.UseBugFix(BugCode); }
  void UseCoupon(const std::string& CouponCode) override { server.UseCoupon(CouponCode); }
};

}  // namespace tormalune
