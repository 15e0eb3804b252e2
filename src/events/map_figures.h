#pragma once

#include "map/cell_detail.h"

namespace tormalune {

class Node;

// Each adds one child to the holder of a cell, named after its code.

/// What happens on the spot shows as itself; ambushes and all that opens the event screen, as the same stranger.
void AddEventFigure(Node& holder, MapEventCode code);
void AddBoxFigure(Node& holder, const BoxDetail& box);

}  // namespace tormalune
