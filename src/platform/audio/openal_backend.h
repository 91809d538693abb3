#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace platform {

// Plays through OpenAL Soft on the default device, with a fixed pool of sources shared by every
// AudioSource's main sound and one-shots. Gains above 1 are passed on (AL_MAX_GAIN raised), which
// OpenAL Soft honours up to what the device's output allows. The device's output limiter is asked
// for (ALC_SOFT_output_limiter): where the mix would pass full scale it is turned down for that
// moment instead of clipping.
class OpenAlBackend final : public AudioBackend {
  public:
    static constexpr int kVoices = 32;
    static constexpr float kMaxGain = 2;

    // Null, with one log line, when no device or context opens.
    static std::unique_ptr<OpenAlBackend> Open();
    ~OpenAlBackend() override;

    const char* name() const override { return "openal"; }
    VoiceId Start(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetParameters(VoiceId voice, float gain, float pitch, bool loop) override;
    void StopSource(std::uint64_t source) override;
    void Update(double now) override;
    void Prepare(const AudioClipHandle& clip) override;
    void ReleaseUnused() override;
    void SetSilenced(bool silenced) override;
    void SetHeld(VoiceId voice, bool held) override;

  private:
    OpenAlBackend(ALCdevice* device, ALCcontext* context);
    struct Voice {
        ALuint source = 0;
        AudioClipHandle clip;
        std::uint64_t owner = 0;
        std::uint32_t generation = 0;
        std::uint64_t startedSerial = 0;
        bool active = false;
        bool loop = false;
        bool oneShot = false;
        bool held = false;
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    bool Sounding(const Voice& voice) const;
    void MakeRoomForACopyOf(const AudioClip* clip);
    ALuint BufferFor(const AudioClipHandle& clip);
    void Free(Voice& voice);

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Voice, kVoices> voices_{};
    std::uint64_t startSerial_ = 0;
    bool silenced_ = false;
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer = 0;
    };
    // Device copies of clips; one whose clip has died is deleted at the next release.
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace platform
