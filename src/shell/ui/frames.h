#pragma once

#include <string>
#include <string_view>

#include "shell/ui/controls.h"

namespace tormalune::ui {

/// The bar along the top of the window. Its children stand at y 0; anchor them with kLeft or kRight.
Image& AddTopBar(Node& parent, std::string name);

struct ScreenSpec {
  std::string_view key;  ///< Of the title.
  Action on_back;        ///< For "Btn_Close". Without one it hides the screen.
};

/// Holds a part where it stands when a tall window spreads its screen. A frame still grows, and its parts keep their
/// places against its top edge, such as rows of text drawn on stripes of their own; any other part keeps its place
/// about its parent's middle and its own parts with it, such as a picture and its caption, or a card over its shade.
class KeepsLayout : public Behaviour {
 public:
  using Behaviour::Behaviour;
};

/// Lets a part that holds a picture, such as a well or the mask that crops an illustration, grow with a tall window's
/// screen as a frame does.
class GrowsAsFrame : public Behaviour {
 public:
  using Behaviour::Behaviour;
};

/// A whole screen: a dark wall that blocks taps, and a top bar with a back button and a title. It starts hidden and
/// slides in when shown. Add the panels to the screen itself, within x -628..628 and y -348..288.
class ScreenFrame : public Node {
 public:
  ScreenFrame(Scene& scene, std::string name, const ScreenSpec& spec);

  Image& top_bar() const { return *top_bar_; }
  Text& title() const { return *title_; }
  PushButton& back() const { return *back_; }

  /// Spreads the panels over the height of a window taller than 16:9. Showing the screen does it; a screen that moves
  /// its panels while it is shown does it again.
  void FillHeight();

 protected:
  void OnShownChanged(bool shown) override;

 private:
  Image* wall_;
  Image* top_bar_;
  Text* title_;
  PushButton* back_;
};
ScreenFrame& AddScreen(Node& parent, std::string name, const ScreenSpec& spec);

struct WindowSpec {
  Vec2 at;
  Vec2 size;
  std::string_view key;  ///< Of the title.
  Action on_close;       ///< Adds the red "Btn_Close" at the top right corner.
};

/// A framed panel over a shade that blocks all below it. It starts hidden and pops in when shown. Its contents
/// are its own children; a title takes its top 36 pixels.
class Window : public Image {
 public:
  Window(Scene& scene, std::string name, const WindowSpec& spec);

  Node& shade() const { return shade_; }
  Image& panel() { return *this; }
  /// An empty title hides its ribbon.
  void SetTitle(std::string_view title);
  /// Keeps the title and the close button on the panel's top edge.
  void Resize(Vec2 panel_size);

 protected:
  void OnShownChanged(bool shown) override;

 private:
  Node& shade_;
  Image& frame_;
  Image& ribbon_;
  Text& title_;
  PushButton* close_ = nullptr;
};
Window& AddWindow(Node& parent, std::string name, const WindowSpec& spec);

}  // namespace tormalune::ui
