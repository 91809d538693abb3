/*
 * Plays sounds for one object through the engine's audio system. Enabling registers the source and
 * disabling unregisters it, and between the two Play keeps the id of the main sound while
 * PlayOneShot keeps none. Without an audio system the calls quietly do nothing.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/scene/engine.h"

namespace platform {

AudioBackend* AudioSource::Backend() const {
    return audio_ ? &audio_->backend() : nullptr;
}

void AudioSource::OnEnable() {
    // Registers once for each enabling; OnDisable clears audio_, so a source enabled again gets a
    // new serial.
    if (!audio_) {
        audio_ = &Audio::Of(engine());
        audio_->Register(*this);
    }
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    if (audio_) audio_->Unregister(*this);
    audio_ = nullptr;
}

void AudioSource::Play() {
    AudioBackend* backend = Backend();
    if (!backend) return;
    // The old sound stops before the mute check, so Play on a muted group still ends what was
    // playing.
    backend->Stop(voice_);
    voice_ = kNoVoice;
    if (audio_->muted(group)) return;
    VoiceStart start{
        clip, volume, 1, pitch, loop, false, serial_, gameObject().name().c_str(), engine().time().time()};
    voice_ = backend->Start(start);
    // A new voice starts unheld and with these values, so the next AfterLateUpdate sends only real
    // changes.
    held_ = false;
    sentGain_ = volume;
    sentPitch_ = pitch;
    sentLoop_ = loop;
}

void AudioSource::Stop() {
    if (AudioBackend* backend = Backend()) backend->Stop(voice_);
    voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
    const AudioBackend* backend = Backend();
    return backend && voice_ != kNoVoice && backend->IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClipHandle& oneShot, float volumeScale) {
    AudioBackend* backend = Backend();
    if (!backend || audio_->muted(group)) return;
    const float scale = std::clamp(volumeScale, 0.0f, 2.0f);
    VoiceStart start{oneShot,
                     volume * scale,
                     scale,
                     pitch,
                     false,
                     true,
                     serial_,
                     gameObject().name().c_str(),
                     engine().time().time()};
    // The id is dropped, so Stop does not reach a one-shot; disabling the source does, by its
    // serial.
    backend->Start(start);
}

}  // namespace platform
