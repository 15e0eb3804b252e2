#pragma once

namespace tormalune {

class Store;

/// Ends the run in the store: a new day begins, the pig bank pays out, and all that belonged to the run is cleared.
/// It needs no scene, since the lobby ends a run too. The caller posts the ranking afterwards.
void ResetStageData(Store& store);

}  // namespace tormalune
