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
// A crowd clapping for `seconds`: each clapper starts within 0.15 s, claps at its own pace and stops
// somewhere between `stopsFrom` and `stopsTo` seconds, fading over its last 0.6 s.
struct Clapping {
    double seconds = 2.6;
    int clappers = 9;
    double stopsFrom = 1.8, stopsTo = 2.4;
};
Samples Render(const Clapping& crowd, std::uint64_t seed);
// Children cheering "yaaay!": `voices` young voices, each rising and falling from its own pitch
// (scaled by `pitch`) from an open "ah" to a bright "ee", starting within 0.2 s of each other.
Samples Cheer(int voices, double seconds, double pitch, std::uint64_t seed);

}  // namespace sound_synth
