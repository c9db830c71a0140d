#pragma once

#include <string>

namespace kvo {

/// Plays music and effects by name ("music/Button" is the file "music/Button.ogg"), honouring the
/// player's switches, which it keeps in the engine's user-default store.
class AudioManager {
 public:
  static constexpr const char* IS_FIRST_GENERATE = "IS_FIRST_GENERATE";
  static constexpr const char* IS_OPENED_BGM = "IS_OPENED_BGM";
  static constexpr const char* IS_OPENED_SE = "IS_OPENED_SE";
  static constexpr const char* BGM_VOLUMN = "BGM_VOLUMN";
  static constexpr const char* SE_VOLUMN = "SE_VOLUMN";

  static AudioManager* sharedAudioManager();

  AudioManager() { loadAudioSettings(); }

  /// With music switched off this stops whatever is playing instead.
  void playBGM(const std::string& name, bool loop = true);
  void stopBGM(bool release = false);
  void pauseBGM();
  void resumeBGM();
  bool willPlayBGM() const;
  bool isBGMPlaying() const;
  void preloadBGM(const std::string& name);
  /// The music that starts when music is switched on.
  void setDefaultBGM(const std::string& name);

  void playSE(const std::string& name, bool loop = false);
  void preloadSE(const std::string& name);
  void unloadSE(const std::string& name);
  void pauseAllSEs();
  void resumeAllSEs();

  void setBGMVolume(float volume);
  void setSEVolume(float volume);
  float getBGMVolume() const { return musicVolume_; }
  float getSEVolume() const { return effectVolume_; }

  void setIsOpenedBGM(bool on);
  void setIsOpenedSE(bool on);
  bool isOpenedBGM() const { return musicOn_; }
  bool isOpenedSE() const { return effectsOn_; }
  /// Flips the switch in memory only: nothing is stored, started or stopped.
  void reverseIsOpenedBGM() { musicOn_ = !musicOn_; }
  void reverseIsOpenedSE() { effectsOn_ = !effectsOn_; }

  /// Reads the stored settings, or stores the defaults at the very first start.
  void loadAudioSettings();

 private:
  static constexpr float kDefaultVolume = 50.0f;

  bool musicOn_ = true;
  bool effectsOn_ = true;
  float musicVolume_ = kDefaultVolume;
  float effectVolume_ = kDefaultVolume;
  std::string defaultMusicFile_;
};

}  // namespace kvo
