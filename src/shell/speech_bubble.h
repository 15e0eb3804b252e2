#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace tormalune {

/// The point from which a figure speaks: add it above the head, in the world or on the canvas. The bubble itself is
/// drawn over the screens at its own size, never mirrored, and kept inside the window. It hangs lower where it would
/// cover an area that it must keep clear of. A new remark closes the older ones that its balloon would cover.
class SpeechBubble : public Node {
 public:
  SpeechBubble(Scene& scene, std::string name);

  /// Types the text out, a letter every 0.05 s, and shows it until Say_End.
  void Say(std::string_view text);
  /// The same, ending by itself after `seconds`.
  void Say(std::string_view text, float seconds);
  void Say_End();
  /// Areas that the balloon leaves uncovered while they are shown, such as the bars over the figures around it.
  void KeepClearOf(std::vector<Ref<Node>> areas) { clear_of_ = std::move(areas); }

  bool IsSpeaking() const { return !said_.empty(); }
  /// The whole text, typed or not; empty while it is silent.
  const std::string& said() const { return said_; }

 private:
  void OnShownChanged(bool shown) override;
  void CloseRemarksUnder(const Rect& area);

  std::string said_;
  Ref<Node> balloon_;
  std::vector<Ref<Node>> clear_of_;
};

}  // namespace tormalune
