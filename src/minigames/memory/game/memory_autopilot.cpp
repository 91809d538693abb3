/*
 * A system adds one player component to each loaded scene that has a MemoryGameplayManager, and
 * the players write to the system's single record. Each frame a player first looks at the cards,
 * then counts matches, then may tap one card through injected touches. What it knows comes from
 * cards it has seen face up, held in vectors that share one index per card.
 */
#include "minigames/memory/game/memory_autopilot.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/settings/keys.h"
#include "minigames/memory/game/memory_block.h"
#include "minigames/memory/game/memory_gameplay_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"

namespace minigames::memory {

namespace {

// Differs from matchValue's default of -1, so even a card seen with that default is not taken for
// unseen.
constexpr int kUnseen = INT_MIN;
// A card that moved less than this since the last frame is at rest (world units).
constexpr float kRestingDistance = 0.0001f;

int StoredCoins(platform::Engine& engine) {
    return engine.Get<platform::SettingsStore>().GetInt(core::keys::CoinCount, core::defaults::CoinCount);
}

}  // namespace

void MemoryAutopilot::Start() {
    manager_ = engine().FindObjectOfType<MemoryGameplayManager>();
    if (!manager_ || !manager_->blockHolder) return;
    for (platform::Transform* child : manager_->blockHolder->transform().children()) {
        if (auto* card = child->gameObject().GetComponent<MemoryBlock>()) cards_.emplace_back(card);
    }
    // Slot i in these three vectors belongs to cards_[i]; no card counts as resting until Look has
    // run.
    seen_.assign(cards_.size(), kUnseen);
    lastPlace_.assign(cards_.size(), {});
    resting_.assign(cards_.size(), false);
}

void MemoryAutopilot::Update() {
    if (!manager_ || !record) return;
    Look();
    // Adds only the new matches: a count going from 2 to 3 adds 1 to the run's total.
    record->pairsFound += manager_->numberOfMatches - matchesCounted_;
    matchesCounted_ = manager_->numberOfMatches;
    if (!wonCounted_ && matchesCounted_ == manager_->pairCount()) {
        wonCounted_ = true;
        ++record->gamesWon;
    }

    const double now = engine().time().time();
    if (!MemoryBlock::inputEnabled) {
        // Each blocked frame pushes the next tap back, so if input was last off at 10.0 s, no tap
        // comes before 10.35 s.
        nextTapAt_ = std::max(nextTapAt_, now + kSecondsBetweenTaps);
        return;
    }
    if (now < nextTapAt_) return;
    if (MemoryBlock* card = ChooseCard()) {
        Tap(*card);
        nextTapAt_ = now + kSecondsBetweenTaps;
    }
}

void MemoryAutopilot::Look() {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const MemoryBlock* card = cards_[i].get();
        if (!card) continue;
        const platform::Vector3 place = card->transform().position();
        resting_[i] = platform::Distance(place, lastPlace_[i]) < kRestingDistance;
        lastPlace_[i] = place;
        // A value is learnt only while the card is face up and stays known after it is flipped
        // back.
        if (card->clicked && card->gameObject().activeInHierarchy()) seen_[i] = card->matchValue;
    }
}

MemoryBlock* MemoryAutopilot::KnownPartner(int value, const MemoryBlock* besides) const {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const MemoryBlock* card = cards_[i].get();
        // `besides` is left out because that card would match its own remembered value.
        if (card && card != besides && seen_[i] == value && !card->clicked && resting_[i] &&
            card->gameObject().activeInHierarchy()) {
            return cards_[i].get();
        }
    }
    return nullptr;
}

// Takes, in order: the known partner of a face-up card; with none face up, a card whose partner is
// known; an unseen card; the first resting face-down card. If cards 0 and 3 were both seen as 4,
// card 0 is returned first, and once it is up, card 3.
MemoryBlock* MemoryAutopilot::ChooseCard() {
    const MemoryBlock* faceUp = nullptr;
    MemoryBlock* unseen = nullptr;
    MemoryBlock* anyCard = nullptr;
    MemoryBlock* knownPair = nullptr;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        MemoryBlock* card = cards_[i].get();
        if (!card || !card->gameObject().activeInHierarchy()) continue;
        if (card->clicked) {
            faceUp = card;
            continue;
        }
        if (!resting_[i]) continue;
        if (!anyCard) anyCard = card;
        if (seen_[i] == kUnseen) {
            if (!unseen) unseen = card;
        } else if (!knownPair && KnownPartner(seen_[i], card)) {
            knownPair = card;
        }
    }
    if (faceUp) {
        if (MemoryBlock* partner = KnownPartner(faceUp->matchValue, faceUp)) return partner;
    } else if (knownPair) {
        return knownPair;
    }
    return unseen ? unseen : anyCard;
}

void MemoryAutopilot::Tap(const MemoryBlock& card) {
    auto* input = engine().TryGet<platform::Input>();
    const platform::Camera* camera = platform::Camera::main(engine());
    if (!input || !camera) return;
    const platform::Vector3 screen = camera->WorldToScreenPoint(card.transform().position());
    // Flips the y axis: on a screen 720 high, y 200 becomes 520.
    const platform::Vector2 point{
        screen.x, static_cast<float>(platform::RenderWorld::Of(engine()).screenHeight()) - screen.y};
    input->InjectTouch(0, platform::TouchPhase::Began, point);
    input->InjectTouch(0, platform::TouchPhase::Ended, point);
}

void MemoryAutopilots::BeginFrame(platform::Engine& engine) {
    if (!sceneLoaded_) return;
    sceneLoaded_ = false;
    if (!engine.FindObjectOfType<MemoryGameplayManager>()) return;
    // Taken once, at the first game, so the reported coins are the change over the whole run: 250
    // then and 350 at the end print 100.
    if (record_.coinsAtStart < 0) record_.coinsAtStart = StoredCoins(engine);
    ++record_.gamesDealt;
    engine.CreateObject("MemoryAutopilot").AddComponent<MemoryAutopilot>().record = &record_;
}

std::string MemoryAutopilots::Report(platform::Engine& engine) const {
    if (record_.gamesDealt == 0) return {};
    char line[160];
    std::snprintf(line, sizeof line, "autopilot: MemoryScene found %d pairs, won %d of %d games, %d coins\n",
                  record_.pairsFound, record_.gamesWon, record_.gamesDealt,
                  StoredCoins(engine) - record_.coinsAtStart);
    return line;
}

MemoryAutopilots& AddMemoryAutopilot(platform::Engine& engine) {
    return engine.AddSystem<MemoryAutopilots>();
}

}  // namespace minigames::memory
