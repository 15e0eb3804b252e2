#pragma once

#include "platform/actor.h"

namespace tormalune {

class Camera;

enum class CameraActionType { ShortZoomIn, ShortZoomOut, ShortZoomInOut, BeforeBattle, GreatSword, Uzi, Launcher };

/// Where a short zoom pans to, and in how many seconds.
struct CameraZoom {
  float PositionX = 0;
  float Duration = 0.1f;
};

/// Pans, zooms and shakes the view of the battle.
class Camera_Cntr : public Actor {
 public:
  explicit Camera_Cntr(Scene& scene);

  void CameraAction(CameraActionType type, CameraZoom zoom = {});
  void TargetMove(float PositionX, float Duration);
  /// Zooms back out after a skill. Further calls do nothing until a short zoom has ended.
  void ResetCameraSize();

 private:
  float NormalSize() const;
  void ShortZoom(bool zoom_in, bool zoom_out, CameraZoom zoom);
  void CallbackShortZoom();
  void Shake(float seconds, float strength, int vibrato);

  Camera& camera_;
  Node& TargetOfCamera;
  bool ResetCameraSize_YN = false;
};

}  // namespace tormalune
