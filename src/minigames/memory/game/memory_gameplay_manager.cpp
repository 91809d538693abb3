/*
 * Runs one memory game from the deal to the reward. Awake picks a layout, parks its cards beyond
 * the view's edges and puts the cars on them; Start then slides the cards to shuffled places. Each
 * card reports its tap to BlockFlipped, and the second tap of a turn starts CheckForMatches, which
 * turns the cards back, or removes the pair and swaps other cards, or celebrates the win and moves
 * on. The shared MemoryBlock::inputEnabled is off during the deal and the judging, so a path that
 * hands the turn back must switch it on again.
 */
#include "minigames/memory/game/memory_gameplay_manager.h"

#include <algorithm>
#include <utility>

#include "core/backgrounds/theme_background.h"
#include "core/coins/coin_flight.h"
#include "core/playtime/play_time.h"
#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_manager_memory.h"
#include "minigames/memory/game/memory_block.h"
#include "minigames/pause/minigame_pause.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/motion/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/store/settings_store.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace minigames::memory {

namespace {

using platform::Handle;
using platform::Routine;
using platform::Seconds;

constexpr std::string_view kBackScene = "MinigamesPage";
constexpr float kSlideSeconds = 1;
// The wait before each card's slide: 12 cards are all under way 0.6 to 1.2 s after the deal
// begins.
constexpr float kMinDealPause = 0.05f, kMaxDealPause = 0.1f;
constexpr float kJudgeSeconds = 1;
constexpr float kCelebrationSeconds = 0.5f;
constexpr float kAfterTurnSeconds = 1;
constexpr float kFireworksBeforeApplause = 2;
constexpr float kBeforeNextGame = 1;
// The swap glides each card a share of its remaining way every frame; it is over once the first card
// is this close to its new place (world units).
constexpr float kSwapRate = 5;
constexpr float kSwapArrival = 0.00001f;
constexpr int kFireworkSounds = 5;
constexpr float kFireworkSoundGap = 0.6f;
// The reward: the bar and counter show for a while before the first coin and after the last.
constexpr float kRewardShownSeconds = 2;
constexpr float kBarDrainRate = 10;
constexpr std::string_view kCoinTemplate = "Prefabs/Coins/Coin10UI";
constexpr platform::Vector3 kCoinStartScale{2, 2, 1};
constexpr platform::Vector3 kCoinEndScale{0.5f, 0.5f, 1};
constexpr float kCoinFlightSeconds = 1;

// A card's pair number: the last character of its car template's name, read as a decimal digit.
int PairNumberOf(const std::string& templatePath) {
    const char last = templatePath.empty() ? '\0' : templatePath.back();
    // A path ending in "7" gives '7' - '0' = 7. Cards are compared by this number alone, so the
    // cars of one family need different last digits.
    if (last >= '0' && last <= '9') return last - '0';
    platform::log::Writef(
        "Memory: car template \"{}\" does not end in a digit, the pair number its cards need", templatePath);
    return -1;
}

core::SoundManagerMemory* MemorySounds() {
    return core::SoundManagerMemory::instance.get();
}
core::SoundManager* Sounds() {
    return core::SoundManager::instance.get();
}

// Null when the object has too few children, so callers test the result.
platform::SceneObject* Child(platform::SceneObject& object, int index) {
    platform::Transform& t = object.transform();
    return index < t.childCount() ? &t.GetChild(index)->gameObject() : nullptr;
}

// Half a card's width in the world, as its cover is drawn.
float HalfWidthOf(MemoryBlock& card) {
    platform::SceneObject* cover = Child(card.gameObject(), MemoryBlock::kCoverChild);
    auto* picture = cover ? cover->GetComponent<platform::SpriteRenderer>() : nullptr;
    // Without a cover picture the width counts as 0, and the card waits with its centre on the
    // view's edge.
    return picture ? picture->bounds().extents().x : 0;
}

}  // namespace

// The order matters: ChooseLayout sets the holder the later steps read, LayCardsOffTable fills the
// list DealCars draws from, and the cars must be in place before the cards' own Start looks for
// the particle effect under them.
void MemoryGameplayManager::Awake() {
    mainCanvas = engine().FindWithTag("Canvas");
    ShowBackground();
    if (auto* button = backButton.get()) {
        // The listener holds a handle instead of a bare pointer, so a click after the manager is
        // gone does nothing.
        button->onClick.AddListener([self = Handle<MemoryGameplayManager>(this)] {
            if (self) self->LoadSceneOnClick(std::string(kBackScene));
        });
    }
    // The flag is shared and outlives the scene, so it may still be on from an earlier game;
    // DealRoutine turns it on once the cards are dealt.
    MemoryBlock::inputEnabled = false;
    ChooseLayout();

    platform::SpriteHandle cover;
    if (!blockSprites.empty()) {
        // One cover is drawn for the whole table, so the backs give no hint of the cars.
        cover = blockSprites[engine().random().Range(0, static_cast<int>(blockSprites.size()))];
    }
    LayCardsOffTable(cover);
    DealCars();
    PrepareReward();
}

void MemoryGameplayManager::ShowBackground() {
    if (!backgroundImage) return;
    // With no stored picture the image keeps the one it already has.
    if (auto picture = core::StoredMinigameBackground(engine(), core::keys::RandomBgMemory,
                                                      core::defaults::RandomBgMemory)) {
        backgroundImage->SetSprite(std::move(picture));
    }
}

void MemoryGameplayManager::ChooseLayout() {
    const platform::Camera* camera = platform::Camera::main(engine());
    // Without a camera the 4:3 layout is used.
    const bool wide = camera && camera->aspect() > kWidestFourByThreeAspect;
    platform::SceneObject* used = (wide ? blockHolderWidescreen : blockHolder4by3).get();
    platform::SceneObject* unused = (wide ? blockHolder4by3 : blockHolderWidescreen).get();
    if (unused) unused->SetActive(false);
    if (used) used->SetActive(true);
    // Everything after this works on the chosen holder; if it is missing there are no cards and no
    // pairs.
    blockHolder = used;
}

std::vector<MemoryBlock*> MemoryGameplayManager::LayoutCards() const {
    std::vector<MemoryBlock*> cards;
    if (!blockHolder) return cards;
    for (platform::Transform* child : blockHolder->transform().children()) {
        if (auto* card = child->gameObject().GetComponent<MemoryBlock>()) cards.push_back(card);
    }
    return cards;
}

// Counts the holder's children, two to a pair: 12 children make 6 pairs. Found cards are hidden
// but stay in the holder, so the number holds for the whole game and can be compared with
// numberOfMatches.
int MemoryGameplayManager::pairCount() const {
    return blockHolder ? blockHolder->transform().childCount() / 2 : 0;
}

void MemoryGameplayManager::LayCardsOffTable(const platform::SpriteHandle& cover) {
    // One entry per child, because the places are filled in by sibling index below.
    blockStartingPositions.assign(blockHolder ? blockHolder->transform().childCount() : 0, {});
    // The cards wait just beyond the view's left or right edge, wholly out of sight.
    const platform::Camera* camera = platform::Camera::main(engine());
    const float left = camera ? camera->ViewportToWorldPoint({0, 0, camera->nearClipPlane}).x : 0;
    const float right = camera ? camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane}).x : 0;
    for (MemoryBlock* card : LayoutCards()) {
        blocksList.emplace_back(card);
        if (platform::SceneObject* coverObject = Child(card->gameObject(), MemoryBlock::kCoverChild)) {
            if (auto* picture = coverObject->GetComponent<platform::SpriteRenderer>(); picture && cover) {
                picture->SetSprite(cover);
            }
        }
        platform::Transform& place = card->transform();
        // The authored place has to be saved before the card is moved away from it.
        blockStartingPositions[place.GetSiblingIndex()] = place.position();
        const bool fromTheRight = engine().random().Range(0, 2) == 1;
        const platform::Vector3 at = place.position();
        // With the right edge at x = 8 and a half width of 1, the card's centre waits at x = 9.
        const float waiting = fromTheRight ? right + HalfWidthOf(*card) : left - HalfWidthOf(*card);
        place.SetPosition({waiting, at.y, at.z});
    }
}

// For a card waiting at x = 9 whose place is at x = 3, the slide starts at 2 * 9 - 3 = 15, and its
// midpoint is (15 + 3) / 2 = 9. The height is the waiting card's own, so a card dealt to another
// row slides at a slant.
platform::Vector3 MemoryGameplayManager::DealStart(platform::Vector3 waiting, platform::Vector3 place) {
    // A smooth slide is halfway along its way halfway through its time: starting as far beyond the
    // waiting point as the place lies within it, the card passes the view's edge at half time.
    return {2 * waiting.x - place.x, waiting.y, waiting.z};
}

void MemoryGameplayManager::DealCars() {
    const bool cats = engine().random().Range(0, 2) == 1;
    // The draw removes cars from this working list, so no car is dealt to two pairs.
    carsList = cats ? catCars : dogCars;
    for (int pair = 0; pair < pairCount(); ++pair) {
        if (carsList.empty()) {
            platform::log::Writef("Memory: the {} family has fewer cars than the layout has pairs",
                                  cats ? "cat" : "dog");
            return;
        }
        const int chosen = engine().random().Range(0, static_cast<int>(carsList.size()));
        const std::string& car = carsList[chosen];
        for (int copy = 0; copy < 2 && !blocksList.empty(); ++copy) {
            // Each card leaves blocksList once it has a car, so the second copy lands on a
            // different card; a full deal leaves the list empty.
            const int slot = engine().random().Range(0, static_cast<int>(blocksList.size()));
            MemoryBlock* card = blocksList[slot].get();
            platform::SceneObject* carSlot = Child(card->gameObject(), MemoryBlock::kCarSlotChild);
            engine().Instantiate(car, carSlot ? &carSlot->transform() : &card->transform(), false);
            card->matchValue = PairNumberOf(car);
            blocksList.erase(blocksList.begin() + slot);
        }
        // Only now may the entry go: `car` refers to it and is needed for both copies.
        carsList.erase(carsList.begin() + chosen);
    }
}

// The collector's child 0 is the coin counter and child 1 the spot the coins fly to; the bar is
// the parent of the fill picture. Both stay hidden until MatchFinishedRoutine shows them.
void MemoryGameplayManager::PrepareReward() {
    if (auto* collector = coinCollector.get()) {
        if (platform::SceneObject* count = Child(*collector, 0)) {
            coinText = count->GetComponent<platform::Text>();
            if (auto* text = coinText.get()) {
                // The counter starts from the balance stored before this game's reward.
                text->text = std::to_string(engine().Get<platform::SettingsStore>().GetInt(
                    core::keys::CoinCount, core::defaults::CoinCount));
            }
        }
        coinTweenPos = Child(*collector, 1);
        collector->SetActive(false);
    }
    if (auto* fill = progressImage.get(); fill && fill->transform().parent()) {
        progressBar = &fill->transform().parent()->gameObject();
        progressBar->SetActive(false);
    }
}

void MemoryGameplayManager::Start() {
    StartRoutine(DealRoutine());
}

void MemoryGameplayManager::Update() {
    const auto* input = engine().TryGet<platform::Input>();
    if (input && input->backKeyDown()) engine().LoadScene(kBackScene);
}

Routine MemoryGameplayManager::DealRoutine() {
    // The deal of the cars used the list up; from here on it holds the cards still in play, and
    // CheckForMatches takes found pairs out.
    blocksList.clear();
    for (MemoryBlock* card : LayoutCards()) blocksList.emplace_back(card);
    const int places = static_cast<int>(blockStartingPositions.size());
    // A shuffle in place: each position swaps with a random one from itself to the end, so every
    // order is equally likely and no place is lost or used twice.
    for (int j = 0; j < places; ++j) {
        std::swap(blockStartingPositions[j], blockStartingPositions[engine().random().Range(j, places)]);
    }
    // A copy keeps the loop's indexes steady across its waits, whatever becomes of blocksList.
    const std::vector<Handle<MemoryBlock>> dealt = blocksList;
    for (std::size_t i = 0; i < dealt.size() && i < blockStartingPositions.size(); ++i) {
        co_await Seconds(engine().random().Range(kMinDealPause, kMaxDealPause));
        if (MemoryBlock* card = dealt[i].get()) {
            card->transform().SetPosition(DealStart(card->transform().position(), blockStartingPositions[i]));
            // The slide runs as the card's own routine and is not awaited, so several cards move
            // at once.
            card->StartRoutine(card->MoveRoutine(blockStartingPositions[i], kSlideSeconds));
        }
    }
    // The last cards are still sliding in; a child may already tap the ones that have landed.
    MemoryBlock::inputEnabled = true;
}

// The first card of a turn raises the count from 0 to 1 and is kept in lastBlock; the second
// raises it to 2 and starts the judging. The same card cannot arrive twice, because a card ignores
// taps while it is face up.
void MemoryGameplayManager::BlockFlipped(MemoryBlock& clickedBlock) {
    if (auto* sounds = MemorySounds()) sounds->PlayFlipSound();
    if (blocksFlippedCount == 1) {
        blocksFlippedCount = 2;
        // Switched off in the same call as the second tap, so a third card cannot be turned up
        // before the judging begins.
        MemoryBlock::inputEnabled = false;
        StartRoutine(CheckForMatches(clickedBlock));
    } else {
        ++blocksFlippedCount;
        lastBlock = clickedBlock;
    }
}

Routine MemoryGameplayManager::CheckForMatches(Handle<MemoryBlock> clickedBlock) {
    const Handle<MemoryBlock> first = lastBlock;
    const Handle<MemoryBlock> second = clickedBlock;
    co_await platform::NextFrame();
    // A card that no longer exists counts as no match, so the branch below can rely on both being
    // there when it starts.
    if (!first || !second || first->matchValue != second->matchValue) {
        platform::log::Write("No match");
        co_await Seconds(kJudgeSeconds);
        if (auto* sounds = MemorySounds()) sounds->PlayFailSound();
        for (const auto& card : {first, second}) {
            if (card) card->FlipBlockBack();
        }
        // Taps stay off while the cards turn face down again.
        co_await Seconds(kAfterTurnSeconds);
    } else {
        platform::log::Write("It's a match");
        ++numberOfMatches;
        // The game is won in this frame, so its reward is banked now: leaving during the celebration,
        // or the game ending any other way, keeps it; the coins' flights only count it up.
        if (numberOfMatches == pairCount())
            reward_.Bank(engine().Get<platform::SettingsStore>(), kRewardCoins * kCoinValue);
        // Found cards leave the list before ShuffleBoard draws from it, so only cards still in
        // play change places.
        std::erase_if(blocksList,
                      [&](const Handle<MemoryBlock>& card) { return card == first || card == second; });
        co_await Seconds(kJudgeSeconds);

        if (auto* sounds = MemorySounds()) sounds->PlaySuccessSound();
        for (const auto& card : {first, second}) {
            if (!card) continue;
            if (platform::SceneObject* part = Child(card->gameObject(), MemoryBlock::kHiddenWhenMatchedChild))
                part->SetActive(false);
            // This is the effect on the card itself; the later star burst uses the one under the
            // car slot.
            if (auto* sparkle = card->GetComponent<platform::ParticleSystem>()) sparkle->Play(false);
        }
        co_await Seconds(kCelebrationSeconds);
        // The second card's car greets first, then the first card's.
        if (second) co_await second->StartRoutine(second->DestroyBlock());
        // Each greeting is awaited for its full second, so the two voices start one after the
        // other.
        if (first) co_await first->StartRoutine(first->DestroyBlock());
        for (const auto& card : {first, second}) {
            if (card) card->StartRoutine(card->StarBurstThenDeactivate());
        }
        // Both bursts run side by side, so a single wait covers them.
        co_await Seconds(MemoryBlock::kStarBurstSeconds);

        const int pairs = pairCount();
        // With 6 pairs, finds 1 to 4 are followed by a swap; after the fourth, exactly the four
        // cards a swap needs are left. The fifth leaves only two, so there is just a pause, and
        // the sixth wins.
        if (numberOfMatches < pairs - 1) {
            ShuffleBoard();
            co_await Seconds(kAfterTurnSeconds);
        } else if (numberOfMatches == pairs) {
            // The game is won: the rest is its celebration and the next game.
            SwitchOffMinigamePause(engine());
            StartRoutine(PlayFireworks());
            // The fireworks were started without being awaited: their last sound comes about 4 *
            // 0.6 = 2.4 s in, so the applause joins before they end.
            co_await Seconds(kFireworksBeforeApplause);
            if (auto* sounds = Sounds()) sounds->PlayClappingSound();
            co_await MatchFinishedRoutine();
            co_await Seconds(kBeforeNextGame);
            StartNextGame();
            // Leaves taps switched off; the next game's deal turns them on.
            co_return;
        } else {
            co_await Seconds(kAfterTurnSeconds);
        }
    }
    // The count must return to 0 before taps do, or the next card would not count as the first of
    // its turn.
    blocksFlippedCount = 0;
    MemoryBlock::inputEnabled = true;
}

void MemoryGameplayManager::StartNextGame() {
    // A won game is a natural break, where a day's play that has reached its limit ends.
    if (core::ShowRestScreenIfTimeIsUp(engine())) return;
    // Loading the current scene again sets up a new table with a new draw of cover, cars and
    // places.
    engine().LoadScene(engine().sceneBuildIndex());
}

void MemoryGameplayManager::ShuffleBoard() {
    if (auto* sounds = MemorySounds()) sounds->PlaySwappingSound();
    // An earlier glide must end first: two routines would pull at the same cards, and a card
    // caught halfway would pass on a spot that is nobody's place.
    FinishSwap();
    blocksListShuffle = blocksList;
    // A swap takes four cards; with fewer left nothing moves.
    if (blocksListShuffle.size() < swap_.cards.size()) return;
    for (auto& picked : swap_.cards) {
        const int index = engine().random().Range(0, static_cast<int>(blocksListShuffle.size()));
        // Drawing from a copy and removing each pick gives four different cards and leaves
        // blocksList whole.
        picked = blocksListShuffle[index];
        blocksListShuffle.erase(blocksListShuffle.begin() + index);
    }
    const auto& [t1, t2, t3, t4] = swap_.cards;
    swap_.routine = StartRoutine(ShuffleBoardRoutine(t1, t2, t3, t4));
}

Routine MemoryGameplayManager::ShuffleBoardRoutine(Handle<MemoryBlock> t1, Handle<MemoryBlock> t2,
                                                   Handle<MemoryBlock> t3, Handle<MemoryBlock> t4) {
    co_await platform::NextFrame();
    const std::array cards = {t1, t2, t3, t4};
    std::array<platform::Vector3, 4> places{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Ends before `gliding` is set, so if one card is missing none of the others move.
        if (!cards[i]) co_return;
        places[i] = cards[i]->transform().position();
    }
    // t1 and t2 exchange places, and so do t3 and t4.
    swap_.targets = {places[1], places[0], places[3], places[2]};
    // Marks the targets as valid. Until then FinishSwap must not place cards, as the targets have
    // not been worked out.
    swap_.gliding = true;
    // Only the first card is measured, as all four cover the same share of their way each frame.
    // From 4 units away this takes about two and a half seconds, longer than the pause after the
    // turn, so cards may still be gliding when taps are allowed again.
    while (t1 && platform::Distance(t1->transform().position(), swap_.targets[0]) >= kSwapArrival) {
        // At 60 frames a second the step is 5 / 60, a twelfth of the remaining way, so the cards
        // slow down as they get close.
        const float step = kSwapRate * engine().time().deltaTime();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (MemoryBlock* card = cards[i].get())
                card->transform().SetPosition(
                    platform::Lerp(card->transform().position(), swap_.targets[i], step));
        }
        co_await platform::NextFrame();
    }
    FinishSwap();
}

// Serves both the natural end of a glide and a new swap that cuts one short: the cards jump the
// rest of the way to their exact places. Clearing swap_ afterwards makes a repeated call leave the
// cards alone.
void MemoryGameplayManager::FinishSwap() {
    for (std::size_t i = 0; swap_.gliding && i < swap_.cards.size(); ++i) {
        if (MemoryBlock* card = swap_.cards[i].get()) card->transform().SetPosition(swap_.targets[i]);
    }
    StopRoutine(swap_.routine);
    swap_ = {};
}

Routine MemoryGameplayManager::PlayFireworks() {
    co_await platform::NextFrame();
    if (auto* fireworks = finishParticles.get()) {
        // Stopping first makes the effect start from its beginning even if it was already playing.
        fireworks->Stop();
        fireworks->Play();
    }
    for (int sound = 0; sound < kFireworkSounds; ++sound) {
        // The gap comes before each sound but the first, so they start at about 0, 0.6, 1.2, 1.8
        // and 2.4 s.
        if (sound > 0) co_await Seconds(kFireworkSoundGap);
        if (auto* sounds = MemorySounds()) sounds->PlayFireworkSound();
    }
}

// Shows the bar and the counter, then sends the coins off one at a time. Draining the bar sets
// their pace: the next coin leaves when the bar has lost this one's share. The money is already
// banked, so this is display only.
Routine MemoryGameplayManager::MatchFinishedRoutine() {
    if (coinCollector) coinCollector->SetActive(true);
    if (progressBar) progressBar->SetActive(true);
    co_await Seconds(kRewardShownSeconds);
    for (int coin = 0; coin < kRewardCoins; ++coin) {
        FlyCoin();
        if (auto* sounds = Sounds()) sounds->PlayCoinSound();
        // The bar drains by one coin's share while the coin is on its way.
        const float target = (kRewardCoins - 1 - coin) * kBarUnitsPerCoin;
        // The easing only creeps towards the target, so the loop settles for one unit above it.
        // The last coin's target is 0, which leaves a sliver at most one unit wide.
        while (progressImage && progressImage->sizeDelta.x > target + 1) {
            platform::Vector2& size = progressImage->sizeDelta;
            size.x = platform::Lerp(size.x, target, kBarDrainRate * engine().time().deltaTime());
            co_await platform::NextFrame();
        }
    }
    // Longer than a coin's one-second flight, so the last coin lands while the counter is still
    // showing.
    co_await Seconds(kRewardShownSeconds);
    if (coinCollector) coinCollector->SetActive(false);
}

void MemoryGameplayManager::FlyCoin() {
    platform::SceneObject* coin =
        engine().Instantiate(kCoinTemplate, mainCanvas ? &mainCanvas->transform() : nullptr, true);
    if (!coin) return;
    if (progressBar) coin->transform().SetPosition(progressBar->transform().position());
    coin->transform().SetLocalScale(kCoinStartScale);
    // With no spot to fly to, the coin's target is where it already is.
    const platform::Vector3 target =
        coinTweenPos ? coinTweenPos->transform().position() : coin->transform().position();
    core::StartCoinFlight(
        *coin, target, kCoinEndScale,
        [self = Handle<MemoryGameplayManager>(this), flying = Handle<platform::SceneObject>(coin)] {
            // Either object may be gone before the coin lands, so both are held by handle and
            // checked.
            if (self && flying) self->UpdateCoins(*flying);
        },
        kCoinFlightSeconds);
}

// Runs once per landed coin. Bank received kRewardCoins * kCoinValue and each landing passes one
// kCoinValue, so the landings add up to the banked sum.
void MemoryGameplayManager::UpdateCoins(platform::SceneObject& coinUI) {
    const int shown = reward_.Land(engine().Get<platform::SettingsStore>(), kCoinValue);
    if (auto* text = coinText.get()) text->text = std::to_string(shown);
    engine().Destroy(coinUI);
}

void MemoryGameplayManager::LoadSceneOnClick(const std::string& scene) {
    core::PlayButtonSound();
    engine().LoadScene(scene);
}

}  // namespace minigames::memory
