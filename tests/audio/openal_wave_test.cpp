#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "temp_dir.h"
#include "wav_files.h"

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

}  // namespace
