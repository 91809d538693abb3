#include "platform/audio/openal_backend.h"

#include <algorithm>

#include "platform/base/log.h"

namespace platform {

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        log::Write("Audio: no OpenAL sound device opened; sounds are silent");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        log::Write("Audio: the OpenAL device gave no context; sounds are silent");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    for (Voice& v : voices_) {
        alGenSources(1, &v.source);
        alSourcef(v.source, AL_MAX_GAIN, kMaxGain);
    }
}

OpenAlBackend::~OpenAlBackend() {
    for (Voice& v : voices_) {
        alSourceStop(v.source);
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId id) {
    return const_cast<Voice*>(static_cast<const OpenAlBackend*>(this)->Find(id));
}

const OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId id) const {
    const int slot = VoiceSlotOf(id);
    if (slot < 0 || slot >= kVoices) return nullptr;
    const Voice& v = voices_[slot];
    return v.active && v.generation == VoiceGenerationOf(id) ? &v : nullptr;
}

ALuint OpenAlBackend::BufferFor(const AudioClipHandle& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (it->second.clip.lock() == clip) return it->second.buffer;
        // A dead clip's buffer: the new clip only shares its address.
        alDeleteBuffers(1, &it->second.buffer);
        buffers_.erase(it);
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 clip->samples().data(), static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)),
                 clip->sampleRate());
    buffers_.emplace(clip.get(), Buffer{clip, buffer});
    return buffer;
}

void OpenAlBackend::Free(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.active = false;
    voice.clip.reset();
}

VoiceId OpenAlBackend::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->empty()) return kNoVoice;
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (free == voices_.end()) {
        // The oldest one-shot gives way; looping sounds (music, engines) are never cut.
        Voice* oldest = nullptr;
        for (Voice& v : voices_) {
            if (!v.loop && (!oldest || v.startedSerial < oldest->startedSerial)) oldest = &v;
        }
        if (!oldest) return kNoVoice;
        Free(*oldest);
        free = voices_.begin() + (oldest - voices_.data());
    }
    const ALuint buffer = BufferFor(start.clip);
    Voice& v = *free;
    v.clip = start.clip;
    v.owner = start.source;
    v.generation = (v.generation + 1) & 0xffffff;
    v.startedSerial = ++startSerial_;
    v.loop = start.loop;
    v.active = true;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(v.source, AL_GAIN, std::clamp(start.gain, 0.0f, kMaxGain));
    alSourcef(v.source, AL_PITCH, start.pitch > 0 ? start.pitch : 1);
    alSourcei(v.source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v.source, AL_POSITION, 0, 0, 0);
    alSourcePlay(v.source);
    return MakeVoiceId(static_cast<int>(free - voices_.begin()), v.generation);
}

void OpenAlBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) Free(*v);
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL;
}

void OpenAlBackend::SetParameters(VoiceId voice, float gain, float pitch, bool loop) {
    Voice* v = Find(voice);
    if (!v) return;
    alSourcef(v->source, AL_GAIN, std::clamp(gain, 0.0f, kMaxGain));
    alSourcef(v->source, AL_PITCH, pitch > 0 ? pitch : 1);
    alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    v->loop = loop;
}

void OpenAlBackend::StopSource(std::uint64_t source) {
    for (Voice& v : voices_) {
        if (v.active && v.owner == source) Free(v);
    }
}

void OpenAlBackend::Update(double) {
    for (Voice& v : voices_) {
        if (!v.active) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) Free(v);
    }
}

void OpenAlBackend::ReleaseUnused() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
