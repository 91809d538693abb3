#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A sound held in memory as 16-bit PCM, mono or stereo. A clip that failed to load is empty: it keeps
// its name and plays nothing.
class AudioClip {
  public:
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int sampleRate);
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    // The endings of the sound files a clip is read from, in the order they are looked for.
    static constexpr std::array<std::string_view, 2> kFileEndings = {".ogg", ".wav"};

    // Reads a sound file by its ending, as LoadOggVorbis or LoadWav.
    static std::shared_ptr<const AudioClip> Load(std::string name, const std::filesystem::path& file);
    // Reads a RIFF WAVE file of 16-bit PCM; anything else gives an empty clip and one log line naming
    // the file and what is wrong with it.
    static std::shared_ptr<const AudioClip> LoadWav(std::string name, const std::filesystem::path& file);
    // Reads an Ogg Vorbis file, mono or stereo, decoded whole to 16-bit PCM (the page's sounds, a
    // sixth of their WAV size); a bad one gives an empty clip and one log line, as LoadWav.
    static std::shared_ptr<const AudioClip> LoadOggVorbis(std::string name, const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    bool empty() const { return samples_.empty(); }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Interleaved samples, channels() per frame.
    const std::vector<std::int16_t>& samples() const { return samples_; }
    std::size_t frameCount() const { return channels_ ? samples_.size() / channels_ : 0; }
    double length() const { return sampleRate_ ? static_cast<double>(frameCount()) / sampleRate_ : 0.0; }

  private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    int channels_ = 0;
    int sampleRate_ = 0;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

}  // namespace platform
