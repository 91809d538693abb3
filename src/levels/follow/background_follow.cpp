/*
 * Keeps two tiles around the car by moving the one left behind to the far side and swapping the
 * array entries, so backgrounds[0] stays the left tile. Nothing moves unless the car, both tiles
 * and the first tile's sprite are present.
 */
#include "levels/follow/background_follow.h"

#include <utility>

#include "platform/scene/engine.h"

namespace levels {

using platform::Vector3;

void BackgroundFollow::Start() {
    playerTransform = engine().FindWithTag("Player");
    if (backGround1) backGroundSprite = backGround1->GetComponent<platform::SpriteRenderer>();
    backgrounds = {backGround1, backGround2};
}

void BackgroundFollow::LateUpdate() {
    if (!playerTransform || !backGroundSprite || !backgrounds[0] || !backgrounds[1]) return;
    const float dt = engine().time().deltaTime();
    const Vector3 car = playerTransform->transform().localPosition();
    const Vector3 own = transform().localPosition();
    // Closes a fraction dt of the height gap: 5 units at 0.02 s moves it 0.1.
    transform().SetLocalPosition({own.x, platform::Lerp(own.y, car.y, dt), 0});

    const float px = car.x;
    const float w = backGroundSprite->bounds().size.x;
    platform::Transform& left = backgrounds[0]->transform();
    platform::Transform& right = backgrounds[1]->transform();
    // With tiles 20 wide at 0 and 20 and the car at 21, the left one goes to 40 and becomes the
    // right.
    if (right.localPosition().x <= px) {
        left.SetLocalPosition({right.localPosition().x + w, left.localPosition().y, 0});
        std::swap(backgrounds[0], backgrounds[1]);
    } else if (px <= left.localPosition().x) {
        right.SetLocalPosition({left.localPosition().x - w, right.localPosition().y, 0});
        std::swap(backgrounds[0], backgrounds[1]);
    }
}

}  // namespace levels
