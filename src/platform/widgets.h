#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/image.h"
#include "platform/text.h"

namespace tormalune {

/// An image that answers taps inside its box; without a picture it is an invisible tap area.
class Button : public Image {
 public:
  Button(Scene& scene, std::string name, std::string_view sprite = {});

  Action on_tap;
  /// Whether it sinks under the finger. Switch it off for backdrops and large areas.
  bool shows_press = true;

  bool interactable() const { return interactable_; }
  /// A button that is not interactable still blocks what lies behind it.
  virtual void SetInteractable(bool interactable) { interactable_ = interactable; }

  bool IsTappable() const override { return interactable_; }
  void OnPress(Vec2 point) override;
  void OnRelease(bool tapped) override;

 private:
  bool interactable_ = true;
};

/// A horizontal value that the finger drags along the node's box. It draws nothing itself: it fills the image
/// and moves the handle that it is given, both its children.
class Slider : public Node {
 public:
  Slider(Scene& scene, std::string name, float min = 0, float max = 1);

  std::function<void(float)> on_change;  ///< Called for the player's changes only.

  void SetParts(Image* filled, Node* handle);
  float value() const { return value_; }
  void SetValue(float value);

  bool IsTappable() const override { return true; }
  bool TakesDrags() const override { return true; }
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point, Vec2 moved) override;

 private:
  float min_;
  float max_;
  float value_;
  Ref<Image> filled_;
  Ref<Node> handle_;
};

/// A window onto a larger content node, dragged by the finger or rolled by the mouse wheel.
/// The content's pivot is its top left corner, so its children have x from 0 rightwards and y from 0 down (negative).
/// Set the content's size to what it holds; it scrolls on each axis on which that exceeds the area's own size.
class ScrollArea : public Node {
 public:
  ScrollArea(Scene& scene, std::string name, Vec2 view_size);

  Node& content() const { return content_; }
  /// How far the view has moved rightwards and down.
  Vec2 offset() const { return offset_; }
  void ScrollTo(Vec2 offset);
  /// Scrolls just far enough to show a descendant of the content.
  void Reveal(const Node& node);

  bool TakesDrags() const override { return true; }
  void OnDrag(Vec2 point, Vec2 moved) override;
  void OnRelease(bool tapped) override;
  void Draw(Painter& painter) const override;

 private:
  Vec2 MaxOffset() const;
  Routine Glide();

  Node& content_;
  Vec2 offset_;
  Vec2 velocity_;
  double last_drag_ = 0;
};

/// One line that the player types into. It takes the keyboard when tapped or focused, and gives it up when hidden.
class TextField : public Button {
 public:
  TextField(Scene& scene, std::string name, std::string_view sprite, const TextStyle& style);

  int max_length = 0;                     ///< In characters; 0 sets no limit.
  std::function<bool(char32_t)> accepts;  ///< Control characters are always dropped.
  Action on_submit;                       ///< The enter key.
  Action on_change;                       ///< After every change of the text.

  /// Whether the limit cut the text last set or typed.
  bool was_cut() const { return was_cut_; }
  const std::string& text() const { return text_; }
  /// Sets what the filter and the length limit leave of `text`.
  void SetText(std::string_view text);
  void Focus();

  void Insert(std::string_view typed);
  void Backspace();
  /// Shows what an input method is still composing.
  void SetComposition(std::string_view composition);

 private:
  void OnShownChanged(bool shown) override;
  void Refresh();

  Text& label_;
  Node& caret_;
  std::string text_;
  std::string composition_;
  bool was_cut_ = false;
};

}  // namespace tormalune
