#pragma once

#include <string_view>

#include "content/artifact_code.h"
#include "content/vocabulary.h"

namespace tormalune {

class Store;

/// Answers whether the run holds an artifact: `held(ArtifactCode::Bomb)`.
class HeldArtifacts {
 public:
  explicit HeldArtifacts(const Store& store) : store_(store) {}

  /// Asked without a side, an artifact works on whomever the rule is about. Enemies hold none of their own.
  bool operator()(ArtifactCode code, Side side = Side::Player) const;
  /// For the few artifacts that have a rule but no place in the book or in a pool.
  bool Unlisted(std::string_view code) const;

 private:
  const Store& store_;
};

}  // namespace tormalune
