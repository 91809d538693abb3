#pragma once

#include <vector>

#include "synth/clip.h"

// One function per family of sounds; each appends its finished clips.
namespace sound_synth {

void AddUiSounds(std::vector<Clip>& clips);
void AddCelebrationSounds(std::vector<Clip>& clips);
void AddDrivingSounds(std::vector<Clip>& clips);
void AddVoiceSounds(std::vector<Clip>& clips);
void AddRaceSounds(std::vector<Clip>& clips);
void AddWashSounds(std::vector<Clip>& clips);
void AddMemorySounds(std::vector<Clip>& clips);
void AddMusic(std::vector<Clip>& clips);

// Shared by the race and the memory game: one rocket whistling up and bursting into sparkles.
Samples SingleFirework(std::uint64_t seed);
// A rubbery cartoon bump against an obstacle, its body pitched at `hz`.
Samples Bonk(double hz, std::uint64_t seed);
// A rising run of FM bells on the given MIDI notes, one every `stepSeconds`.
Samples BellRun(const std::vector<double>& notes, double stepSeconds, double ringSeconds, double decay);

}  // namespace sound_synth
