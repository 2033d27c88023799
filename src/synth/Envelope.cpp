/*
 * Works out how long a note sounds, counting negative gates as zero.
 */
#include "synth/Envelope.h"

#include <algorithm>

namespace synth {

float Envelope::length(float gate) const { return std::max(gate, 0.0f) + release; }

} // namespace synth
