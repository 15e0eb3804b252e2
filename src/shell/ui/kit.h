#pragma once

// The whole UI kit, for layouts. See docs/ui.md.

#include "shell/ui/basics.h"
#include "shell/ui/controls.h"
#include "shell/ui/displays.h"
#include "shell/ui/frames.h"
#include "shell/ui/theme.h"
