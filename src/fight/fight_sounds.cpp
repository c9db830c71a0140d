/*
 * Hands each sound name to the sink if one is set, and to the audio manager otherwise.
 */
#include "fight/fight_sounds.h"

#include <utility>

#include "platform/audio_manager.h"

namespace tolvar::fight_sounds {
namespace {

// Shared by all fights; it stays until replaced.
Sink currentSink;

}  // namespace

void play(const char* name) {
  if (currentSink) return currentSink(name);
  kvo::AudioManager::sharedAudioManager()->playSE(name, false);
}

void setSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace tolvar::fight_sounds
