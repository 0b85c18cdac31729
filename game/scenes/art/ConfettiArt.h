#pragma once
// The look of the confetti played after a won stage: a burst of small
// bright cards from a wide strip above the studio, tumbling down under
// gravity for a few seconds.

namespace pd {

class ParticleSystem;

/// Sets the burst, the cards' motion and their colours; leaves it stopped.
void MakeConfetti(ParticleSystem& particles);

}  // namespace pd
