#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/cloud_link.h"

namespace tormalune {

struct AdvertRequest {
  std::string unit_id;
  std::string test_device_id;
};

struct AdvertReward {
  std::string type;
  double amount = 0;
};

/// The five events of an advert, raised on the main thread. Any may be left empty.
struct AdvertHandlers {
  Action loaded;
  std::function<void(const std::string& message)> failed_to_load;
  Action opening;
  std::function<void(const AdvertReward&)> rewarded;
  Action closed;
};

/// Puts an advert on the screen.
class AdvertDisplay {
 public:
  virtual ~AdvertDisplay() = default;

  /// Calls `watched`, if there is one, when the advert has been seen to its end, and `closed` when it goes.
  virtual void Present(Action watched, Action closed) = 0;
};

class AdvertService;

/// One full-screen advert: loaded, then shown once.
class Advert : private TaskOwner {
 public:
  enum class Kind { Interstitial, Rewarded };

  Advert(Clock& clock, AdvertService& service, Kind kind) : TaskOwner(clock), service_(service), kind_(kind) {}

  /// The handlers are heard, after all that were added before, for as long as their owner lives.
  void AddHandlers(const Referable& owner, AdvertHandlers handlers);
  void Load(const AdvertRequest& request);
  bool IsLoaded() const { return loaded_; }
  /// Does nothing unless it is loaded.
  void Show(AdvertDisplay& display);

 private:
  struct Listener {
    std::shared_ptr<const bool> alive;
    AdvertHandlers handlers;
  };

  template <typename Handler, typename... Arguments>
  void Raise(Handler AdvertHandlers::*event, const Arguments&... arguments);

  AdvertService& service_;
  Kind kind_;
  bool loaded_ = false;
  std::vector<Listener> listeners_;
};

/// The source of adverts. It has no network behind it: every request is filled with the game's own card.
class AdvertService {
 public:
  static constexpr float kLoadSeconds = 0.5f;

  explicit AdvertService(Clock& clock) : clock_(clock), rewarded_(clock, *this, Advert::Kind::Rewarded) {}

  /// What a test does to every later load.
  CloudDisturbance disturbance;

  void Initialize(std::string account_id) { account_id_ = std::move(account_id); }
  bool IsInitialized() const { return account_id_.has_value(); }
  std::unique_ptr<Advert> NewInterstitial();
  /// The one rewarded advert, which all callers share.
  Advert& rewarded() { return rewarded_; }
  const std::vector<AdvertRequest>& requests() const { return requests_; }

 private:
  friend class Advert;

  Clock& clock_;
  std::optional<std::string> account_id_;
  std::vector<AdvertRequest> requests_;
  Advert rewarded_;
};

}  // namespace tormalune
