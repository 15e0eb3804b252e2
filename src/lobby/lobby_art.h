#pragma once

namespace tormalune {

class Assets;

/// The lobby's pictures that are made from icons.
void AddLobbyArt(Assets& assets);

}  // namespace tormalune
