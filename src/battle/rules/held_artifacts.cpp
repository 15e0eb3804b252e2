/*
 * Looks up held artifacts in the store, through the artifact check or, for unlisted ones, a flag
 * named like `Artifact_PoisonPendant_YN`.
 */
#include "battle/rules/held_artifacts.h"

#include "core/artifact_checks.h"
#include "core/store_key.h"

namespace tormalune {

bool HeldArtifacts::operator()(ArtifactCode code, Side side) const {
  return code != ArtifactCode::None && Common::CheckArtifactHave(store_, code, side);
}

bool HeldArtifacts::Unlisted(std::string_view code) const {
  return FlagKey("Artifact_" + std::string(code) + "_YN").Get(store_);
}

}  // namespace tormalune
