/*
 * Turns loading and showing an advert into events for its listeners. A load is answered after a
 * delay on the game clock, and a loaded advert goes to the display, whose callbacks raise the
 * remaining events.
 */
#include "platform/cloud/adverts.h"

namespace tormalune {
namespace {

constexpr std::string_view kLoad = "Load";

}  // namespace

template <typename Handler, typename... Arguments>
void Advert::Raise(Handler AdvertHandlers::*event, const Arguments&... arguments) {
  // A copy, since a handler may add others.
  for (const Listener& listener : std::vector(listeners_)) {
    // The flag is read just before each call, as an earlier handler may have ended this owner.
    if (*listener.alive && listener.handlers.*event) (listener.handlers.*event)(arguments...);
  }
}

void Advert::AddHandlers(const Referable& owner, AdvertHandlers handlers) {
  std::erase_if(listeners_, [](const Listener& listener) { return !*listener.alive; });
  listeners_.push_back({owner.LifeFlag(), std::move(handlers)});
}

void Advert::Load(const AdvertRequest& request) {
  service_.requests_.push_back(request);
  loaded_ = false;
  // A load still pending is dropped, so only the latest request is answered.
  Stop(kLoad);
  After(kLoad, AdvertService::kLoadSeconds + service_.disturbance.delay_seconds,
        [this, fail = service_.disturbance.fail] {
          if (fail) return Raise(&AdvertHandlers::failed_to_load, std::string("no advert is available"));
          loaded_ = true;
          Raise(&AdvertHandlers::loaded);
        });
}

void Advert::Show(AdvertDisplay& display) {
  // Cleared before a handler runs, so a Load made from `opening` is not undone here, and a second
  // Show does nothing.
  if (!std::exchange(loaded_, false)) return;
  Raise(&AdvertHandlers::opening);
  Action watched;
  if (kind_ == Kind::Rewarded) {
    watched = WhileAlive(*this, [this] { Raise(&AdvertHandlers::rewarded, AdvertReward{"Reward", 1}); });
  }
  display.Present(std::move(watched), WhileAlive(*this, [this] { Raise(&AdvertHandlers::closed); }));
}

std::unique_ptr<Advert> AdvertService::NewInterstitial() {
  return std::make_unique<Advert>(clock_, *this, Advert::Kind::Interstitial);
}

}  // namespace tormalune
