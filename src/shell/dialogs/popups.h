#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dialogs/requests.h"
#include "shell/tips.h"
#include "shell/ui/kit.h"

/// How the system's popups look. What they do is System_Manager_Cntr's business.
namespace tormalune {

using AnswerHandler = std::function<void(bool yes)>;

/// A text, under a picture if it has one, in a window that grows to hold it.
class DialogWindow : public ui::Window {
 public:
  /// With `on_answer` it ends in yes and no buttons, and otherwise in a hint to tap.
  DialogWindow(Scene& scene, std::string name, AnswerHandler on_answer = {});

  void Open(std::string_view message, bool twinkle, Price price = {});
  void Open(const PictureDialog& dialog);
  void ShowTapHint(bool shown) { footer_.front()->SetVisible(shown); }

 private:
  void Arrange(std::string_view message, bool twinkle);
  void ShowPrice(Price price);

  Node& showpiece_;
  Image* picture_ = nullptr;
  ui::TierStar* star_ = nullptr;
  Text& message_;
  std::vector<Node*> footer_;
  ui::PushButton* yes_ = nullptr;
  float footer_height_;
};

/// A headline on a dark band across the window. It blocks nothing.
class TitleBand : public Node {
 public:
  TitleBand(Scene& scene, std::string name);

  void Open(std::string_view title, std::string_view message, bool tap_hint);

 private:
  Image& band_;
  Image& top_rule_;
  Image& bottom_rule_;
  Text& title_;
  Text& message_;
  Text& hint_;
};

class InputWindow : public ui::Window {
 public:
  InputWindow(Scene& scene, std::string name, const AnswerHandler& on_answer);

  /// Set the field up first. A name counts its letters against the limit; a word to confirm with does not.
  void Open(std::string_view prompt, bool counts_letters);
  TextField& field() const { return field_; }

 private:
  /// The count of letters against the limit, or, once the limit has cut a text, that it did.
  /// `edited` when the player typed: a letter that the full field refused is then answered.
  void ShowLength(bool edited);

  Text& prompt_;
  TextField& field_;
  Text& length_;
  bool counts_letters_ = false;
  /// What the field opened with, and whether the limit cut it: confirmed untouched, it is kept whole.
  std::string opened_with_;
  bool opened_cut_ = false;
};

class TipWindow : public ui::Window {
 public:
  TipWindow(Scene& scene, std::string name, Action on_close);

  void Open(TipTopic topic, const TipPage& page);

 private:
  Image* picture_;
  Text* message_;
  Text* number_;
};

/// Explains the status effects.
class GlossaryWindow : public ui::Window {
 public:
  GlossaryWindow(Scene& scene, std::string name);
};

/// Two levels of a skill, side by side.
class ComparisonWindow : public ui::Window {
 public:
  ComparisonWindow(Scene& scene, std::string name);

  void Open(std::string_view title, const ComparisonColumn& left, const ComparisonColumn& right,
            std::string_view sprite);

 private:
  struct Column {
    Image* well;
    Image* rule;
    Text* title;
    Text* description;
  };

  Column AddColumn(std::string name, float x);
  /// Makes the wells as tall as the longer of the two texts needs.
  void Arrange();

  Column left_;
  Column right_;
  Image& picture_;
  Image& arrow_;
};

}  // namespace tormalune
