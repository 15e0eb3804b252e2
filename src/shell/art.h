#pragma once

namespace tormalune {

class Assets;

/// The icons of the tips, the glossary and the option screen.
void AddShellArt(Assets& assets);

}  // namespace tormalune
