#include "app/art.h"

namespace tormalune {

void AddGameArt([[maybe_unused]] Assets& assets) {
}

}  // namespace tormalune
