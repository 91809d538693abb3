#include "minigames/memory/scenes/memory_board.h"

#include <algorithm>
#include <string>

#include "minigames/memory/game/memory_block.h"
#include "minigames/memory/scenes/memory_effects.h"
#include "platform/motion/animator.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/engine.h"
#include "platform/ui/world_button.h"

namespace minigames::memory {

namespace {

using platform::Vector2;

// Drawing order within a card: the face, the car (orders 2 and 3, set by its template), the cover.
constexpr int kFaceOrder = 0;
constexpr int kCoverOrder = 10;
// The car (3.2 × 2.4 units as drawn) fills this share of the card's width or height, whichever
// comes first.
constexpr Vector2 kCarArtSize{3.2f, 2.4f};
constexpr Vector2 kCarShareOfCard{0.84f, 0.8f};

platform::SpriteRenderer& AddPicture(platform::Engine& engine, platform::SceneObject& card,
                                     std::string_view name, Vector2 size, int order) {
    platform::SceneObject& object = engine.CreateObject(std::string(name), &card.transform());
    auto& picture = object.AddComponent<platform::SpriteRenderer>();
    picture.size = size;
    picture.sortingOrder = order;
    return picture;
}

platform::SceneObject& BuildCard(platform::Engine& engine, platform::SceneObject& board, int index,
                                 Vector2 place, Vector2 size) {
    platform::SceneObject& card = engine.CreateObject("Card" + std::to_string(index + 1), &board.transform());
    card.transform().SetLocalPosition({place.x, place.y, 0});
    card.AddComponent<MemoryBlock>();
    card.AddComponent<platform::Animator>().controller = "MemoryCard";
    card.AddComponent<platform::BoxCollider>().SetSize(size);
    // A gamepad's focus goes from card to card, and its face button turns the card as a tap does.
    card.AddComponent<platform::WorldButton>().size = size;
    AddCardSparkle(card);

    // Children in the order the game relies on: cover, the part hidden when matched, car slot.
    AddPicture(engine, card, "Cover", size, kCoverOrder);
    AddPicture(engine, card, "Face", size, kFaceOrder).SetSprite("Memory/CardFace");
    platform::SceneObject& slot = engine.CreateObject("CarSlot", &card.transform());
    const float carScale =
        std::min(size.x * kCarShareOfCard.x / kCarArtSize.x, size.y * kCarShareOfCard.y / kCarArtSize.y);
    slot.transform().SetLocalScale({carScale, carScale, 1});
    AddStarBurst(slot);
    return card;
}

}  // namespace

platform::SceneObject& BuildBoard(platform::Engine& engine, std::string_view name, const MemoryLayout& layout,
                                  float viewHalfWidth) {
    platform::SceneObject& board = engine.CreateObject(std::string(name));
    const float fit = layout.halfWidth > viewHalfWidth ? viewHalfWidth / layout.halfWidth : 1.0f;
    board.transform().SetLocalScale({fit, fit, 1});
    board.transform().SetLocalPosition({layout.centre.x * fit, layout.centre.y * fit, 0});
    const Vector2 topLeft{-(layout.columns - 1) * layout.spacing.x / 2,
                          (layout.rows - 1) * layout.spacing.y / 2};
    for (int i = 0; i < layout.cardCount(); ++i) {
        const int column = i % layout.columns, row = i / layout.columns;
        BuildCard(engine, board, i,
                  {topLeft.x + column * layout.spacing.x, topLeft.y - row * layout.spacing.y},
                  layout.cardSize);
    }
    return board;
}

}  // namespace minigames::memory
