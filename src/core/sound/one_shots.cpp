/*
 * Plays short sounds through a source: the two list functions choose a clip and hand it to
 * PlayOneShot, which does nothing when the source or the clip is missing.
 */
#include "core/sound/one_shots.h"

#include "platform/scene/engine.h"

namespace core {

void PlayOneShot(const platform::Handle<platform::AudioSource>& source, const platform::AudioClipHandle& clip,
                 float volumeScale) {
    if (source && clip) source->PlayOneShot(clip, volumeScale);
}

void PlayRandom(const platform::Handle<platform::AudioSource>& source,
                const std::vector<platform::AudioClipHandle>& clips) {
    // The source is checked here too, since its engine supplies the random number.
    if (!source || clips.empty()) return;
    const int k = source->engine().random().Range(0, static_cast<int>(clips.size()));
    PlayOneShot(source, clips[k]);
}

void PlayAt(const platform::Handle<platform::AudioSource>& source,
            const std::vector<platform::AudioClipHandle>& clips, int index) {
    if (index < 0 || index >= static_cast<int>(clips.size())) return;
    PlayOneShot(source, clips[index]);
}

}  // namespace core
