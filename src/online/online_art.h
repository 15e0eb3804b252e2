/*
 * Declares the call that adds the online icons to the assets.
 */
#pragma once

namespace tormalune {

class Assets;

void AddOnlineArt(Assets& assets);

}  // namespace tormalune
