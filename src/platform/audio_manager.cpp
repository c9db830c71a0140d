/*
 * Applies the player's sound settings to the engine's shared sound player. Callers pass names
 * without an extension, and ".ogg" is added here. Two switches decide whether playBGM() and
 * playSE() start anything; their setters save each change at once, and loadAudioSettings() brings
 * them back.
 */
#include "platform/audio_manager.h"

#include "engine/system/sound.h"
#include "engine/system/user_defaults.h"

namespace kvo {
namespace {

engine::Sound& sound() { return engine::Sound::shared(); }

std::string fileOf(const std::string& name) { return name + ".ogg"; }

void storeSwitch(const char* key, bool on) {
  engine::UserDefaults::shared().setBool(key, on);
  engine::UserDefaults::shared().flush();
}

}  // namespace

AudioManager* AudioManager::sharedAudioManager() {
  static AudioManager manager;
  return &manager;
}

void AudioManager::playBGM(const std::string& name, bool loop) {
  // With the music switched off, a request for a new track also stops whatever is still playing.
  if (!musicOn_) return stopBGM();
  sound().playMusic(fileOf(name), loop);
}

void AudioManager::stopBGM(bool release) { sound().stopMusic(release); }
void AudioManager::pauseBGM() { sound().pauseMusic(); }
void AudioManager::resumeBGM() { sound().resumeMusic(); }
bool AudioManager::willPlayBGM() const { return sound().willPlayMusic(); }
bool AudioManager::isBGMPlaying() const { return sound().isMusicPlaying(); }
void AudioManager::preloadBGM(const std::string& name) { sound().preloadMusic(fileOf(name)); }
void AudioManager::setDefaultBGM(const std::string& name) { defaultMusicFile_ = fileOf(name); }

void AudioManager::playSE(const std::string& name, bool loop) {
  if (effectsOn_) sound().playEffect(fileOf(name), loop);
}

void AudioManager::preloadSE(const std::string& name) { sound().preloadEffect(fileOf(name)); }
void AudioManager::unloadSE(const std::string& name) { sound().unloadEffect(fileOf(name)); }
void AudioManager::pauseAllSEs() { sound().pauseAllEffects(); }
void AudioManager::resumeAllSEs() { sound().resumeAllEffects(); }

void AudioManager::setBGMVolume(float volume) {
  sound().setMusicVolume(volume);
  // Read back from the engine, so the field holds the volume in force even if the engine adjusted
  // the one asked for.
  musicVolume_ = sound().getMusicVolume();
}

void AudioManager::setSEVolume(float volume) {
  sound().setEffectsVolume(volume);
  effectVolume_ = sound().getEffectsVolume();
}

void AudioManager::setIsOpenedBGM(bool on) {
  musicOn_ = on;
  if (!on) {
    stopBGM();
  } else if (!defaultMusicFile_.empty()) {
    // Starts the default track, not the one that played last; without a default it stays silent
    // until the next playBGM(). The name already ends in ".ogg", so going through playBGM() would
    // add the ending twice.
    sound().playMusic(defaultMusicFile_, true);
  }
  storeSwitch(IS_OPENED_BGM, on);
}

// Effects that are already playing go on; only later calls of playSE() notice the switch.
void AudioManager::setIsOpenedSE(bool on) {
  effectsOn_ = on;
  storeSwitch(IS_OPENED_SE, on);
}

void AudioManager::loadAudioSettings() {
  engine::UserDefaults& store = engine::UserDefaults::shared();
  // The marker tells whether settings were ever saved. Without it, the fields' present values are
  // written out as the first settings.
  if (store.getBool(IS_FIRST_GENERATE, false)) {
    effectVolume_ = store.getFloat(SE_VOLUMN, kDefaultVolume);
    musicVolume_ = store.getFloat(BGM_VOLUMN, kDefaultVolume);
    effectsOn_ = store.getBool(IS_OPENED_SE, true);
    musicOn_ = store.getBool(IS_OPENED_BGM, true);
    return;
  }
  store.setFloat(SE_VOLUMN, effectVolume_);
  store.setFloat(BGM_VOLUMN, musicVolume_);
  store.setBool(IS_OPENED_SE, effectsOn_);
  store.setBool(IS_OPENED_BGM, musicOn_);
  // The marker is set last, so the flush in storeSwitch() comes after all the values it vouches
  // for.
  storeSwitch(IS_FIRST_GENERATE, true);
}

}  // namespace kvo
