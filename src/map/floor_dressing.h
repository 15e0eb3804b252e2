#pragma once

namespace tormalune {

class Random;
struct MapScreenLayout;

/// Rolls everything about a floor that is only scenery: its stones, and its wall, ground and floor decorations.
void DressFloor(const MapScreenLayout& layout, Random& decor_random);

}  // namespace tormalune
