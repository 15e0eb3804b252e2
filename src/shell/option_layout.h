#pragma once

#include <array>
#include <string_view>

#include "shell/ui/kit.h"

namespace tormalune {

struct LanguageChoice {
  std::string_view code;
  std::string_view name;  ///< In its own language, so that anybody can find theirs.
};

inline constexpr std::array<LanguageChoice, 7> kLanguageChoices = {{
    {"EN", "English"},
    {"KO", "한국어"},
    {"JP", "日本語"},
    {"CH1", "简体中文"},
    {"CH2", "繁體中文"},
    {"RU", "Русский"},
    {"VI", "Tiếng Việt"},
}};

/// The option screen: the settings on the left, and on the right the buttons that its owner adds.
struct OptionLayout {
  OptionLayout(Scene& scene, Action on_close, Action on_close_languages);

  /// Fills the right column two to a row.
  ui::PushButton& AddAction(std::string name, std::string_view key, ui::ButtonStyle style, Action on_tap);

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
  std::array<ui::PushButton*, kLanguageChoices.size()> language_buttons;
};

}  // namespace tormalune
