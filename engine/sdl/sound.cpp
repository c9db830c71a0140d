#include "engine/system/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card the system's sound library prints a page of complaints; the mixer's one line says it all.
void silenceSoundDriver() {
  using Handler = decltype(&ignoreComplaint);
  // Never unloaded, since the handler would go with it.
  static void* const library = SDL_LoadObject("libasound.so.2");
  void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreComplaint);
}

}  // namespace

struct Sound::State {
  enum class Music { Stopped, Playing, Paused };

  /// Null when there is no device, or with a warning when the file is bad. The file is read as the game reads any of
  /// its files, never through a link out of the player's folder, and handed over from `bytes`, which must outlive what
  /// the mixer makes of them.
  template <class Data>
  Data* load(const std::string& file, std::string& bytes, Data* (*loader)(SDL_RWops*, int)) const {
    constexpr int kMixerFreesSource = 1;
    const auto path = files::find(file);
    auto read = path && open ? files::readPath(*path) : std::nullopt;
    Data* data = nullptr;
    if (read) {
      bytes = std::move(*read);
      data = loader(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), kMixerFreesSource);
    }
    if (!path || (open && !data)) contentWarning("cannot read the sound \"" + file + "\"");
    return data;
  }

  Mix_Chunk* effect(const std::string& file) {
    const auto [entry, isNew] = effects.try_emplace(file, nullptr);
    // An effect is decoded whole, and its file's bytes are not needed after.
    std::string bytes;
    if (isNew) entry->second = load(file, bytes, Mix_LoadWAV_RW);
    return entry->second;
  }

  void loadMusic(const std::string& file) {
    if (file == musicFile) return;
    releaseMusic();
    musicFile = file;
    // Music is decoded as it plays, from these bytes.
    music = load(file, musicBytes, Mix_LoadMUS_RW);
  }

  void releaseMusic() {
    if (music) Mix_FreeMusic(std::exchange(music, nullptr));
    musicBytes.clear();
    musicFile.clear();
    musicState = Music::Stopped;
  }

  void releaseAll() {
    releaseMusic();
    for (const auto& [file, chunk] : std::exchange(effects, {})) Mix_FreeChunk(chunk);
  }

  void applyVolumes() const {
    if (!open) return;
    Mix_VolumeMusic(mixerVolume(musicVolume));
    Mix_Volume(kAllChannels, mixerVolume(effectsVolume));
  }

  std::mutex mutex;
  bool open = false;
  std::string musicFile;
  Mix_Music* music = nullptr;
  std::string musicBytes;
  Music musicState = Music::Stopped;
  std::unordered_map<std::string, Mix_Chunk*> effects;
  int effectCount = 0;
  float musicVolume = 1;
  float effectsVolume = 1;
};

Sound::Sound() : state_(std::make_unique<State>()) {}
Sound::~Sound() = default;

Sound& Sound::shared() {
  static auto* const instance = new Sound;
  return *instance;
}

bool Sound::openDevice() {
  const std::lock_guard lock(state_->mutex);
  if (state_->open) return true;
  silenceSoundDriver();
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    logInfo("sound", std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  state_->releaseAll();
  state_->open = true;
  Mix_AllocateChannels(kEffectChannels);
  state_->applyVolumes();
  return true;
}

void Sound::closeDevice() {
  const std::lock_guard lock(state_->mutex);
  if (!std::exchange(state_->open, false)) return;
  state_->releaseAll();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Sound::preloadMusic(const std::string& file) {
  const std::lock_guard lock(state_->mutex);
  // There is one channel and one loaded piece; preloading must not silence it.
  if (state_->musicState == State::Music::Stopped) state_->loadMusic(file);
}

void Sound::playMusic(const std::string& file, bool loop) {
  const std::lock_guard lock(state_->mutex);
  state_->loadMusic(file);
  state_->musicState = State::Music::Playing;
  if (!state_->music) return;
  Mix_PlayMusic(state_->music, loop ? kEndlessly : 0);
  Mix_ResumeMusic();
}

void Sound::stopMusic(bool releaseData) {
  const std::lock_guard lock(state_->mutex);
  if (state_->music) Mix_HaltMusic();
  state_->musicState = State::Music::Stopped;
  if (releaseData) state_->releaseMusic();
}

void Sound::pauseMusic() {
  const std::lock_guard lock(state_->mutex);
  if (state_->musicState != State::Music::Playing) return;
  state_->musicState = State::Music::Paused;
  if (state_->music) Mix_PauseMusic();
}

void Sound::resumeMusic() {
  const std::lock_guard lock(state_->mutex);
  if (state_->musicState != State::Music::Paused) return;
  state_->musicState = State::Music::Playing;
  if (state_->music) Mix_ResumeMusic();
}

bool Sound::isMusicPlaying() const {
  const std::lock_guard lock(state_->mutex);
  return state_->musicState == State::Music::Playing && (!state_->open || Mix_PlayingMusic());
}

bool Sound::willPlayMusic() const { return !getMusicFile().empty(); }

std::string Sound::getMusicFile() const {
  const std::lock_guard lock(state_->mutex);
  return state_->musicFile;
}

void Sound::preloadEffect(const std::string& file) {
  const std::lock_guard lock(state_->mutex);
  state_->effect(file);
}

void Sound::unloadEffect(const std::string& file) {
  const std::lock_guard lock(state_->mutex);
  if (const auto entry = state_->effects.extract(file)) Mix_FreeChunk(entry.mapped());
}

void Sound::playEffect(const std::string& file, bool loop) {
  const std::lock_guard lock(state_->mutex);
  ++state_->effectCount;
  if (Mix_Chunk* chunk = state_->effect(file)) Mix_PlayChannel(kAllChannels, chunk, loop ? kEndlessly : 0);
}

void Sound::pauseAllEffects() {
  const std::lock_guard lock(state_->mutex);
  if (state_->open) Mix_Pause(kAllChannels);
}

void Sound::resumeAllEffects() {
  const std::lock_guard lock(state_->mutex);
  if (state_->open) Mix_Resume(kAllChannels);
}

void Sound::stopAllEffects() {
  const std::lock_guard lock(state_->mutex);
  if (state_->open) Mix_HaltChannel(kAllChannels);
}

int Sound::getEffectCount() const {
  const std::lock_guard lock(state_->mutex);
  return state_->effectCount;
}

void Sound::setMusicVolume(float volume) {
  const std::lock_guard lock(state_->mutex);
  state_->musicVolume = std::clamp(volume, 0.0F, 1.0F);
  state_->applyVolumes();
}

float Sound::getMusicVolume() const {
  const std::lock_guard lock(state_->mutex);
  return state_->musicVolume;
}

void Sound::setEffectsVolume(float volume) {
  const std::lock_guard lock(state_->mutex);
  state_->effectsVolume = std::clamp(volume, 0.0F, 1.0F);
  state_->applyVolumes();
}

float Sound::getEffectsVolume() const {
  const std::lock_guard lock(state_->mutex);
  return state_->effectsVolume;
}

}  // namespace engine
