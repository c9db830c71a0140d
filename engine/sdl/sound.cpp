/*
 * Plays one piece of music and many short effects through SDL_mixer. Effects are decoded whole,
 * checked, wrapped as WAV and cached by file name, while music is decoded as it plays from bytes
 * held in the state. The device may be missing or closed: requests are then still recorded, so
 * that the game sees the same music state and effect count, but nothing is loaded. Opening or
 * closing the device drops what was loaded. The public calls lock the state's mutex, and the
 * state's own methods rely on that.
 */
#include "engine/system/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Effects that can sound at once; one started while all are busy is not heard.
constexpr int kEffectChannels = 24;
// To the mixer, -1 means every channel when pausing or setting volume, and the first free one when
// playing.
constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;

// From 0 to 1 onto the mixer's 0 to 128, rounded down: 0.5 gives 64. Callers clamp first.
int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card the system's sound library prints a page of complaints; the mixer's one line says it all.
void silenceSoundDriver() {
  using Handler = decltype(&ignoreComplaint);
  // Never unloaded, since the handler would go with it.
  static void* const library = SDL_LoadObject("libasound.so.2");
  // Without this library there is nothing to silence, and the device is opened as usual.
  void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(ignoreComplaint);
}

// The bytes as the sound library's reader reads a file.
struct SoundBytes {
  std::string_view bytes;
  // Never passes the end of the bytes, so the subtraction in read cannot wrap around.
  std::size_t place = 0;

  static std::size_t read(void* into, std::size_t size, std::size_t count, void* source) {
    auto& sound = *static_cast<SoundBytes*>(source);
    // Only whole items are taken, and a size of 0 must not divide. With 10 bytes left, 5 items of
    // 4 bytes yield 2 items and move the place by 8; at the end the result is 0, which the reader
    // takes as the end of the file.
    const std::size_t taken = size == 0 ? 0 : std::min(count, (sound.bytes.size() - sound.place) / size);
    std::memcpy(into, sound.bytes.data() + sound.place, taken * size);
    sound.place += taken * size;
    return taken;
  }
};

void appendLittleEndian(std::string& to, std::uint32_t value, int bytes) {
  // Lowest byte first, whatever the processor's order: 44100 is 0xAC44, so four bytes come out as
  // 44 AC 00 00.
  for (int index = 0; index < bytes; ++index) to += static_cast<char>((value >> (8 * index)) & 0xFF);
}

// The samples as a WAV file of 16-bit samples, which the mixer converts for the device as it loads it.
std::string asWave(const std::string& samples, int channels, long rate) {
  constexpr int kSampleBytes = 2;
  // The header bytes that follow the RIFF size field: 4 for "WAVE", 8 + 16 for the format chunk
  // and 8 for the data chunk's name and size.
  constexpr std::uint32_t kHeaderRest = 36;
  std::string wave = "RIFF";
  appendLittleEndian(wave, kHeaderRest + static_cast<std::uint32_t>(samples.size()), 4);
  wave += "WAVEfmt ";
  appendLittleEndian(wave, 16, 4);
  // Format 1 is plain PCM, which is what the decoder delivers.
  appendLittleEndian(wave, 1, 2);
  appendLittleEndian(wave, static_cast<std::uint32_t>(channels), 2);
  appendLittleEndian(wave, static_cast<std::uint32_t>(rate), 4);
  // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
  appendLittleEndian(wave, static_cast<std::uint32_t>(rate * channels * kSampleBytes), 4);
  appendLittleEndian(wave, static_cast<std::uint32_t>(channels * kSampleBytes), 2);
  appendLittleEndian(wave, 8 * kSampleBytes, 2);
  wave += "data";
  appendLittleEndian(wave, static_cast<std::uint32_t>(samples.size()), 4);
  return wave + samples;
}

// The effect's samples as a WAV file, decoded here so that no more than an effect may last is decoded whatever the
// file holds; or why it cannot be played.
std::string decodedEffect(std::string_view bytes, std::string& fault) {
  constexpr int kSampleBytes = 2;
  SoundBytes source{bytes};
  OggVorbis_File sound;
  // Read straight through, as no seek is offered.
  if (ov_open_callbacks(&source, &sound, nullptr, 0, {SoundBytes::read, nullptr, nullptr, nullptr}) != 0) {
    fault = "is not an Ogg Vorbis sound";
    return {};
  }
  const vorbis_info* info = ov_info(&sound, -1);
  const int channels = info ? info->channels : 0;
  const long rate = info ? info->rate : 0;
  // Checked before anything is decoded, since the size limit and the WAV header are both built
  // from these two values. A fault skips the loop below but still reaches ov_clear.
  if (channels <= 0 || channels > Sound::kMostChannels || rate < Sound::kLowestRate || rate > Sound::kHighestRate) {
    fault = "is a sound of a form that the game does not play";
  }
  const std::size_t mostBytes = static_cast<std::size_t>(Sound::kLongestEffectSeconds * rate * channels * kSampleBytes);
  std::string samples;
  std::vector<char> buffer(std::size_t{1} << 14);
  int section = 0;
  while (fault.empty()) {
    // Asks for little-endian, signed 16-bit samples, as the WAV header promises. One call may
    // return far less than the buffer holds, hence the loop until 0.
    const long got = ov_read(&sound, buffer.data(), static_cast<int>(buffer.size()), 0, kSampleBytes, 1, &section);
    if (got == 0) break;
    const vorbis_info* part = ov_info(&sound, section);
    // Any negative result, even for a gap in the data, refuses the whole sound.
    if (got < 0) {
      fault = "does not decode";
    } else if (!part || part->channels != channels || part->rate != rate) {
      fault = "is a sound of a form that the game does not play";
    } else if (samples.size() + static_cast<std::size_t>(got) > mostBytes) {
      fault = "is longer than an effect may be (" + std::to_string(Sound::kLongestEffectSeconds) + " s)";
    } else {
      samples.append(buffer.data(), static_cast<std::size_t>(got));
    }
  }
  ov_clear(&sound);
  return fault.empty() ? asWave(samples, channels, rate) : std::string();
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
    // The mixer closes the stream that it is given; the bytes under it stay the caller's.
    const auto path = files::find(file);
    auto read = path && open ? files::readPath(*path) : std::nullopt;
    Data* data = nullptr;
    if (read) {
      // Moved to their final place before the loader sees them, as the stream keeps a pointer into
      // them.
      bytes = std::move(*read);
      data = loader(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), kMixerFreesSource);
    }
    // A missing file is reported even without a device. Failing to read or load is reported only
    // with one, because null is the normal result otherwise.
    if (!path || (open && !data)) contentWarning("cannot read the sound \"" + file + "\"");
    return data;
  }

  Mix_Chunk* effect(const std::string& file) {
    const auto [entry, isNew] = effects.try_emplace(file, nullptr);
    // A null result is cached too, so a bad file is read and reported once, not at each play. It
    // is tried again after unloadEffect or when the device is opened.
    if (isNew) entry->second = loadEffect(file);
    return entry->second;
  }

  /// An effect is decoded whole, within kLongestEffectSeconds, and its file's bytes are not needed after. Null when
  /// there is no device, or with a warning when the file is bad.
  Mix_Chunk* loadEffect(const std::string& file) const {
    constexpr int kMixerFreesSource = 1;
    const auto path = files::find(file);
    if (!path) contentWarning("cannot read the sound \"" + file + "\"");
    if (!path || !open) return nullptr;
    const auto bytes = files::readPath(*path);
    std::string fault = bytes ? "" : "cannot be read";
    const std::string wave = bytes ? decodedEffect(*bytes, fault) : "";
    // The chunk gets its own converted samples, so `wave` may go when this method returns.
    Mix_Chunk* chunk = fault.empty() ? Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())),
                                                      kMixerFreesSource)
                                     : nullptr;
    if (!chunk) {
      contentWarning("the sound \"" + file + "\" " + (fault.empty() ? "cannot be played" : fault) +
                     "; it is not played");
    }
    return chunk;
  }

  void loadMusic(const std::string& file) {
    // The same piece is neither read again nor interrupted. This holds for one that failed to load
    // as well, until it is released.
    if (file == musicFile) return;
    releaseMusic();
    musicFile = file;
    // Music is decoded as it plays, from these bytes.
    music = load(file, musicBytes, Mix_LoadMUS_RW);
  }

  void releaseMusic() {
    // Freed before its bytes are cleared, since the mixer decodes from them until then.
    if (music) Mix_FreeMusic(std::exchange(music, nullptr));
    musicBytes.clear();
    musicFile.clear();
    musicState = Music::Stopped;
  }

  void releaseAll() {
    releaseMusic();
    // Entries may be null, which Mix_FreeChunk ignores.
    for (const auto& [file, chunk] : std::exchange(effects, {})) Mix_FreeChunk(chunk);
  }

  void applyVolumes() const {
    if (!open) return;
    Mix_VolumeMusic(mixerVolume(musicVolume));
    Mix_Volume(kAllChannels, mixerVolume(effectsVolume));
  }

  // Guards the fields below. It is not recursive, so the state's methods must not lock it
  // themselves.
  std::mutex mutex;
  bool open = false;
  std::string musicFile;
  Mix_Music* music = nullptr;
  std::string musicBytes;
  Music musicState = Music::Stopped;
  std::unordered_map<std::string, Mix_Chunk*> effects;
  // Effects asked for, whether or not they could be played.
  int effectCount = 0;
  float musicVolume = 1;
  float effectsVolume = 1;
};

Sound::Sound() : state_(std::make_unique<State>()) {}
Sound::~Sound() = default;

Sound& Sound::shared() {
  // Never deleted, so it can be used until the process ends.
  static auto* const instance = new Sound;
  return *instance;
}

bool Sound::openDevice() {
  const std::lock_guard lock(state_->mutex);
  if (state_->open) return true;
  // Must come before opening, which is when the complaints are printed.
  silenceSoundDriver();
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    logInfo("sound", std::string("no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Without a device, names were stored with null data. Unless they are dropped here, the caches
  // would count them as loaded and they would stay silent.
  state_->releaseAll();
  state_->open = true;
  Mix_AllocateChannels(kEffectChannels);
  // Volumes set while the device was closed reach the mixer only now, after the channels exist.
  state_->applyVolumes();
  return true;
}

void Sound::closeDevice() {
  const std::lock_guard lock(state_->mutex);
  if (!std::exchange(state_->open, false)) return;
  // Music and chunks are freed while the mixer is still open, then the device goes.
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
  // Set even when nothing was loaded, so that without a device the game still sees its music as
  // playing.
  state_->musicState = State::Music::Playing;
  if (!state_->music) return;
  Mix_PlayMusic(state_->music, loop ? kEndlessly : 0);
  Mix_ResumeMusic();
}

void Sound::stopMusic(bool releaseData) {
  const std::lock_guard lock(state_->mutex);
  if (state_->music) Mix_HaltMusic();
  state_->musicState = State::Music::Stopped;
  // Otherwise the piece stays loaded under its name, and playing it again needs no reading.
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
  // Only a paused piece resumes; one that was stopped stays stopped.
  if (state_->musicState != State::Music::Paused) return;
  state_->musicState = State::Music::Playing;
  if (state_->music) Mix_ResumeMusic();
}

bool Sound::isMusicPlaying() const {
  const std::lock_guard lock(state_->mutex);
  // With a device the mixer has the last word, so a piece that ended or failed to load does not
  // count. Without one, the requested state is the answer.
  return state_->musicState == State::Music::Playing && (!state_->open || Mix_PlayingMusic());
}

// True for a stopped piece too, as long as it is not released. The lock is taken in getMusicFile
// and must not be taken here as well.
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
  // Removing the entry, not just its chunk, lets the next use load the file afresh.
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
  // Kept even while the device is closed, when applyVolumes does nothing.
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
