#pragma once

#include <memory>
#include <string>

namespace engine {

/// One music channel and any number of effects, from Ogg files; usable from any thread. Until the
/// device is opened, or when there is none, it keeps its state and is silent. A missing file is a content warning.
class Sound {
 public:
  /// An effect is decoded whole, ahead of its playing, where music is streamed and plays at any length: a longer
  /// effect is not played, and a content warning says so. The game's effects last a few seconds.
  static constexpr long kLongestEffectSeconds = 10;
  /// What the mixer's converter plays: up to this many channels, at the rates of real sound.
  static constexpr int kMostChannels = 8;
  static constexpr long kLowestRate = 8'000;
  static constexpr long kHighestRate = 192'000;

  static Sound& shared();

  /// The window does both, unless mute or headless.
  bool openDevice();
  void closeDevice();

  void preloadMusic(const std::string& file);
  void playMusic(const std::string& file, bool loop);
  void stopMusic(bool releaseData = false);
  void pauseMusic();
  /// Does nothing after a stop.
  void resumeMusic();
  /// Started and neither stopped, paused nor over.
  bool isMusicPlaying() const;
  /// Whether music is loaded, playing or not.
  bool willPlayMusic() const;
  /// The file last preloaded or played.
  std::string getMusicFile() const;

  void preloadEffect(const std::string& file);
  void unloadEffect(const std::string& file);
  void playEffect(const std::string& file, bool loop = false);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  /// How many effects were asked for so far, heard or not.
  int getEffectCount() const;

  /// Clamped to 0..1.
  void setMusicVolume(float volume);
  float getMusicVolume() const;
  void setEffectsVolume(float volume);
  float getEffectsVolume() const;

 private:
  Sound();
  ~Sound();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
