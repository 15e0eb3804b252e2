#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/data_manager.h"
#include "stage/box_keys.h"

namespace tormalune {

class Button;
class Image;
class Node;
class Scene;
class Text;
namespace ui {
class ProgressBar;
}

inline constexpr std::string_view kArtifactBagIcon = "Sprite/UI/Icon/Artifact";
inline constexpr std::string_view kPartyViewIcon = "Sprite/UI/Icon/Team";
inline constexpr std::string_view kMapViewIcon = "Sprite/UI/Icon/Map";

/// The scale at which an icon rests, and that to which it swells when it flashes.
struct IconPulse {
  float rest;
  float peak;
};
inline constexpr IconPulse kCoinPulse{0.7f, 1};
inline constexpr IconPulse kCounterPulse{0.6f, 0.9f};
inline constexpr IconPulse kArtifactPulse{0.8f, 1.5f};

struct StatusCounter {
  Button* button;
  Image* icon;
  Text* amount;
};

struct ArtifactBarSlot {
  Node* frame;
  Button* icon;
  Text* uses;
};

/// Says what to do while an artifact waits for its target.
struct AimHint {
  Node* plate;
  Image* icon;
};

/// The status bar of a run, and the artifact bar that hangs under it.
struct StatusLayout {
  Node* screen;
  StatusCounter coins;
  StatusCounter walk;
  ui::ProgressBar* walk_bar;
  std::array<StatusCounter, kEnumCount<BoxKeyType>> keys;
  StatusCounter bag;
  Button* view_button;
  Image* view_icon;
  Button* option_button;
  AimHint aim_hint;
  std::array<ArtifactBarSlot, Data_Manager_Cntr::Artifact_Max_Count> artifacts;
  /// One behind each wing of the artifact bar, so that its icons read as one strip on whatever the wall shows.
  std::vector<Image*> shelves;

  const StatusCounter& KeyCounter(BoxKeyType key) const { return keys.at(static_cast<std::size_t>(key) - 1); }
};

StatusLayout BuildStatusScreen(Scene& scene);
/// Fits the shelves to the first `held` slots of the artifact bar.
void FitArtifactShelves(const StatusLayout& layout, int held);

}  // namespace tormalune
