/*
 * Gives the stage's helper classes short access to the shell, the store and the party, looked up
 * through the shared stage reference on every call, so that no copy can go stale.
 */
#include "stage/stage_concern.h"

#include "core/artifact_checks.h"
#include "core/keys.h"
#include "stage/stage_manager.h"

namespace tormalune {

// The stage's scene must be available already when a concern is constructed.
StageConcern::StageConcern(Stage_Manager_Cntr& stage) : Actor(stage.scene()), stage_(stage) {}

System_Manager_Cntr& StageConcern::system() const { return stage_.shell.system; }

const Lang_Manager_Cntr& StageConcern::lang() const { return stage_.shell.lang; }

std::string StageConcern::getText(std::string_view key) const { return lang().getText(key); }

void StageConcern::PlaySound(std::string_view clip) const { stage_.shell.sound.CallClipByName(clip); }

int StageConcern::Floor() const { return keys::Dungeon_Floor().Get(store()); }

bool StageConcern::Holds(ArtifactCode code) const { return Common::CheckArtifactHave(store(), code); }

std::vector<Unit_Cntr*> StageConcern::Party() const { return stage_.battle.party().Units(); }

}  // namespace tormalune
