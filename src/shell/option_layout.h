#pragma once

#include <array>
#include <string_view>

#include "content/lang_manager.h"
#include "shell/ui/kit.h"

namespace tormalune {

/// Where the option window stands. The windows that open over it take the same place and size, so that nothing of it
/// shows beside them.
inline constexpr Vec2 kOptionWindowAt{0, -12};
inline constexpr Vec2 kOptionWindowSize{1120, 590};

/// The option screen: the settings on the left, and on the right the buttons that its owner adds.
struct OptionLayout {
  OptionLayout(Scene& scene, Action on_close, Action on_close_languages);

  /// Fills the right column two to a row.
  ui::PushButton& AddAction(std::string name, std::string_view key, ui::ButtonStyle style, Action on_tap);
  /// Once all are added: a few, as in a run, take a row each, spread over the column so as to leave no hole in it.
  void SpreadActions() const;

  ui::Window& window;
  Slider* music;
  Slider* effects;
  Slider* zoom;  ///< From 0, the widest view, to 1.
  ui::TabRow* key_mode;
  ui::TabRow* safe_mode;
  Text* safe_mode_hint;
  Text* id;
  ui::PushButton* copy_id;
  ui::PushButton* glossary;
  ui::PushButton* language;
  ui::PushButton* give_up;
  Node* actions;

  ui::Window& languages;
  std::array<ui::PushButton*, kGameLanguages.size()> language_buttons;
};

}  // namespace tormalune
