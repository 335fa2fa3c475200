// The three event sounds, synthesised: the clock's click, a piece set down, the bell when
// time runs out.
#pragma once

#include "speech/wavsound.h"

namespace velmor {

TWavSound SynthesiseClick();
TWavSound SynthesisePlace();
TWavSound SynthesiseDing();

} // namespace velmor
