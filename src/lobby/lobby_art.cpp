/*
 * Registers the lobby's icon-made marks with the assets.
 */
#include "lobby/lobby_art.h"

#include "platform/assets.h"

namespace tormalune {
namespace {

// Each row gives a name, the icon it is made from and two colours; the names are registered under
// the folder passed in AddLobbyArt.
constexpr IconRow kMarks[] = {
    {"Experience", "icon:upgrade", Color::Hex(0xFFF3B0), Color::Hex(0xF59A23)},
    {"Parry", "icon:sword-clash", kWhite, Color::Hex(0x8FA2C8)},
    {"Rename", "icon:quill-ink", kWhite, Color::Hex(0xFFE9A8)},
    {"Hat", "icon:pointy-hat", kWhite, Color::Hex(0xFFE9A8)},
    {"Hair", "icon:woman-elf-face", kWhite, Color::Hex(0xFFE9A8)},
    {"Skin", "icon:cape-armor", kWhite, Color::Hex(0xFFE9A8)},
};

}  // namespace

void AddLobbyArt(Assets& assets) { assets.AddIcons("Sprite/Lobby/Mark/", kMarks); }

}  // namespace tormalune
