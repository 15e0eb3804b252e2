#pragma once

#include <memory>
#include <string>

#include "online/screens/advert_card.h"
#include "platform/actor.h"
#include "platform/cloud/adverts.h"

namespace tormalune {

/// The adverts of a run. Outside the free edition it does nothing at all.
class Ad_Manager_Cntr : public Actor {
 public:
  Ad_Manager_Cntr(System_Manager_Cntr& system, AdvertService& adverts);

  /// While this is "Gold", the next reward is granted.
  std::string RewardType;

  /// Starts loading the next interstitial.
  void ReadyAd_Screen();
  /// Shows the interstitial if it has loaded, but never on leaving the first floor. Nothing waits for it.
  void ShowAd_Screen();

  void ReadyAd_Reward();
  Advert& CreateAndLoadRewardedAd(const std::string& adUnitId);
  void ShowAd_Reward();

 private:
  // The rewarded advert's events. All but the reward are only logged.
  static void HandleRewardedAdLoaded();
  static void HandleRewardedAdFailedToLoad(const std::string& message);
  static void HandleRewardedAdOpening();
  static void HandleRewardedAdClosed();
  void HandleUserEarnedReward(const AdvertReward& reward);

  AdvertService& adverts_;
  AdvertCard card_;
  std::unique_ptr<Advert> interstitial;
  Advert* rewardAd = nullptr;
};

}  // namespace tormalune
