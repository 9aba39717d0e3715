#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_service.h"
#include "engine/audio/clip_synthesis.h"
#include "framework/sound_type.h"

namespace pellmire {

// The game's clips live under this resource folder, one per sound name.
inline constexpr std::string_view kSoundFolder = "Sound/";
// The name of the background loop in that folder ("Sound/Music").
inline constexpr std::string_view kMusicLoopName = "Music";

// The loop is soft and low, nothing near the top of the hearing range, so half
// the effects' rate carries all of it at half the cost to make.
inline constexpr int kMusicSampleRate = engine::kDefaultSampleRate / 2;

// "Sound/" + name.
std::string SoundPath(std::string_view name);

// How each effect is made. None has no voices: it is never heard.
engine::ClipRecipe SoundRecipe(SoundType type);
// A quiet eight-second loop of four chords under a soft arpeggio.
engine::ClipRecipe MusicLoopRecipe();

// Synthesizes and registers every game clip the service does not hold yet: one
// per sound type except None, and the music loop.
void RegisterGameSounds(engine::AudioService& audio);

}  // namespace pellmire
