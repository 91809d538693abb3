/*
 * Behaves as a sound back end without making a sound. Each voice gets a computed end time, which
 * is compared with the clock last passed to Update, so time stands still between updates. Accepted
 * starts are recorded and stops that cut a voice are counted, and both can be looked at
 * afterwards.
 */
#include "platform/audio/silent_backend.h"

#include <algorithm>

namespace platform {

SilentBackend::Voice* SilentBackend::Find(VoiceId id) {
    return const_cast<Voice*>(static_cast<const SilentBackend*>(this)->Find(id));
}

const SilentBackend::Voice* SilentBackend::Find(VoiceId id) const {
    const int slot = VoiceSlotOf(id);
    if (slot < 0 || slot >= kVoices) return nullptr;
    const Voice& v = voices_[slot];
    return v.active && v.generation == VoiceGenerationOf(id) ? &v : nullptr;
}

// Does not count a stop itself. Stop, StopSource and SetSilenced do; a voice that ends by itself
// or makes room for another is not counted.
void SilentBackend::Free(Voice& voice) {
    voice.active = false;
    voice.clip.reset();
}

VoiceId SilentBackend::Start(const VoiceStart& start) {
    if (!start.clip || start.clip->empty()) return kNoVoice;
    if (silenced_ && !start.loop) return kNoVoice;
    // Recorded as asked, before any correction: a pitch of 0 is noted as 0 though the voice runs
    // at 1. Refused starts leave no record.
    plays_.push_back({start.clip->name(), start.volumeScale, start.gain, start.pitch, start.loop,
                      start.oneShot, start.time, start.source, start.sourceName});
    if (start.oneShot) MakeRoomForACopyOf(start.clip.get());
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.active; });
    if (free == voices_.end()) {
        // Like the device pool: the sound that has the least left to play gives way.
        free = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            // Orders non-looping voices before looping ones, and among themselves by the earlier
            // end.
            return !a.loop && (b.loop || a.endsAt < b.endsAt);
        });
    }
    Voice& v = *free;
    v.clip = start.clip;
    v.source = start.source;
    // Cut to the 24 bits an id can carry, so that Find can match it.
    v.generation = (v.generation + 1) & 0xffffff;
    v.pitch = start.pitch > 0 ? start.pitch : 1;
    // A 3 second clip started at 10 with pitch 1.5 ends at 12.
    v.endsAt = now_ + start.clip->length() / v.pitch;
    v.loop = start.loop;
    v.held = false;
    v.oneShot = start.oneShot;
    v.active = true;
    return MakeVoiceId(static_cast<int>(free - voices_.begin()), v.generation);
}

bool SilentBackend::SoundingCopy(const Voice& voice, const AudioClip* clip) const {
    // The end time is checked as well, since an ended voice stays active until the next Update.
    return voice.active && voice.oneShot && voice.clip.get() == clip && now_ < voice.endsAt;
}

void SilentBackend::MakeRoomForACopyOf(const AudioClip* clip) {
    Voice* oldest = nullptr;
    int copies = 0;
    for (Voice& v : voices_) {
        if (!SoundingCopy(v, clip)) continue;
        ++copies;
        // The copy that ends first gives way; among copies of equal pitch that is the one started
        // first.
        if (!oldest || v.endsAt < oldest->endsAt) oldest = &v;
    }
    if (copies >= kMostCopiesOfOneClip) Free(*oldest);
}

int SilentBackend::CopiesSounding(std::string_view clip) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
        // Compares names, so clips loaded separately under one name are counted together. Freed
        // voices have no clip, hence the first test.
        return v.clip && v.clip->name() == clip && SoundingCopy(v, v.clip.get());
    }));
}

void SilentBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        Free(*v);
        ++stops_;
    }
}

bool SilentBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    // A loop plays until it is stopped, whatever its end time says.
    return v && (v->loop || now_ < v->endsAt);
}

void SilentBackend::SetParameters(VoiceId voice, float gain, float pitch, bool loop) {
    Voice* v = Find(voice);
    if (!v) return;
    v->loop = loop;
    if (pitch > 0 && pitch != v->pitch) {
        // Turns the time left into seconds of the clip, then back into time at the new pitch: 2
        // seconds left at pitch 1 become 1 second at pitch 2.
        const double left = std::max(0.0, v->endsAt - now_) * v->pitch;
        v->pitch = pitch;
        v->endsAt = now_ + left / pitch;
    }
}

void SilentBackend::StopSource(std::uint64_t source) {
    for (Voice& v : voices_) {
        if (v.active && v.source == source) {
            Free(v);
            ++stops_;
        }
    }
}

void SilentBackend::SetSilenced(bool silenced) {
    silenced_ = silenced;
    // Lifting the silence needs no more than the flag, as loops were never taken from their slots.
    if (!silenced) return;
    for (Voice& v : voices_) {
        if (v.active && !v.loop) {
            Free(v);
            ++stops_;
        }
    }
}

void SilentBackend::SetHeld(VoiceId voice, bool held) {
    if (Voice* v = Find(voice)) v->held = held;
}

bool SilentBackend::HoldsSoundOf(std::uint64_t source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [source](const Voice& v) { return v.active && v.held && v.source == source; });
}

void SilentBackend::Update(double now) {
    // The clock moves first, so voices that end exactly now are freed in this update.
    now_ = now;
    for (Voice& v : voices_) {
        if (v.active && !v.loop && now_ >= v.endsAt) Free(v);
    }
}

// Returns copies in the order the sounds were started, which later starts do not change.
std::vector<PlayRecord> SilentBackend::PlaysOf(std::string_view clip) const {
    std::vector<PlayRecord> found;
    for (const PlayRecord& p : plays_) {
        if (p.clip == clip) found.push_back(p);
    }
    return found;
}

}  // namespace platform
