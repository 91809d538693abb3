/*
 * Gathers the clips of all sound families into one list and writes each to a WAV file named after
 * it. The order of the Add calls is the order of the list and of the writing. Names must be
 * unique, since two equal ones would share a path.
 */
#include "synth/catalogue.h"

#include <ostream>
#include <system_error>

#include "synth/families.h"
#include "synth/wav_writer.h"

namespace sound_synth {

std::vector<Clip> GenerateAllClips() {
    std::vector<Clip> clips;
    AddUiSounds(clips);
    AddCelebrationSounds(clips);
    AddDrivingSounds(clips);
    AddVoiceSounds(clips);
    AddRaceSounds(clips);
    AddWashSounds(clips);
    AddMemorySounds(clips);
    AddMusic(clips);
    return clips;
}

bool WriteAllClips(const std::filesystem::path& folder, std::ostream& errors) {
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        errors << "sound_synth: cannot create folder " << folder << ": " << error.message() << '\n';
        return false;
    }
    // One failed file does not stop the others; it only turns the result false.
    bool ok = true;
    for (const Clip& clip : GenerateAllClips()) {
        const std::filesystem::path path = folder / (clip.name + ".wav");
        if (!WriteWav(path, clip.samples)) {
            errors << "sound_synth: cannot write " << path << '\n';
            ok = false;
        }
    }
    return ok;
}

}  // namespace sound_synth
