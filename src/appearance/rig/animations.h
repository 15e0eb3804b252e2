#pragma once

#include <vector>

#include "platform/skeleton_data.h"

namespace tormalune {

/// Every animation of a figure, for a rig whose bones and slots are in place.
std::vector<Animation> MakeFigureAnimations(const SkeletonData& data);

}  // namespace tormalune
