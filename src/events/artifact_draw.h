#pragma once

#include <span>

#include "content/artifact_code.h"

namespace tormalune {

class Random;
class Store;

// The artifact pools, by their numbers.
inline constexpr int kCommonArtifactPool = 1;
inline constexpr int kRareArtifactPool = 2;
inline constexpr int kPreciousArtifactPool = 3;
inline constexpr int kCollectorsArtifactPool = 4;

/// An artifact of the pool that the run could use and that is not on offer already; `None` when 50 tries find none.
/// What is drawn counts as seen in the artifact book, whether or not it is ever taken.
ArtifactCode DrawNewArtifact(Store& store, Random& random, int pool_no, std::span<const ArtifactCode> on_offer);

/// An artifact of the bag that is not on offer already; `None` when 50 tries find none.
ArtifactCode DrawHeldArtifact(const Store& store, Random& random, std::span<const ArtifactCode> on_offer);

}  // namespace tormalune
