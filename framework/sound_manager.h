#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_channel.h"
#include "framework/save_key.h"
#include "framework/singleton.h"
#include "framework/sound_type.h"

namespace pellmire {

// The sound service. Its object survives scene loads. It owns ten effect
// channels and one music channel, plays an effect by name on the first free
// channel, and keeps the two saved switches: "SoundLumo" for effects and
// "MusicKey" for music, 1 on and 2 off, absent on. Switching off mutes the
// channels instead of refusing calls, so callers never check the switches: a
// muted channel still plays, silently, for the clip's length.
class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr int SOUND_OPEN = kSaveSwitchOn;
  static constexpr int SOUND_MUTE = kSaveSwitchOff;
  static constexpr int kDefaultAudioChannelCount = 10;
  // Level of the background loop on the music channel.
  static constexpr float kMusicVolume = 0.6f;

  explicit SoundManager(int channelCount = kDefaultAudioChannelCount);

  // Plays "Sound/" + path on the first effect channel, in creation order, that
  // is not playing, and returns it. When all are busy the effect is dropped
  // and counted (DroppedEffects; the first drop is logged at debug level) and
  // the result is null. A name with no clip takes the
  // channel but sounds nothing, and leaves it free again.
  engine::AudioChannel* PlayAudio(std::string_view path, bool loop = false, float vol = 1);
  engine::AudioChannel* PlayAudio(SoundType type, bool loop = false, float vol = 1) {
    return PlayAudio(Name(type), loop, vol);
  }
  // The same on the music channel, whatever it is playing.
  engine::AudioChannel* PlayMusic(std::string_view path, bool loop, float vol);

  void StopSound();    // mutes every effect channel, saves 2 under "SoundLumo"
  void ResumeSound();  // unmutes them, saves 1
  void StopMusic();    // mutes the music channel, saves 2 under "MusicKey"
  void ResumeMusic();  // unmutes it, saves 1

  void ChangePitch();          // pitch 0.7 on every effect channel that is playing
  void ResumePitch();          // pitch 1 on every effect channel
  void ClearAllAudioClip();    // takes the clip off every effect channel (stopping it)
  void ClearMusicAudioClip();  // and off the music channel

  bool SoundOpen() const { return soundOpen; }
  bool MusicOpen() const { return musicOpen; }
  int AudioChannelCount() const { return audioChannelCount; }
  const std::vector<engine::AudioChannel>& AudioChannels() const { return audioChannels; }
  const engine::AudioChannel& MusicChannel() const { return musicChannel; }
  // Effects dropped because every effect channel was busy, for the report.
  int DroppedEffects() const { return droppedEffects_; }

 protected:
  void Awake() override;

 private:
  engine::AudioChannel* PlayOn(engine::AudioChannel& channel, std::string_view path, bool loop,
                               float vol);
  void ApplySavedSwitch(int saved, void (SoundManager::*resume)(), void (SoundManager::*stop)());

  int audioChannelCount;
  std::vector<engine::AudioChannel> audioChannels;
  engine::AudioChannel musicChannel;
  bool soundOpen = true;
  bool musicOpen = true;
  int droppedEffects_ = 0;
};

}  // namespace pellmire
