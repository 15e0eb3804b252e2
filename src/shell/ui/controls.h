#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/ui/basics.h"

namespace tormalune::ui {

enum class ButtonStyle {
  Primary,  ///< Gold: the main action of a screen.
  Action,   ///< Blue.
  Danger,   ///< Red.
  Add,      ///< Green.
  Neutral,  ///< Plum.
};

struct ButtonSpec {
  Vec2 at;
  Vec2 size{180, 58};
  ButtonStyle style = ButtonStyle::Neutral;
  std::string_view key;
  std::string_view text;
  std::string_view icon;  ///< Before the label; alone, in the middle.
  float font_size = 22;
  Vec2 anchor;
  Action on_tap;
};

/// The game's push button. It turns grey while it is not interactable. Its label is the child "Txt".
class PushButton : public Button {
 public:
  PushButton(Scene& scene, std::string name, const ButtonSpec& spec);

  void SetStyle(ButtonStyle style);
  void SetLabel(std::string_view text);
  void SetIcon(std::string_view sprite);
  /// Shows a price after the label, in plain digits as every count of the game; an empty `currency` picture takes it
  /// away.
  void SetPrice(std::string_view currency, long long amount);
  void SetSelected(bool selected);
  void SetInteractable(bool interactable) override;

  Text& label() const { return label_; }
  Image& icon() const { return icon_; }

 private:
  void Paint();
  void Arrange();

  ButtonStyle style_;
  Image& icon_;
  Text& label_;
  Image* currency_ = nullptr;
  Text* price_ = nullptr;
  Image* ring_ = nullptr;
};
PushButton& AddButton(Node& parent, std::string name, const ButtonSpec& spec);

struct Tab {
  std::string name;  ///< Of its button.
  std::string key;
  std::string_view icon;
};
struct TabsSpec {
  Vec2 at;
  Vec2 size;  ///< Of the whole row.
  std::vector<Tab> tabs;
  float font_size = 20;
  std::function<void(int)> on_select;
};

/// A row of buttons of which one is lit, at first the first.
class TabRow : public Node {
 public:
  TabRow(Scene& scene, std::string name, const TabsSpec& spec);

  std::function<void(int)> on_select;  ///< Called for the player's taps only, with the index from 0.

  int selected() const { return selected_; }
  void Select(int index);
  PushButton& button(int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<PushButton*> buttons_;
  int selected_ = 0;
};
TabRow& AddTabs(Node& parent, std::string name, const TabsSpec& spec);

struct PagerSpec {
  Vec2 at;
  float width = 250;
  std::function<void(int)> on_turn;
};

/// "Btn_Prev", "Txt_Page" and "Btn_Next". The owner keeps the page number, and decides whether it wraps.
class Pager : public Node {
 public:
  Pager(Scene& scene, std::string name, const PagerSpec& spec);

  std::function<void(int)> on_turn;  ///< Gets -1 or +1.

  void SetPage(int page, int page_count);
  PushButton& prev() const { return prev_; }
  PushButton& next() const { return next_; }

 private:
  Text& label_;
  PushButton& prev_;
  PushButton& next_;
};
Pager& AddPager(Node& parent, std::string name, const PagerSpec& spec);

struct SliderSpec {
  Vec2 at;
  float width = 300;
  float min = 0;
  float max = 1;
  float value = 0;
  std::function<void(float)> on_change;
};
Slider& AddSlider(Node& parent, std::string name, const SliderSpec& spec);

}  // namespace tormalune::ui
