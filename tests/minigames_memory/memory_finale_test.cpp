// Whole games: when the swaps come, the finale's fireworks and 50 coins, and the next game dealt
// by loading the scene again; the autopilot winning on its own.
#include <string>
#include <vector>

#include "app/game/autopilots.h"
#include "memory_fixture.h"
#include "minigames/memory/game/memory_autopilot.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using memory_testing::MemoryTest;
using minigames::memory::MemoryBlock;
using minigames::memory::MemoryGameplayManager;
using platform::Vector3;

// A game of `pairs` pairs in one row of cards on every screen.
minigames::memory::MemoryLayouts RowOf(int pairs) {
    const minigames::memory::MemoryLayout row{.columns = 2 * pairs,
                                              .rows = 1,
                                              .cardSize = {1.8f, 1.8f},
                                              .spacing = {2, 2},
                                              .centre = {0, 0},
                                              .halfWidth = 7};
    return {row, row};
}

class SmallGameTest : public MemoryTest, public ::testing::WithParamInterface<int> {
  protected:
    SmallGameTest() : MemoryTest(RowOf(GetParam())) {}
};

INSTANTIATE_TEST_SUITE_P(Pairs, SmallGameTest, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return "Of" + std::to_string(info.param); });

// With N pairs a swap follows the 1st to the (N − 2)-th pair, nothing the (N − 1)-th, and the N-th
// ends the game: 50 coins, 10 at a time, then a new game.
TEST_P(SmallGameTest, SwapsComeAfterAllButTheLastTwoPairsAndTheLastPairPaysFiftyCoins) {
    const int pairs = GetParam();
    store().SetInt(core::keys::CoinCount, 7);
    OpenDealt();
    ASSERT_EQ(manager().pairCount(), pairs);
    std::vector<std::size_t> swapsAfter;
    for (int pair = 1; pair < pairs; ++pair) {
        auto [first, second] = FindPair();
        PlayTurn(first, second);
        StepSeconds(3);
        swapsAfter.push_back(Plays("memory_swapping"));
    }
    std::vector<std::size_t> expected;
    for (int pair = 1; pair < pairs; ++pair)
        expected.push_back(static_cast<std::size_t>(std::min(pair, pairs - 2)));
    EXPECT_EQ(swapsAfter, expected);

    const platform::Handle<MemoryGameplayManager> game(&manager());
    auto* text = manager().coinText.get();
    ASSERT_NE(text, nullptr);
    auto [first, second] = FindPair();
    Tap(*first);
    Tap(*second);
    std::vector<std::string> shown;
    while (game) {
        if (shown.empty() || text->text != shown.back()) shown.push_back(text->text);
        StepFrames(1);
        ASSERT_LT(engine().time().time(), 60) << "the finale never ended";
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "17", "27", "37", "47", "57"}));
    EXPECT_EQ(Coins(), 57);
    EXPECT_EQ(Plays("memory_swapping"), expected.empty() ? 0u : expected.back());
    EXPECT_EQ(Plays("firework"), 5u);
    EXPECT_EQ(Plays("applause"), 1u);
    EXPECT_EQ(Plays("coin"), 5u);

    // The scene was loaded again: a new game with every card face down, waiting to be dealt.
    StepFrames(1);
    EXPECT_EQ(engine().sceneName(), "MemoryScene");
    EXPECT_EQ(manager().numberOfMatches, 0);
    EXPECT_FALSE(MemoryBlock::inputEnabled);
    for (MemoryBlock* card : Cards()) EXPECT_FALSE(card->clicked);
    EXPECT_EQ(Coins(), 57);
}

TEST_P(SmallGameTest, TheRewardBarDrainsOneCoinsShareAsEachCoinFlies) {
    OpenDealt();
    for (int pair = 1; pair <= GetParam(); ++pair) {
        auto [first, second] = FindPair();
        Tap(*first);
        Tap(*second);
        if (pair < GetParam()) StepSeconds(kTurnSeconds + 3);
    }
    auto& bar = *manager().progressImage;
    EXPECT_FALSE(bar.gameObject().activeInHierarchy()) << "hidden until the finale";
    // The bar's width in the frame before each coin leaves: it starts full, and each later coin waits
    // until the bar has drained to the next mark.
    std::vector<float> widthsAtCoins;
    std::size_t coins = Plays("coin");
    const platform::Handle<MemoryGameplayManager> game(&manager());
    while (game && coins < 5) {
        const float width = bar.sizeDelta.x;
        StepFrames(1);
        if (Plays("coin") > coins) {
            coins = Plays("coin");
            widthsAtCoins.push_back(width);
        }
    }
    ASSERT_EQ(widthsAtCoins.size(), 5u);
    const float marks[] = {480, 384, 288, 192, 96};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(widthsAtCoins[i], marks[i], 1.5f) << "coin " << i + 1;
    StepSeconds(1);
    EXPECT_LE(bar.sizeDelta.x, 1);
}

TEST_F(MemoryTest, TheAutopilotWinsAGameWithinTwoMinutesAndTheNextGameIsDealt) {
    store().SetInt(core::keys::CoinCount, 100);
    minigames::memory::AddMemoryAutopilot(engine());
    Open();
    const platform::Handle<MemoryGameplayManager> first(&manager());
    int frames = 0;
    while (first && frames++ < 120 * 60) StepFrames(1);
    ASSERT_FALSE(first) << "the first game did not end in two minutes";
    EXPECT_EQ(Coins(), 150);
    const auto& record = engine().Get<minigames::memory::MemoryAutopilots>().record();
    EXPECT_EQ(record.gamesWon, 1);
    EXPECT_EQ(record.pairsFound, 6);
    StepFrames(1);
    EXPECT_EQ(manager().numberOfMatches, 0);
    EXPECT_EQ(engine().Get<minigames::memory::MemoryAutopilots>().Report(engine()),
              "autopilot: MemoryScene found 6 pairs, won 1 of 2 games, 50 coins\n");
}

}  // namespace
