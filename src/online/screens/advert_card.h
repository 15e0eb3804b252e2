#pragma once

#include "platform/actor.h"
#include "platform/cloud/adverts.h"

namespace tormalune {

class System_Manager_Cntr;

namespace ui {
class ProgressBar;
}

/// The full-screen card that stands for an advert. It covers everything, and can be closed at any time.
class AdvertCard : public Actor, public AdvertDisplay {
 public:
  /// How long a rewarded advert lasts.
  static constexpr float kWatchSeconds = 5;

  explicit AdvertCard(System_Manager_Cntr& system);

  void Present(Action watched, Action closed) override;

 private:
  void Build();
  void Close();

  System_Manager_Cntr& system_;
  Node* screen_ = nullptr;
  ui::ProgressBar* progress_ = nullptr;
  Action closed_;
};

}  // namespace tormalune
