/*
 * Reads and changes the two stored sound switches and passes each change on to the audio manager.
 */
#include "screens/entry/sound_switch.h"

#include "platform/audio_manager.h"
#include "platform/user_preferences.h"

namespace tolvar {

// A missing entry reads as 1, and everything except 0 counts as on.
bool isMusicStoredOn() { return kvo::UserPreferences::getInt32("BGM", 1) != 0; }
bool areEffectsStoredOn() { return kvo::UserPreferences::getInt32("SE", 1) != 0; }

void switchSound(bool on, const char* music) {
  kvo::AudioManager* audio = kvo::AudioManager::sharedAudioManager();
  audio->setIsOpenedBGM(on);
  audio->setIsOpenedSE(on);
  if (on) audio->playBGM(music);
  kvo::UserPreferences::putInt32("BGM", on);
  kvo::UserPreferences::putInt32("SE", on);
}

}  // namespace tolvar
