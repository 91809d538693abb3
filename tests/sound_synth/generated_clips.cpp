/*
 * Holds two lists that the sound tests share: the clips the synthesiser really makes, and the
 * names it is expected to make. Each is built inside a function on the first call and kept until
 * the program ends, so later calls cost only the return of a reference. The two are built apart
 * from each other, the expected names being spelled out here instead of read from the catalogue,
 * so comparing them can show a clip that is missing or misnamed.
 */
#include "generated_clips.h"

#include "synth/catalogue.h"

namespace sound_synth_test {

// The reference stays valid for the whole run because the vector is a function-local static and
// const. Callers rely on this: the menu music test returns a reference to the samples inside one
// of these clips.
const std::vector<sound_synth::Clip>& GeneratedClips() {
    static const std::vector<sound_synth::Clip> clips = sound_synth::GenerateAllClips();
    return clips;
}

const std::set<std::string>& ExpectedClipNames() {
    // The lambda runs once, which lets the set be filled by loops and still end up const. A name
    // entered twice collapses into one without any sign.
    static const std::set<std::string> names = [] {
        std::set<std::string> n = {"button_pop",
                                   "coin",
                                   "coin10",
                                   "page_slide",
                                   "wheel_ratchet",
                                   "applause",
                                   "fireworks",
                                   "firework",
                                   "balloon_pop",
                                   "prize_fanfare",
                                   "jump",
                                   "landing",
                                   "obstacle",
                                   "engine_loop",
                                   "race_get_ready",
                                   "race_three",
                                   "race_two",
                                   "race_one",
                                   "race_go",
                                   "race_mud",
                                   "race_stars",
                                   "race_turbo",
                                   "race_slow_down",
                                   "race_accelerate",
                                   "race_lane_change",
                                   "race_lane_blocked",
                                   "wash_coin",
                                   "wash_tool_appear",
                                   "wash_tool_disappear",
                                   "wash_finish",
                                   "wash_bubble_appear",
                                   "memory_coming",
                                   "memory_fail",
                                   "memory_flip",
                                   "memory_swapping",
                                   "memory_success",
                                   "menu_music",
                                   "lullaby"};
        // Five voices with three takes each give 15 names, from voice_dog_big_1 to
        // voice_cat_lady_3.
        for (const char* voice : {"dog_big", "dog_puppy", "cat_baby", "cat_scary", "cat_lady"}) {
            for (int i = 1; i <= 3; ++i) n.insert("voice_" + std::string(voice) + "_" + std::to_string(i));
        }
        for (int i = 1; i <= 3; ++i) {
            n.insert("race_obstacle_" + std::to_string(i));
            n.insert("race_star_" + std::to_string(i));
            n.insert("race_place_" + std::to_string(i));
        }
        for (int i = 1; i <= 3; ++i) n.insert("wash_shine_" + std::to_string(i));
        // Tools count from 0, unlike the numbered names above, which start at 1: seven tools with
        // three parts each give 21 names, wash_start_0 to wash_loop_6.
        for (int tool = 0; tool <= 6; ++tool) {
            for (const char* part : {"wash_start_", "wash_end_", "wash_loop_"})
                n.insert(part + std::to_string(tool));
        }
        return n;
    }();
    return names;
}

}  // namespace sound_synth_test
