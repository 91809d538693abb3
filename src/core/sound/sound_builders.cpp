/*
 * Builds the four sound managers as scene objects and fills their clip fields by file name. Each
 * Add function opens a BuildScope, makes a clip loader, lets Place create the object with its
 * audio sources and manager component, then assigns clips through the returned reference. Single
 * sounds go through the loader, while sets of variations go through Numbered, which takes as many
 * files as it finds. The scope lasts until the function returns, so the fields are filled inside
 * it.
 */
#include "core/sound/sound_builders.h"

#include <string>
#include <vector>

#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_memory.h"
#include "core/sound/sound_manager_race.h"
#include "core/sound/sound_manager_washing.h"
#include "platform/audio/audio.h"
#include "platform/scene/build_scope.h"
#include "platform/scene/engine.h"

namespace core {
namespace {

// Every file prefix + N for N = first, first + 1, ... until one is missing: voice variations and
// the per-tool sounds come as numbered files.
std::vector<platform::AudioClipHandle> Numbered(platform::Engine& engine, const std::string& prefix,
                                                int first) {
    // The list ends at the first gap: with files 1, 2 and 4 present it holds two clips and never
    // reaches 4. If the file numbered `first` is missing, the list is empty.
    std::vector<platform::AudioClipHandle> clips;
    platform::Audio& audio = platform::Audio::Of(engine);
    for (int n = first;; ++n) {
        const std::string name = prefix + std::to_string(n);
        if (!audio.FindClipFile(name)) break;
        clips.push_back(audio.LoadClip(name));
    }
    return clips;
}

// The lambda holds a reference to the engine's Audio, not a copy, so it must not outlive it; the
// builders below keep it as a local.
auto ClipLoader(platform::Engine& engine) {
    return [&audio = platform::Audio::Of(engine)](const char* name) { return audio.LoadClip(name); };
}

// A root object with the effects source, and optionally a child with a second, looping source.
template <typename T>
T& Place(platform::Engine& engine, const char* name, platform::AudioSource** second, const char* secondName) {
    // The effects source is added before T because a manager's Awake, as in SoundManagerRace,
    // looks for an AudioSource on its own object.
    platform::SceneObject& object = engine.CreateObject(name);
    object.AddComponent<platform::AudioSource>();
    // `second` both asks for the child and receives its source; when it is null there is one
    // source and `secondName` is not read.
    if (second) {
        platform::SceneObject& child = engine.CreateObject(secondName, &object.transform());
        *second = &child.AddComponent<platform::AudioSource>();
        (*second)->loop = true;
    }
    return object.AddComponent<T>();
}

}  // namespace

SoundManager& AddSoundManager(platform::Engine& engine) {
    const platform::BuildScope scope(engine);
    const auto clip = ClipLoader(engine);
    platform::AudioSource* music = nullptr;
    auto& s = Place<SoundManager>(engine, "SoundManager", &music, "BackgroundMusic");
    music->clip = clip("menu_music");
    // Of the sources built here, this one alone is put in the Music group; the washing loop keeps
    // the group it was created with.
    music->group = platform::AudioGroup::Music;
    s.backgroundMusicPlayer = music;
    s.buttonSound = clip("button_pop");
    s.coinSound = clip("coin");
    s.dogBigSound = Numbered(engine, "voice_dog_big_", 1);
    s.dogPuppySound = Numbered(engine, "voice_dog_puppy_", 1);
    s.catBabySound = Numbered(engine, "voice_cat_baby_", 1);
    s.catScarySound = Numbered(engine, "voice_cat_scary_", 1);
    s.catLadySound = Numbered(engine, "voice_cat_lady_", 1);
    s.fallSound = clip("landing");
    s.jumpSound = clip("jump");
    s.obstacleSound = clip("obstacle");
    s.coin10Sound = clip("coin10");
    s.slideSound = clip("page_slide");
    s.clappingSound = clip("applause");
    s.fireworksSound = clip("fireworks");
    s.baloonSound = clip("balloon_pop");
    s.spinWheelSound = clip("wheel_ratchet");
    s.carEnlargeSound = clip("prize_fanfare");
    return s;
}

SoundManagerRace& AddSoundManagerRace(platform::Engine& engine) {
    const platform::BuildScope scope(engine);
    const auto clip = ClipLoader(engine);
    auto& s = Place<SoundManagerRace>(engine, "SoundManagerRace", nullptr, nullptr);
    s.getReadySound = clip("race_get_ready");
    s.oneSound = clip("race_one");
    s.twoSound = clip("race_two");
    s.threeSound = clip("race_three");
    s.goSound = clip("race_go");
    s.mudSound = clip("race_mud");
    s.obstacleSounds = Numbered(engine, "race_obstacle_", 1);
    s.starsSound = clip("race_stars");
    s.turboSound = clip("race_turbo");
    s.slowDownSound = clip("race_slow_down");
    s.accelerateSound = clip("race_accelerate");
    s.langeChangeSound = clip("race_lane_change");
    s.laneBlockedSound = clip("race_lane_blocked");
    s.starSounds = Numbered(engine, "race_star_", 1);
    s.fireworkSound = clip("firework");
    // race_place_1 lands at index 0, which is why PlayPlaceSound subtracts one from the place.
    s.placeSounds = Numbered(engine, "race_place_", 1);
    return s;
}

SoundManagerWashing& AddSoundManagerWashing(platform::Engine& engine) {
    const platform::BuildScope scope(engine);
    const auto clip = ClipLoader(engine);
    platform::AudioSource* loop = nullptr;
    auto& s = Place<SoundManagerWashing>(engine, "SoundManagerWashing", &loop, "ToolLoop");
    // Here this field holds the looping ToolLoop source, which gets no clip yet; the candidates go
    // into `loopSounds`.
    s.backgroundMusicPlayer = loop;
    s.coinSound = clip("wash_coin");
    s.toolAppearSound = clip("wash_tool_appear");
    s.toolDisappearSound = clip("wash_tool_disappear");
    s.finishSound = clip("wash_finish");
    s.bubbleAppearSound = clip("wash_bubble_appear");
    // The start, end and loop sets count from 0, so index and file number agree; the shine set
    // counts from 1, so its index 0 is wash_shine_1.
    s.startSounds = Numbered(engine, "wash_start_", 0);
    s.endSounds = Numbered(engine, "wash_end_", 0);
    s.loopSounds = Numbered(engine, "wash_loop_", 0);
    s.shineSounds = Numbered(engine, "wash_shine_", 1);
    return s;
}

SoundManagerMemory& AddSoundManagerMemory(platform::Engine& engine) {
    const platform::BuildScope scope(engine);
    const auto clip = ClipLoader(engine);
    auto& s = Place<SoundManagerMemory>(engine, "SoundManagerMemory", nullptr, nullptr);
    s.comingSound = clip("memory_coming");
    s.failSound = clip("memory_fail");
    s.fireworkSound = clip("firework");
    s.flipSound = clip("memory_flip");
    s.swappingSound = clip("memory_swapping");
    s.successSound = clip("memory_success");
    return s;
}

}  // namespace core
