/*
 * Picks a sound back end, caches clips by name and, after each late update, passes changes in the
 * registered sources on to their voices. The sources are held as plain pointers, so each must be
 * unregistered before it is destroyed. Volume, pitch and loop are compared with the values last
 * sent, so an unchanged source costs no back end call.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/audio/openal_backend.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"

namespace platform {

Audio::Audio(Engine& engine, std::string_view backEnd) : engine_(engine) {
    if (backEnd == "openal") {
        backend_ = OpenAlBackend::Open();
    } else if (backEnd != "silent") {
        log::Writef("Audio: unknown sound back end \"{}\"; sounds are silent", backEnd);
    }
    // Reached for "silent", for an unknown name and when OpenAL did not open, so backend_ is never
    // null afterwards. silent_ only observes the object that backend_ owns.
    if (!backend_) {
        auto silent = std::make_unique<SilentBackend>();
        silent_ = silent.get();
        backend_ = std::move(silent);
    }
    sources_.reserve(64);
}

Audio::~Audio() {
    // Sources that outlive the system are left with a null pointer instead of a dangling one.
    for (AudioSource* s : sources_) s->audio_ = nullptr;
}

Audio& Audio::Install(Engine& engine, std::string_view backEnd) {
    return engine.AddSystem<Audio>(engine, backEnd);
}

Audio& Audio::Of(Engine& engine) {
    if (Audio* audio = engine.TryGet<Audio>()) return *audio;
    log::Write("Audio: no audio system was installed; sounds are silent");
    return Install(engine, "silent");
}

std::optional<std::filesystem::path> Audio::FindClipFile(std::string_view name) const {
    for (const std::string_view ending : AudioClip::kFileEndings) {
        if (auto path = engine_.resources().FindAsset("sounds", std::string(name).append(ending))) return path;
    }
    return std::nullopt;
}

AudioClipHandle Audio::LoadClip(std::string_view name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    AudioClipHandle clip;
    if (auto path = FindClipFile(name)) {
        clip = AudioClip::Load(std::string(name), *path);
    } else {
        log::Writef("Audio: no sound file sounds/{}.ogg or .wav", name);
        clip = std::make_shared<AudioClip>(std::string(name));
    }
    // The empty clip is cached too, so a missing file is not searched for or logged on every call.
    clips_.emplace(std::string(name), clip);
    backend_->Prepare(clip);
    return clip;
}

void Audio::SetMuted(AudioGroup group, bool muted) {
    muted_[static_cast<int>(group)] = muted;
    if (!muted) return;
    // Stop must not change sources_ while this loop walks it.
    for (AudioSource* s : sources_) {
        if (s->group == group) s->Stop();
    }
}

void Audio::Register(AudioSource& source) {
    // Serials start at 1 and are not reused, so Unregister can name a source even when it has no
    // voice.
    source.serial_ = ++nextSerial_;
    sources_.push_back(&source);
}

void Audio::Unregister(AudioSource& source) {
    backend_->StopSource(source.serial_);
    source.voice_ = kNoVoice;
    std::erase(sources_, &source);
}

void Audio::BeginFrame(Engine& engine) {
    backend_->Update(engine.time().unscaledTime());
}

void Audio::AfterLateUpdate(Engine& engine, float) {
    // Only a scale of exactly 0 counts: at 0.1 looping effects play on.
    const bool clockStopped = engine.time().timeScale() == 0;
    for (AudioSource* s : sources_) {
        if (s->voice_ == kNoVoice) continue;
        const bool hold = clockStopped && s->loop && s->group == AudioGroup::Effects;
        if (hold != s->held_) {
            backend_->SetHeld(s->voice_, hold);
            s->held_ = hold;
        }
        if (s->volume != s->sentGain_ || s->pitch != s->sentPitch_ || s->loop != s->sentLoop_) {
            backend_->SetParameters(s->voice_, s->volume, s->pitch, s->loop);
            s->sentGain_ = s->volume;
            s->sentPitch_ = s->pitch;
            s->sentLoop_ = s->loop;
        }
    }
}

void Audio::OnApplicationPause(Engine&, bool paused) {
    backend_->SetSilenced(paused);
}

void Audio::ReleaseUnusedResources() {
    // A count of 1 means the cache alone holds the clip; the next LoadClip of that name reads the
    // file again.
    std::erase_if(clips_, [](const auto& entry) { return entry.second.use_count() == 1; });
    backend_->ReleaseUnused();
}

}  // namespace platform
