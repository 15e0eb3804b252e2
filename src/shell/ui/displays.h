#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/format.h"
#include "shell/ui/basics.h"

namespace tormalune::ui {

enum class BarColor { Green, Red, Gold, Violet, Blue, Teal };

struct BarSpec {
  Vec2 at;
  Vec2 size{200, 24};
  BarColor color = BarColor::Green;
  bool trail = false;  ///< A loss leaves a pale trail that shrinks after it.
};

class ProgressBar : public Image {
 public:
  ProgressBar(Scene& scene, std::string name, const BarSpec& spec);

  /// From 0 to 1.
  void SetValue(float share);
  void SetValue(float value, float max) { SetValue(max > 0 ? value / max : 0); }
  float value() const { return filled_.fill; }
  void SetColor(BarColor bar_color);
  /// A text over the bar.
  void SetLabel(std::string_view text);
  Image& filled() const { return filled_; }

 private:
  Image* trail_;
  Image& filled_;
  Text* label_ = nullptr;
};
ProgressBar& AddBar(Node& parent, std::string name, const BarSpec& spec);

struct ItemFrameSpec {
  Vec2 at;
  float size = 78;
  Action on_tap;
};

/// A square picture in the frame of its grade; at first an empty socket. Inside another button, clear its
/// `blocks_taps` to let the taps through.
class ItemFrame : public Button {
 public:
  ItemFrame(Scene& scene, std::string name, const ItemFrameSpec& spec);

  /// `grade` runs from 1 to 5.
  void SetItem(std::string_view sprite, int grade);
  void SetEmpty();
  /// The small text at the bottom right: "+7", "x3".
  void SetCorner(std::string_view text);
  void SetSelected(bool selected);
  Image& picture() const { return picture_; }

 private:
  Image& picture_;
  Text& corner_;
  Image* ring_ = nullptr;
};
ItemFrame& AddItemFrame(Node& parent, std::string name, const ItemFrameSpec& spec);

struct StarsSpec {
  Vec2 at;
  float size = 28;  ///< Of one star.
};

/// A unit's five stars: silver up to grade 4, gold at 5, purple from 6 to 10.
class StarRow : public Node {
 public:
  StarRow(Scene& scene, std::string name, const StarsSpec& spec);

  void SetGrade(int grade);

 private:
  std::array<Image*, 5> stars_;
};
StarRow& AddStars(Node& parent, std::string name, const StarsSpec& spec);

/// A weapon's star tier, as one star and a number in the same three colours. Tier 0 shows nothing.
class TierStar : public Image {
 public:
  TierStar(Scene& scene, std::string name, const StarsSpec& spec);

  void SetTier(int tier);

 private:
  Text& number_;
};
TierStar& AddTierStar(Node& parent, std::string name, const StarsSpec& spec);

struct CounterSpec {
  Vec2 at;
  float width = 170;
  std::string_view icon;
  Vec2 anchor;
  Action on_plus;  ///< Adds the green button "Btn_Plus".
};

/// An amount in a pill, with its picture "Img" and its number "Txt" in plain digits.
class Counter : public Image {
 public:
  Counter(Scene& scene, std::string name, const CounterSpec& spec);

  void SetValue(long long value) { label_.SetText(NumberText(value)); }
  Image& icon() const { return icon_; }
  Text& label() const { return label_; }

 private:
  Image& icon_;
  Text& label_;
};
Counter& AddCounter(Node& parent, std::string name, const CounterSpec& spec);

struct RowSpec {
  Vec2 at;
  float width = 300;
  std::string_view key;
  std::string_view icon;
};
/// A dim caption with a rule that runs on to the right.
Node& AddSection(Node& parent, std::string name, const RowSpec& spec);
/// An optional icon and a dim label on the left; returns the value "Txt_Value" on the right.
Text& AddValueRow(Node& parent, std::string name, const RowSpec& spec);

}  // namespace tormalune::ui
