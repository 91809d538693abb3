#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "temp_dir.h"
#include "wav_files.h"
#include "wav_reader.h"

namespace {

// OpenAL Soft reads its configuration once, at its first call, so the wave-writer set-up must be in
// place before any test of this program touches OpenAL.
const testing_support::TempDir& WaveFolder() {
    static testing_support::TempDir folder;
    return folder;
}

const bool kWaveConfigured = [] {
    const auto& dir = WaveFolder().path();
    std::ofstream(dir / "alsoft.conf")
        << "drivers = wave\n\n[wave]\nfile = " << (dir / "out.wav").string() << "\n";
    setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
    return true;
}();

// Largest absolute 16-bit sample in the data of a WAV file the wave writer made.
int PeakOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto data = bytes.find("data");
    if (data == std::string::npos) return -1;
    int peak = 0;
    for (std::size_t i = data + 8; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                      (static_cast<unsigned char>(bytes[i + 1]) << 8));
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

TEST(OpenAlWaveWriter, AHeadlessOpenAlRunWritesWhatItPlays) {
    ASSERT_TRUE(kWaveConfigured);
    testing_support::TempDir data, assets;
    audio_test::WriteWav(assets.path() / "sounds" / "tone.wav", audio_test::Tone(0.3, 440, 0.25), 1, 44100);
    {
        platform::Engine engine(platform::EngineConfig{data.path(), assets.path(), 1});
        platform::Audio& audio = platform::Audio::Install(engine, "openal");
        if (std::string(audio.backEndName()) != "openal") GTEST_SKIP() << "no OpenAL device opened";
        auto& source = engine.CreateObject("Speaker").AddComponent<platform::AudioSource>();
        source.PlayOneShot(audio.LoadClip("tone"), 2);
        for (int i = 0; i < 30; ++i) {
            engine.RunFrame(1 / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    const auto out = WaveFolder().path() / "out.wav";
    ASSERT_TRUE(std::filesystem::exists(out));
    // The tone peaks at a quarter of full scale; a volume scale of 2 must come out louder than that.
    EXPECT_GT(PeakOf(out), 32767 / 4 + 2000);
}

// What the wave writer made of `sounds` started in one frame and left to play for half a second:
// each (clip file, volume scale) once, from one source.
std::vector<float> Mixed(const std::vector<std::pair<std::string, float>>& sounds) {
    testing_support::TempDir data, assets;
    for (const auto& [name, scale] : sounds)
        audio_test::WriteWav(assets.path() / "sounds" / (name + ".wav"), audio_test::Tone(0.3, 440, 0.9), 1,
                             44100);
    {
        platform::Engine engine(platform::EngineConfig{data.path(), assets.path(), 1});
        platform::Audio& audio = platform::Audio::Install(engine, "openal");
        if (std::string(audio.backEndName()) != "openal") return {};
        auto& source = engine.CreateObject("Speaker").AddComponent<platform::AudioSource>();
        for (const auto& [name, scale] : sounds) source.PlayOneShot(audio.LoadClip(name), scale);
        for (int i = 0; i < 30; ++i) {
            engine.RunFrame(1 / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    const auto captured =
        testing_support::ParseWav(testing_support::ReadFileBytes(WaveFolder().path() / "out.wav"));
    return captured ? captured->samples : std::vector<float>{};
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    return peak;
}

// A shower of one sound is heard as two copies at a time, well under full scale.
TEST(OpenAlWaveWriter, TwentyCopiesOfOneSoundInAFrameSoundAsTwo) {
    ASSERT_TRUE(kWaveConfigured);
    const std::vector<float> heard = Mixed(std::vector<std::pair<std::string, float>>(20, {"chime", 0.5f}));
    if (heard.empty()) GTEST_SKIP() << "no OpenAL device opened";
    // One copy at half its volume peaks at 0.45 of full scale, give or take the panning.
    EXPECT_LT(Peak(heard), 0.75f);
    EXPECT_GT(Peak(heard), 0.5f) << "fewer than two copies sounded";
}

// Loud sounds of every kind at once are held at full scale by the device's limiter, never past it.
TEST(OpenAlWaveWriter, ManyLoudSoundsAtOnceAreLimitedAtFullScale) {
    ASSERT_TRUE(kWaveConfigured);
    std::vector<std::pair<std::string, float>> sounds;
    for (int kind = 0; kind < 8; ++kind) sounds.emplace_back("loud" + std::to_string(kind), 2.0f);
    const std::vector<float> heard = Mixed(sounds);
    if (heard.empty()) GTEST_SKIP() << "no OpenAL device opened";
    // Unlimited, eight tones at twice their volume would reach ten times full scale.
    EXPECT_LE(Peak(heard), 1.0001f);
    EXPECT_GT(Peak(heard), 0.9f);
}

}  // namespace
