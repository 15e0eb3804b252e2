#pragma once

namespace tormalune {

class Image;
class Node;
class Text;
struct Fighter;

/// The ring that fills towards the next action point, with the number of points.
struct ActionPointGauge {
  Node* root = nullptr;
  Image* backing = nullptr;
  Image* ring = nullptr;
  Image* bolt = nullptr;
  Text* value = nullptr;

  /// The ring is centred on the root, and the value starts on its right.
  static ActionPointGauge Build(Node& parent, float diameter, float text_size);
  /// At the cap the bolt blinks on red.
  void Show(const Fighter& unit) const;
};

}  // namespace tormalune
