/*
 * Steers the view through three separate things: a target node that the camera follows, the
 * camera's own size, and its rig for shakes. CameraAction maps each kind of action to one of these
 * movements. A short zoom tweens target and size together and restores the smooth following when
 * it is done. ResetCameraSize_YN keeps repeated requests to zoom out from restarting one another.
 */
#include "battle/view/camera_cntr.h"

#include "core/keys.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/tween.h"

namespace tormalune {
namespace {

constexpr float kZoomIn = 0.5f;
constexpr float kFollowSmoothness = 0.15f;
constexpr float kPanBackSeconds = 1;

}  // namespace

Camera_Cntr::Camera_Cntr(Scene& scene)
    : Actor(scene), camera_(scene.camera()), TargetOfCamera(scene.world().Add("TargetOfCamera")) {
  camera_.target = TargetOfCamera;
  camera_.follow_smoothness = kFollowSmoothness;
  camera_.orthographic_size = NormalSize();
}

// Read from the store each time, so a changed setting takes effect with the next zoom.
float Camera_Cntr::NormalSize() const { return keys::ZoomVolume().Get(store()); }

void Camera_Cntr::CameraAction(CameraActionType type, CameraZoom zoom) {
  switch (type) {
    case CameraActionType::ShortZoomIn: return ShortZoom(true, false, zoom);
    case CameraActionType::ShortZoomOut: return ShortZoom(false, true, zoom);
    case CameraActionType::ShortZoomInOut: return ShortZoom(true, true, zoom);
    case CameraActionType::BeforeBattle: return TargetMove(0, kPanBackSeconds);
    case CameraActionType::GreatSword: return Shake(0.1f, 0.3f, 10);
    case CameraActionType::Uzi: return Shake(0.02f, 0.1f, 10);
    case CameraActionType::Launcher: return Shake(0.2f, 0.6f, 20);
  }
}

void Camera_Cntr::TargetMove(float PositionX, float Duration) {
  tween::Kill(TargetOfCamera);
  if (Duration > 0) {
    tween::MoveTo(TargetOfCamera, {PositionX, 0}, Duration);
  } else {
    // Moves the camera along with its target; otherwise it would glide there instead of jumping.
    TargetOfCamera.position = camera_.position = {PositionX, 0};
  }
}

void Camera_Cntr::ResetCameraSize() {
  // Sets the flag and leaves if it was already set. The zoom out started below doesn't clear it
  // until its pan completes, so a second call in the meantime can't restart it.
  if (std::exchange(ResetCameraSize_YN, true)) return;
  tween::Kill(camera_);
  if (camera_.orthographic_size != NormalSize()) CameraAction(CameraActionType::ShortZoomOut);
}

void Camera_Cntr::ShortZoom(bool zoom_in, bool zoom_out, CameraZoom zoom) {
  tween::Kill(TargetOfCamera);
  tween::Kill(camera_);
  // The tweens bring their own easing, and smoothing on top would make the view lag behind them.
  camera_.follow_smoothness = 0;
  Tween pan = tween::Sequence(TargetOfCamera);
  Tween size = tween::Sequence(camera_);
  if (zoom_in) {
    // However soon the skill ends, there is a zoom to undo from now on.
    ResetCameraSize_YN = false;
    pan.Append(tween::MoveX(TargetOfCamera, zoom.PositionX, zoom.Duration).SetEase(Ease::OutExpo));
    // A smaller size shows less of the scene: a normal size of 5 shrinks to 4.5.
    size.Append(tween::ZoomTo(camera_, NormalSize() - kZoomIn, zoom.Duration).SetEase(Ease::OutExpo));
  }
  // Appended after the zoom in, if there was one, so doing both takes twice the duration: 0.2
  // seconds by default. Alone, it starts from wherever the view is.
  if (zoom_out) {
    pan.Append(tween::MoveX(TargetOfCamera, 0, zoom.Duration).SetEase(Ease::InExpo));
    size.Append(tween::ZoomTo(camera_, NormalSize(), zoom.Duration).SetEase(Ease::InExpo));
  }
  // Pan and size have steps of equal length, so the end of one serves for both.
  pan.OnComplete([this] { CallbackShortZoom(); });
}

void Camera_Cntr::CallbackShortZoom() {
  camera_.follow_smoothness = kFollowSmoothness;
  ResetCameraSize_YN = false;
}

void Camera_Cntr::Shake(float seconds, float strength, int vibrato) {
  // A shake that is cut short would leave the rig off centre.
  tween::Kill(camera_.rig());
  camera_.rig().position = {};
  tween::Shake(camera_.rig(), {strength, strength}, seconds, vibrato);
}

}  // namespace tormalune
