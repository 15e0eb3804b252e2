#pragma once

namespace tormalune {

class Assets;

/// The icons of classes, skills and artifacts.
void AddContentArt(Assets& assets);

}  // namespace tormalune
