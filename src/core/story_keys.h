#pragma once

#include "core/store_key.h"

namespace tormalune::keys {

/// The last day whose story was told to its end in the lobby. It stays on this device.
inline IntKey Story_Home_Day() { return IntKey("Story_Home_Day"); }

}  // namespace tormalune::keys
