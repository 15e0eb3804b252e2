#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/actor.h"

namespace tormalune {

class AccountPort;
class ShellRunPort;
class Sound_Manager_Cntr;
class System_Manager_Cntr;
struct OptionLayout;

/// The option screen of the lobby and of a run. Controls whose port is not connected are left out.
class Option_Manager_Cntr : public Actor {
 public:
  Option_Manager_Cntr(Scene& scene, System_Manager_Cntr& system, Sound_Manager_Cntr& sound);
  ~Option_Manager_Cntr() override;

  void Connect(AccountPort& account);
  void Connect(ShellRunPort& run);

  void OpenOptionScreen();
  /// Does nothing while it is closed.
  void CloseOptionScreen();
  bool IsOpen() const;

  void OpenLangSelect();
  void CloseLangSelect();
  /// Stores a language code ("EN", "KO", ...) and starts again from the title.
  void ChangeLang(std::string_view LangType);

 private:
  void Build();
  void BindSettings();
  void BindAccount();
  void BindOtherGame();
  Routine PlaySample();
  void ShowSafeMode();
  void CopyServerID();
  void Coupon_Step_1();
  void Coupon_Step_2(const std::string& Code);
  void BugFix_Step_1();
  void BugFix_Step_2(const std::string& Code);
  void Support();
  void DataReset_Step_1();
  void DataReset_Step_2(const std::string& Code);
  bool AcceptCode(const std::string& Code);

  System_Manager_Cntr& system_;
  Sound_Manager_Cntr& sound_;
  AccountPort* account_ = nullptr;
  ShellRunPort* run_ = nullptr;
  std::unique_ptr<OptionLayout> layout_;
};

}  // namespace tormalune
