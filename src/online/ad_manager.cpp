/*
 * Loads and shows an interstitial, which this class owns, and a rewarded advert, which belongs to
 * the service. Outside the free edition the Ready methods leave both pointers null, and the Show
 * methods then do nothing. A reward pays gold only if RewardType was set before its event arrives.
 */
#include "online/ad_manager.h"

#include "core/keys.h"
#include "platform/format.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "shell/system_manager.h"

namespace tormalune {
namespace {

constexpr int kFirstFloorWithAdverts = 2;
constexpr int kRewardGold = 1;

}  // namespace

Ad_Manager_Cntr::Ad_Manager_Cntr(System_Manager_Cntr& system, AdvertService& adverts)
    : Actor(system.scene()), adverts_(adverts), card_(system) {}

void Ad_Manager_Cntr::ReadyAd_Screen() {
  const Settings& build = services().settings;
  if (!build.free_edition) return;
  adverts_.Initialize(build.advert_account_id);
  interstitial = adverts_.NewInterstitial();
  interstitial->Load({build.interstitial_unit_id, build.advert_test_device_id});
}

void Ad_Manager_Cntr::ShowAd_Screen() {
  // The pointer is tested before IsLoaded because it is null until ReadyAd_Screen has run in the
  // free edition. An advert that is still loading is kept for a later call.
  if (keys::Dungeon_Floor().Get(store()) < kFirstFloorWithAdverts || !interstitial || !interstitial->IsLoaded()) return;
  interstitial->Show(card_);
  ReadyAd_Screen();
}

void Ad_Manager_Cntr::ReadyAd_Reward() {
  const Settings& build = services().settings;
  if (build.free_edition) rewardAd = &CreateAndLoadRewardedAd(build.rewarded_unit_id);
}

Advert& Ad_Manager_Cntr::CreateAndLoadRewardedAd(const std::string& adUnitId) {
  Advert& advert = adverts_.rewarded();
  // The handlers go on before Load, so that the events of this load find them in place.
  advert.AddHandlers(*this,
                     {.loaded = [] { HandleRewardedAdLoaded(); },
                      .failed_to_load = [](const std::string& message) { HandleRewardedAdFailedToLoad(message); },
                      .opening = [] { HandleRewardedAdOpening(); },
                      .rewarded = [this](const AdvertReward& reward) { HandleUserEarnedReward(reward); },
                      .closed = [] { HandleRewardedAdClosed(); }});
  advert.Load({adUnitId, services().settings.advert_test_device_id});
  return advert;
}

void Ad_Manager_Cntr::ShowAd_Reward() {
  if (rewardAd) rewardAd->Show(card_);
}

void Ad_Manager_Cntr::HandleRewardedAdLoaded() { LogInfo("HandleRewardedAdLoaded event received"); }

void Ad_Manager_Cntr::HandleRewardedAdFailedToLoad(const std::string& message) {
  LogInfo("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void Ad_Manager_Cntr::HandleRewardedAdOpening() { LogInfo("HandleRewardedAdOpening event received"); }

// No new advert is prepared.
void Ad_Manager_Cntr::HandleRewardedAdClosed() { LogInfo("HandleRewardedAdClosed event received"); }

void Ad_Manager_Cntr::HandleUserEarnedReward(const AdvertReward& reward) {
  if (RewardType == "Gold") {
    // Cleared before paying, so a second reward event adds nothing until RewardType is set again.
    RewardType.clear();
    keys::Gold().Add(store(), kRewardGold);
    // The offer may not be in the scene; the gold has been added by then either way.
    if (Node* offer = scene().Find("CanvasResult/DungeonResultWindow/GetItem/Reward_Gold")) offer->Hide();
  }
  // The advert's own amount and type are only logged; the gold paid is kRewardGold.
  LogInfo(Format("HandleRewardedAdRewarded event received for {0} {1}", reward.amount, reward.type));
}

}  // namespace tormalune
