#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/silent_backend.h"
#include "platform/scene/system.h"

namespace platform {

class Engine;

// The engine's sound: the back end, the clip cache and the live audio sources.
class Audio final : public System {
  public:
    // "openal" tries the default device and falls back to the silent recorder (one log line) when none
    // opens; "silent" records without a device. Any other name logs a line and is silent.
    Audio(Engine& engine, std::string_view backEnd);
    ~Audio() override;

    // Adds the audio system to the engine.
    static Audio& Install(Engine& engine, std::string_view backEnd);
    // The engine's audio system; one that was never installed is added silent, with a log line.
    static Audio& Of(Engine& engine);

    // assets/sounds/<name>.ogg or .wav (AudioClip::kFileEndings), cached by name; a missing or bad
    // file gives an empty clip (logged once).
    AudioClipHandle LoadClip(std::string_view name);
    // The sound file LoadClip reads for `name`, if there is one.
    std::optional<std::filesystem::path> FindClipFile(std::string_view name) const;

    // A muted group starts no sound; muting stops its sources' main sounds (music, loops) at once and
    // lets one-shots already under way finish. Unmuting starts nothing by itself.
    void SetMuted(AudioGroup group, bool muted);
    bool muted(AudioGroup group) const { return muted_[static_cast<int>(group)]; }

    AudioBackend& backend() { return *backend_; }
    const char* backEndName() const { return backend_->name(); }
    // The recorder when the back end is silent, else null.
    SilentBackend* recorder() { return silent_; }

    void BeginFrame(Engine& engine) override;
    // Sends changed volumes and pitches on, and holds looping effects (an engine, running water)
    // while the game's clock stands still, which it does only under a pause panel; the music and the
    // buttons' sounds go on.
    void AfterLateUpdate(Engine& engine, float dt) override;
    void ReleaseUnusedResources() override;
    // Away from the game: sounds stop at once, the music holds until the game is back.
    void OnApplicationPause(Engine& engine, bool paused) override;

  private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    SilentBackend* silent_ = nullptr;
    std::map<std::string, AudioClipHandle, std::less<>> clips_;
    std::vector<AudioSource*> sources_;
    std::uint64_t nextSerial_ = 0;
    std::array<bool, kAudioGroupCount> muted_{};
};

}  // namespace platform
