#pragma once

#include "stage/stage_concern.h"
#include "stage/status_layout.h"

namespace tormalune {

/// How long an icon flashes. What it stands for is redrawn when the flash is over.
inline constexpr float kIconFlashSeconds = 0.4f;

/// The run's counters and artifacts at the top of the screen. In safe mode nothing flashes, and all is redrawn at once.
class StatusBars : public StageConcern {
 public:
  explicit StatusBars(Stage_Manager_Cntr& stage);

  void UpdateStageStatus();
  void UpdateArtifactStatus();
  /// Puts off every redraw of the artifact bar until then.
  void UpdateArtifactStatusIn(float seconds);

  /// These two add a signed amount, stopping at 0, and flash the icon.
  void DungeonCoinChange(int CoinCount);
  void KeyChange(BoxKeyType KeyType, int Count);

  void DungeonCoinTwinkle();
  void WalkTwinkle();
  void KeyTwinkle(BoxKeyType KeyType);
  /// Does nothing for an artifact that is not held.
  void ArtifactTwinkle(ArtifactCode ArtiCode);

  /// Slides the bars out of view, or back.
  void ScreenStatusUpOrDown(bool up);
  /// The view button pictures the view that it leads to.
  void SetViewIcon(bool map_is_shown);
  /// Asks for the target of an artifact; `None` takes the hint away.
  void ShowAimHint(ArtifactCode code);

 private:
  void BindTaps();
  void ClickStatusIcon(std::string title, std::string message, std::string_view sprite);
  void ClickKeyIcon(BoxKeyType key);
  void CounterTwinkle(const StatusCounter& counter, IconPulse pulse);
  bool InSafeMode() const;

  StatusLayout layout_;
  float rest_y_;
};

}  // namespace tormalune
