#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_channel.h"
#include "engine/core/random.h"
#include "framework/save_key.h"
#include "framework/singleton.h"
#include "framework/sound_priority.h"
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
  // The same effect asked for again this soon after it started is heard as
  // the one already sounding: a row of bricks knocked in one frame is one
  // knock, not ten copies on top of each other.
  static constexpr double kMergeSeconds = 0.03;
  // Each hit is played a little higher or lower and a little softer, drawn
  // from the service's own seeded source (the game's draws are not touched).
  static constexpr float kHitPitchSpread = 0.04f;
  static constexpr float kHitQuietest = 0.9f;  // under 1 dB below the level asked

  explicit SoundManager(int channelCount = kDefaultAudioChannelCount);

  // Plays "Sound/" + path on the first effect channel, in creation order, that
  // is not playing, and returns it. The same clip started on a channel less
  // than kMergeSeconds ago is merged into that one (counted in MergedEffects,
  // and its channel returned). When all are busy, an event takes the channel
  // of the hit that started first; a hit, or an event with no hit to take
  // over, is dropped and counted (DroppedEffects; the first drop is logged at
  // debug level) and the result is null. A name with no clip takes the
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
  // Of those, the events (anything but a hit): only ten events sounding at
  // once drop one.
  int DroppedEvents() const { return droppedEvents_; }
  // Effects heard as the same effect started just before, for the report.
  int MergedEffects() const { return mergedEffects_; }

 protected:
  void Awake() override;

 private:
  engine::AudioChannel* PlayOn(std::size_t index, std::shared_ptr<const engine::AudioClip> clip,
                               bool loop, float vol, SoundPriority priority);
  engine::AudioChannel* FindMergeable(const std::shared_ptr<const engine::AudioClip>& clip,
                                      bool loop);
  engine::AudioChannel* Drop(std::string_view path, SoundPriority priority);
  void ApplySavedSwitch(int saved, void (SoundManager::*resume)(), void (SoundManager::*stop)());

  int audioChannelCount;
  std::vector<engine::AudioChannel> audioChannels;
  engine::AudioChannel musicChannel;
  bool soundOpen = true;
  bool musicOpen = true;
  int droppedEffects_ = 0;
  int droppedEvents_ = 0;
  int mergedEffects_ = 0;
  // Per effect channel: when its clip started, how much it matters, and the
  // pitch ChangePitch / ResumePitch set, which a hit's variation multiplies.
  std::vector<double> startedAt_;
  std::vector<SoundPriority> priorities_;
  std::vector<float> basePitch_;
  engine::Random variation_;
};

}  // namespace pellmire
