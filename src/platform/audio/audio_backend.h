#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace platform {

// A voice is one playing sound. Ids carry a generation, so an id kept after its voice ended (and the
// slot was reused) reads as not playing instead of reaching the newer sound.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

// The low bits hold the back end's voice slot plus one (so no id is kNoVoice), the rest the slot's
// generation.
inline constexpr int kVoiceSlotBits = 8;
inline VoiceId MakeVoiceId(int slot, std::uint32_t generation) {
    return (generation << kVoiceSlotBits) | static_cast<std::uint32_t>(slot + 1);
}
inline int VoiceSlotOf(VoiceId id) {
    return static_cast<int>(id & ((1u << kVoiceSlotBits) - 1)) - 1;
}
inline std::uint32_t VoiceGenerationOf(VoiceId id) {
    return id >> kVoiceSlotBits;
}

// At most this many one-shots of one clip sound at once: a new copy cuts the oldest one short, so a
// burst of the same sound (a shower of coins, a table of cards landing) stays two clear copies
// instead of adding up to a roar that clips, and every copy is still heard as it starts (each bang
// of a firework show). Main sounds (music, loops) are one per source and never counted.
inline constexpr int kMostCopiesOfOneClip = 2;

struct VoiceStart {
    AudioClipHandle clip;
    float gain = 1;         // source volume times the one-shot's scale; above 1 is louder than authored
    float volumeScale = 1;  // the one-shot's own scale, for the record
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    std::uint64_t source = 0;     // the AudioSource's serial
    const char* sourceName = "";  // its object's name, for the record
    double time = 0;              // scaled seconds of the engine clock
};

// Where sounds go: the OpenAL device or the silent recorder.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // kNoVoice when the clip is empty or no voice could be had. A one-shot that would be one copy of
    // its clip too many (kMostCopiesOfOneClip) stops the oldest copy first.
    virtual VoiceId Start(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetParameters(VoiceId voice, float gain, float pitch, bool loop) = 0;
    // Stops every voice of a source: its main sound and its one-shots.
    virtual void StopSource(std::uint64_t source) = 0;
    // Once a frame: voices that ended give their slots back. `now` is the engine's unscaled clock.
    virtual void Update(double now) = 0;
    // Gives a clip just loaded what playing it needs on the device (its buffer) now, during the scene
    // load, so that its first play in a frame costs no more than any other: a browser turns every
    // sample of a buffer into its own format, which for the music alone took most of a frame of a
    // slow tablet.
    virtual void Prepare(const AudioClipHandle& /*clip*/) {}
    // Frees device memory of clips nothing else holds.
    virtual void ReleaseUnused() {}
    // While the game is in the background: one-shots stop at once and new ones are not started,
    // looping sounds (music, engines) hold where they are and go on when it is lifted. A looping
    // voice that holds still counts as playing, so nobody starts it a second time.
    virtual void SetSilenced(bool silenced) = 0;
    // A held voice keeps its place and counts as playing but is not heard until it is let go
    // (and the game is not silenced).
    virtual void SetHeld(VoiceId voice, bool held) = 0;
};

}  // namespace platform
