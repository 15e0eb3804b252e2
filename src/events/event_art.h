#pragma once

namespace tormalune {

class Assets;

/// Adds the recipes of the pictures of those whom the party meets.
void AddEventArt(Assets& assets);

}  // namespace tormalune
