#pragma once

#include <string>

#include "platform/image.h"

namespace tormalune {

/// The veil over the whole window. It keeps real time, for a tutorial page may stop the clock while it lifts.
class ScreenFade : public ColorFill {
 public:
  ScreenFade(Scene& scene, std::string name);

  /// From clear to opaque. It swallows taps until it is lifted.
  void Lower(Color veil, float seconds);
  /// From opaque to clear.
  void Lift(Color veil, float seconds);
  bool IsLowered() const { return blocks_taps; }

 private:
  void Begin(Color veil, bool lowering);
};

}  // namespace tormalune
