// A child's turns: which taps count, what a mismatch and a match do, the swap after a pair, and
// leaving the game.
#include <algorithm>
#include <set>

#include "memory_fixture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace {

using memory_testing::MemoryTest;
using minigames::memory::MemoryBlock;
using minigames::memory::MemoryGameplayManager;
using platform::Vector3;

// Picks cards by their clicked flag and keeps the table's order; with no card turned up the result
// is empty, which is what the dealing test looks for.
std::vector<MemoryBlock*> FaceUp(const std::vector<MemoryBlock*>& cards) {
    std::vector<MemoryBlock*> up;
    for (MemoryBlock* card : cards) {
        if (card->clicked) up.push_back(card);
    }
    return up;
}

TEST_F(MemoryTest, TapsWhileTheCardsAreDealtDoNothing) {
    Open();
    StepFrames(10);
    // Stops the test if the deal is already over after ten frames, because the taps below prove
    // something only while input is still off.
    ASSERT_FALSE(MemoryBlock::inputEnabled);
    for (MemoryBlock* card : Cards()) card->OnPointerDown();
    EXPECT_TRUE(FaceUp(Cards()).empty());
    EXPECT_EQ(Plays("memory_flip"), 0u);
    // The turn's counter must stay at zero as well: a tap counted here would make the child's
    // first real tap look like the second card of a pair.
    EXPECT_EQ(manager().blocksFlippedCount, 0);
}

TEST_F(MemoryTest, ASecondTapOnAFaceUpCardAndATapWhileAPairIsJudgedDoNothing) {
    OpenDealt();
    auto [first, second] = FindMismatch();
    Tap(*first);
    EXPECT_TRUE(first->clicked);
    Tap(*first);
    EXPECT_EQ(manager().blocksFlippedCount, 1) << "the face-up card counted twice";
    EXPECT_EQ(Plays("memory_flip"), 1u);

    Tap(*second);
    // The third tap means something only once two cards are counted and the pair is being judged,
    // so the test stops here otherwise.
    ASSERT_EQ(manager().blocksFlippedCount, 2);
    EXPECT_FALSE(MemoryBlock::inputEnabled);
    MemoryBlock* third = nullptr;
    for (MemoryBlock* card : Unmatched()) third = card;
    Tap(*third);
    EXPECT_FALSE(third->clicked);
    // The two flips are those of the first and second card; a third one accepted during judging
    // would have made it 3.
    EXPECT_EQ(Plays("memory_flip"), 2u);
}

TEST_F(MemoryTest, AMismatchTurnsBothCardsBackAndCostsNothing) {
    // A known balance above zero lets both a charge and a payment show up in the check for 30
    // below.
    store().SetInt(core::keys::CoinCount, 30);
    OpenDealt();
    // Taken before the turn, so that comparing the whole list afterwards catches a move of any
    // card, not just of the two tapped ones.
    const std::vector<Vector3> places = Places();
    auto [first, second] = FindMismatch();
    PlayTurn(first, second);

    EXPECT_FALSE(first->clicked);
    EXPECT_FALSE(second->clicked);
    EXPECT_TRUE(MemoryBlock::inputEnabled);
    EXPECT_EQ(manager().blocksFlippedCount, 0);
    EXPECT_EQ(manager().numberOfMatches, 0);
    // The list gives up two cards for each pair found, so after a mismatch it still holds all
    // twelve; the pair test below sees it fall to ten.
    EXPECT_EQ(manager().blocksList.size(), 12u);
    EXPECT_EQ(Plays("memory_fail"), 1u);
    EXPECT_EQ(Plays("memory_swapping"), 0u) << "only a pair leads to a swap";
    EXPECT_EQ(Places(), places);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(test_.log().Matching("No match").size(), 1u);

    // Both can be turned up again straight away.
    Tap(*first);
    EXPECT_TRUE(first->clicked);
}

TEST_F(MemoryTest, APairGreetsInTheDriversVoicesBurstsIntoStarsAndLeavesTheTable) {
    OpenDealt();
    auto [first, second] = FindPair();
    PlayTurn(first, second);

    EXPECT_EQ(manager().numberOfMatches, 1);
    EXPECT_EQ(manager().blocksList.size(), 10u);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_EQ(Plays("memory_success"), 1u);
    std::size_t voices = 0;
    // The comparison adds 1 or 0, so this counts clips by their prefix and does not depend on
    // which voices were picked.
    for (const platform::PlayRecord& play : sounds().plays()) voices += play.clip.starts_with("voice_");
    EXPECT_EQ(voices, 2u) << "each car says hello once";
    EXPECT_EQ(test_.log().Matching("It's a match").size(), 1u);
    EXPECT_TRUE(MemoryBlock::inputEnabled);
    EXPECT_EQ(manager().blocksFlippedCount, 0);
}

// Places are read before and after each of three turns and compared by index. This relies on
// Cards() and Places() listing the same cards in the same order, matched ones included. Three
// pairs take six of the twelve cards, which leaves six on the table, still enough for the four
// cards that two exchanges need.
TEST_F(MemoryTest, ASwapExchangesTwoPairsOfUnmatchedPlacesAndNeverMovesAMatchedCard) {
    OpenDealt();
    for (int pair = 1; pair <= 3; ++pair) {
        const std::vector<Vector3> before = Places();
        auto [first, second] = FindPair();
        PlayTurn(first, second);
        // While cards glide they stand between places, and such a position would not be found in
        // the earlier list below.
        StepSeconds(3);  // the glide ends
        // The sound count runs on over the whole game, so after the second pair it must be 2, not
        // 1.
        EXPECT_EQ(Plays("memory_swapping"), static_cast<std::size_t>(pair));

        const std::vector<Vector3> after = Places();
        const auto cards = Cards();
        std::vector<std::size_t> moved;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (after[i] == before[i]) continue;
            moved.push_back(i);
            EXPECT_TRUE(cards[i]->gameObject().activeSelf()) << "a matched card moved";
            // It took the place another moved card left, and that card took its place.
            const auto from = std::find(before.begin(), before.end(), after[i]);
            // This has to stop the test, since the next check uses the found position as an index,
            // and end() would lead past the last card.
            ASSERT_NE(from, before.end()) << "a card left the table's places";
            // With places A, B, C before, if card 0 now stands at B, the search gives index 1, and
            // card 1 must now stand at A. A rotation of three cards, with card 1 at C, fails here.
            EXPECT_EQ(after[from - before.begin()], before[i]) << "not an exchange of two places";
        }
        // Two exchanges move two cards each, which makes four.
        EXPECT_EQ(moved.size(), 4u) << "after pair " << pair;
    }
}

TEST_F(MemoryTest, TheBackKeyLeavesAtOnceWithoutASoundAndAnUnfinishedGamePaysNothing) {
    store().SetInt(core::keys::CoinCount, 12);
    OpenDealt();
    auto [first, second] = FindPair();
    PlayTurn(first, second);
    // Counted just before the key press, so that only a sound caused by leaving could change it.
    const std::size_t buttonSounds = Plays("button_pop");
    PressBack();
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("button_pop"), buttonSounds);
    EXPECT_EQ(Coins(), 12);
}

TEST_F(MemoryTest, TheBackButtonPlaysTheButtonSoundAndLeadsToTheMinigamesPage) {
    OpenDealt();
    auto& ui = engine().Get<platform::UiSystem>();
    // The touch point is the button's position shifted by 85 and -85 canvas units; it is turned
    // into screen units below because touches are injected in those.
    const platform::Vector2 centre =
        platform::RectTransform::Of(manager().backButton->gameObject()).transform().position().xy() +
        platform::Vector2{85, -85};
    auto& input = engine().Get<platform::Input>();
    input.InjectTouch(0, platform::TouchPhase::Began, ui.CanvasToScreen(centre));
    // A frame runs between press and release, so the interface handles them as two separate events
    // of one click.
    StepFrames(1);
    input.InjectTouch(0, platform::TouchPhase::Ended, ui.CanvasToScreen(centre));
    StepFrames(2);
    EXPECT_EQ(engine().sceneName(), "MinigamesPage");
    EXPECT_EQ(Plays("button_pop"), 1u);
}

TEST_F(MemoryTest, AfterTheSceneIsLoadedAgainTheCardsAnswerToItsNewManager) {
    Open();
    // A handle rather than a plain pointer, because it can be tested after its object is gone.
    const platform::Handle<MemoryGameplayManager> old(&manager());
    Open();
    ASSERT_FALSE(old) << "the first game's manager is gone";
    // The cards reach their manager through a static member, which outlives a scene, so loading
    // again must point it at the new one.
    EXPECT_EQ(MemoryBlock::manager.get(), &manager());
    // Taps during the deal are ignored, so the new cards have to be dealt before the tap can
    // count.
    StepSeconds(kDealSeconds);
    Tap(*Cards().front());
    EXPECT_EQ(manager().blocksFlippedCount, 1);
    EXPECT_EQ(manager().lastBlock.get(), Cards().front());
}

}  // namespace
