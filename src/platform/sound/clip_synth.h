#pragma once

#include <vector>

namespace tormalune {

struct ClipRecipe;

/// No synthesised sample is larger than this, which leaves room for sounds that overlap.
inline constexpr float kClipPeakLimit = 0.7f;

/// The mono samples of a recipe at kSampleRate: always the same ones, and ClipRecipe::Length() long.
std::vector<float> SynthesiseClip(const ClipRecipe& recipe);

}  // namespace tormalune
