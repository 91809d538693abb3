#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace platform {

// One sound the silent back end was asked to play.
struct PlayRecord {
    std::string clip;
    float volumeScale = 1;
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    double time = 0;           // scaled engine seconds when it started
    std::uint64_t source = 0;  // serial of the AudioSource that played it
    std::string sourceName;    // name of that source's object
};

// Plays nothing and records every play the game asks for (none while silenced, when nothing would be
// heard). Voices "sound" for the clip's length divided by the pitch of unscaled time (forever when
// looping), so playing-or-not questions answer as they would with a device.
class SilentBackend final : public AudioBackend {
  public:
    static constexpr int kVoices = 64;

    const char* name() const override { return "silent"; }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetParameters(VoiceId voice, float gain, float pitch, bool loop) override;
    void StopSource(std::uint64_t source) override;
    void Update(double now) override;
    void SetSilenced(bool silenced) override;
    bool silenced() const { return silenced_; }
    void SetHeld(VoiceId voice, bool held) override;
    // Whether the source (an AudioSource's serial) has a sound that is held.
    bool HoldsSoundOf(std::uint64_t source) const;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    // Plays of one clip, in order.
    std::vector<PlayRecord> PlaysOf(std::string_view clip) const;
    // One-shots of one clip sounding now.
    int CopiesSounding(std::string_view clip) const;
    void Clear() { plays_.clear(); }
    int stopCount() const { return stops_; }

  private:
    struct Voice {
        AudioClipHandle clip;
        std::uint64_t source = 0;
        std::uint32_t generation = 0;
        double endsAt = 0;
        float pitch = 1;
        bool loop = false;
        bool active = false;
        bool oneShot = false;
        bool held = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Free(Voice& voice);
    bool SoundingCopy(const Voice& voice, const AudioClip* clip) const;
    void MakeRoomForACopyOf(const AudioClip* clip);

    std::array<Voice, kVoices> voices_{};
    std::vector<PlayRecord> plays_;
    double now_ = 0;
    int stops_ = 0;
    bool silenced_ = false;
};

}  // namespace platform
