/*
 * Plays clips through a fixed set of OpenAL sources, one per voice slot, all made when the device
 * opens. Start picks a slot, attaches the clip's device buffer and returns an id of slot and
 * generation; later calls go through Find, which ignores ids whose voice is gone. Buffers are
 * shared by the voices of a clip and kept until the clip itself has died. Update must run
 * regularly, as it is what returns ended voices to the pool.
 */
#include "platform/audio/openal_backend.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/log.h"

// The output limiter; a browser's OpenAL knows none, and its page limits the mix (app/web).
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// While a device is looked for, the sound libraries underneath (ALSA, JACK, OpenAL Soft itself)
// print their own complaints straight to stderr; on a machine without a sound card that is a screen
// of lines for what our log says once. Their stderr goes nowhere for that moment.
class QuietStderr {
  public:
#if defined(__unix__)
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // Sends out what was already buffered before the switch; the flush in the destructor
        // likewise drops what was buffered during the quiet time, before stderr is back.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

  private:
    // The real stderr, or -1 when nothing was redirected and there is nothing to restore.
    int saved_ = -1;
#endif
};

// Context attributes that switch the device's output limiter on, or null where there is none. It is
// asked for rather than left to the library's default, which has not been the same in every version
// of OpenAL Soft nor for every sample type a device writes.
const ALCint* LimitedOutput(ALCdevice* device) {
#ifdef ALC_OUTPUT_LIMITER_SOFT
    // Pairs of attribute and value, ended by 0. Static, because the pointer outlives the call.
    static constexpr ALCint kLimited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter") == ALC_TRUE) return kLimited;
#endif
    static_cast<void>(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open() {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    {
        // The scope ends before the log lines below, so stderr is restored by the time they are
        // written.
        const QuietStderr quiet;
        device = alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, LimitedOutput(device));
    }
    if (!device) {
        log::Write("Audio: no sound device was found; sound is off");
        return nullptr;
    }
    if (!context || !alcMakeContextCurrent(context)) {
        log::Write("Audio: the OpenAL device gave no context; sounds are silent");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(device, context));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    for (Voice& v : voices_) {
        alGenSources(1, &v.source);
        // A source's maximum gain is 1 by default, which would cap the louder gains that Start and
        // SetParameters allow.
        alSourcef(v.source, AL_MAX_GAIN, kMaxGain);
    }
}

OpenAlBackend::~OpenAlBackend() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source, and both go while the context is current.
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

// An id matches when its slot is in range, in use and still of the same generation. kNoVoice gives
// slot -1 and so finds nothing.
const OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId id) const {
    const int slot = VoiceSlotOf(id);
    if (slot < 0 || slot >= kVoices) return nullptr;
    const Voice& v = voices_[slot];
    return v.active && v.generation == VoiceGenerationOf(id) ? &v : nullptr;
}

// Uploads a clip at its first use and returns the same buffer afterwards. The map holds the clip
// weakly, so a cached buffer does not keep the clip's samples in memory.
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

// The buffer is detached before the clip is let go: once no voice holds the clip, its buffer may
// be deleted, which fails while a source still uses it.
void OpenAlBackend::Free(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.active = false;
    voice.clip.reset();
}

VoiceId OpenAlBackend::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->empty()) return kNoVoice;
    if (silenced_ && !start.loop) return kNoVoice;
    // Done before the search for a slot, so that the slot of a copy cut short can be used again.
    if (start.oneShot) MakeRoomForACopyOf(start.clip.get());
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
    // Kept to 24 bits because the id has room for no more; a larger count would never match the
    // one read back from an id. Slot 0 at generation 1 gives id 257.
    v.generation = (v.generation + 1) & 0xffffff;
    v.startedSerial = ++startSerial_;
    v.loop = start.loop;
    v.oneShot = start.oneShot;
    v.held = false;
    v.active = true;
    alSourcei(v.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(v.source, AL_GAIN, std::clamp(start.gain, 0.0f, kMaxGain));
    // OpenAL takes only a pitch above 0, so anything else plays at normal speed.
    alSourcef(v.source, AL_PITCH, start.pitch > 0 ? start.pitch : 1);
    alSourcei(v.source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    // Placed exactly at the listener, so distance and direction do not change a mono sound.
    alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(v.source, AL_POSITION, 0, 0, 0);
    // While silenced, a loop gets its voice and id but is not played; SetSilenced starts it when
    // the silence is lifted.
    if (!silenced_) alSourcePlay(v.source);
    return MakeVoiceId(static_cast<int>(free - voices_.begin()), v.generation);
}

void OpenAlBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) Free(*v);
}

bool OpenAlBackend::Sounding(const Voice& voice) const {
    // Starts as stopped, so a failed query reads as not sounding. A paused source counts as
    // sounding, which is how held and silenced loops still read as playing.
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL || state == AL_PAUSED;
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && Sounding(*v);
}

void OpenAlBackend::MakeRoomForACopyOf(const AudioClip* clip) {
    int copies = 0;
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        // A voice that ended stays active until the next Update, so the device is asked too;
        // otherwise finished copies would count.
        if (!v.active || !v.oneShot || v.clip.get() != clip || !Sounding(v)) continue;
        ++copies;
        if (!oldest || v.startedSerial < oldest->startedSerial) oldest = &v;
    }
    // With copies started as 5 and 9, number 5 is cut. The pointer is set whenever a copy was
    // counted.
    if (copies >= kMostCopiesOfOneClip) Free(*oldest);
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
        // Paused voices are left alone, so held sounds keep their slots.
        if (state == AL_STOPPED) Free(v);
    }
}

void OpenAlBackend::SetSilenced(bool silenced) {
    // A repeated call must do nothing: playing a source that already plays would start it again
    // from the beginning.
    if (silenced == silenced_) return;
    silenced_ = silenced;
    for (Voice& v : voices_) {
        if (!v.active) continue;
        if (!v.loop) {
            if (silenced) Free(v);
        } else if (silenced) {
            // Pausing keeps the place in the clip, from which a later play goes on.
            alSourcePause(v.source);
        } else if (!v.held) {
            alSourcePlay(v.source);
        }
    }
}

void OpenAlBackend::SetHeld(VoiceId voice, bool held) {
    Voice* v = Find(voice);
    if (!v || v->held == held) return;
    // Noted even while silenced, so that lifting the silence leaves a held loop paused and starts
    // one let go in the meantime.
    v->held = held;
    if (held) {
        alSourcePause(v->source);
    } else if (!silenced_) {
        alSourcePlay(v->source);
    }
}

void OpenAlBackend::Prepare(const AudioClipHandle& clip) {
    if (clip && !clip->empty()) BufferFor(clip);
}

void OpenAlBackend::ReleaseUnused() {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        // Active voices own their clips, so an expired clip has no voice left using its buffer.
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
