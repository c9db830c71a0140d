#pragma once

namespace tolvar {

// The player's stored switches, which are on until first changed.
bool isMusicStoredOn();
bool areEffectsStoredOn();

/// Turns music and effects on or off together, stores that, and starts `music` when on.
void switchSound(bool on, const char* music);

}  // namespace tolvar
