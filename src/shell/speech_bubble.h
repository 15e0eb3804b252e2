#pragma once

#include <string>
#include <string_view>

#include "platform/node.h"

namespace tormalune {

/// The point from which a figure speaks: add it above the head, in the world or on the canvas. The bubble itself is
/// drawn over the screens at its own size, never mirrored, and kept inside the window. A new remark closes the older
/// ones that its balloon would cover.
class SpeechBubble : public Node {
 public:
  SpeechBubble(Scene& scene, std::string name);

  /// Types the text out, a letter every 0.05 s, and shows it until Say_End.
  void Say(std::string_view text);
  /// The same, ending by itself after `seconds`.
  void Say(std::string_view text, float seconds);
  void Say_End();

  bool IsSpeaking() const { return !said_.empty(); }
  /// The whole text, typed or not; empty while it is silent.
  const std::string& said() const { return said_; }

 private:
  void OnShownChanged(bool shown) override;
  void CloseRemarksUnder(const Rect& area);

  std::string said_;
  Ref<Node> balloon_;
};

}  // namespace tormalune
