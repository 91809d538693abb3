#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/handle.h"

namespace core {

// One-shot playing shared by the sound singletons: nothing happens without a source, a missing clip
// plays nothing, and a list pick is uniform over the list.
void PlayOneShot(const platform::Handle<platform::AudioSource>& source, const platform::AudioClipHandle& clip,
                 float volumeScale = 1);
void PlayRandom(const platform::Handle<platform::AudioSource>& source,
                const std::vector<platform::AudioClipHandle>& clips);
void PlayAt(const platform::Handle<platform::AudioSource>& source,
            const std::vector<platform::AudioClipHandle>& clips, int index);

}  // namespace core
