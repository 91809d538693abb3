#pragma once

#include <cstdint>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace platform {

class Audio;

// The kind of sound a source plays, so that a whole kind can be switched off (see Audio::SetMuted).
enum class AudioGroup { Effects, Music };
inline constexpr int kAudioGroupCount = 2;

// Plays clips for its object: one main sound (Play/Stop, which may loop) and any number of
// overlapping one-shots. Changes to volume, pitch and loop reach a playing sound within the frame.
// Everything it plays stops when it is disabled, its object deactivated or destroyed.
class AudioSource : public Component {
  public:
    AudioClipHandle clip;
    bool loop = false;
    bool playOnAwake = false;  // starts when enabled
    float pitch = 1;
    float volume = 1;
    AudioGroup group = AudioGroup::Effects;

    // While the group is muted these start nothing.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays the clip once over whatever is playing. volumeScale runs from 0 to 2; above 1 is louder
    // than authored, as far as the device allows.
    void PlayOneShot(const AudioClipHandle& oneShot, float volumeScale = 1);

    std::uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Audio;
    AudioBackend* Backend() const;

    Audio* audio_ = nullptr;
    VoiceId voice_ = kNoVoice;
    std::uint64_t serial_ = 0;
    // What the playing main sound was last given, so only changes go to the device.
    float sentGain_ = 1, sentPitch_ = 1;
    bool sentLoop_ = false;
    bool held_ = false;
};

}  // namespace platform
