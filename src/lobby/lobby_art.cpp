#include "lobby/lobby_art.h"

#include "platform/assets.h"

namespace tormalune {
namespace {

constexpr IconRow kMarks[] = {
    {"Attack", "icon:broadsword", kWhite, Color::Hex(0x8FA2C8)},
    {"Defence", "icon:checked-shield", Color::Hex(0xC4F3FF), Color::Hex(0x3A92F0)},
    {"Experience", "icon:upgrade", Color::Hex(0xFFF3B0), Color::Hex(0xF59A23)},
};

}  // namespace

void AddLobbyArt(Assets& assets) { assets.AddIcons("Sprite/Lobby/Mark/", kMarks); }

}  // namespace tormalune
