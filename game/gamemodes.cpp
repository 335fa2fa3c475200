// The mode codes' out-of-line part: none yet beyond the header's constexpr rules.
#include "game/gamemodes.h"
