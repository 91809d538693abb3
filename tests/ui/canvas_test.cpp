/*
 * Checks how the canvas turns window pixels into its own units, and how elements are placed, hit
 * and tracked in those units. The tests build elements under the fixture's canvas, step frames so
 * that layout and input run, then compare positions or ask the UI system what lies under a point.
 * Canvas points count up from the bottom-left corner and the canvas height stays 1080, so a new
 * window shape shows as a new canvas width.
 */
#include <gtest/gtest.h>

#include "platform/ui/selectable.h"
#include "ui_fixture.h"

namespace {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

class CanvasTest : public ui_testing::UiTest {
  protected:
    void Resize(int w, int h) {
        platform::RenderWorld::Of(engine.engine()).SetScreenSize(w, h);
        engine.StepFrames(1);
    }
};

TEST_F(CanvasTest, ReferenceUnitsFollowTheWindowHeightAndShape) {
    struct Case {
        int w, h;
        float width, scale;
    };
    // The scale is h / 1080 and the width is w / scale: 1024 × 768 gives 768 / 1080 ≈ 0.711, and
    // 1024 / 0.711 ≈ 1440.
    const Case cases[] = {
        {1920, 1080, 1920, 1}, {1280, 720, 1920, 2 / 3.0f}, {1024, 768, 1440, 768 / 1080.0f}};
    for (const Case& c : cases) {
        Resize(c.w, c.h);
        EXPECT_FLOAT_EQ(RectTransform::Of(*canvas).size().x, c.width) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(RectTransform::Of(*canvas).size().y, 1080);
        EXPECT_FLOAT_EQ(ui->scale(), c.scale);
        // Screen y runs down and canvas y runs up, so the window's top-right corner (w, 0) is the
        // canvas point (width, 1080).
        const Vector2 corner = ui->ScreenToCanvas({static_cast<float>(c.w), 0});
        EXPECT_NEAR(corner.x, c.width, 1e-3);
        EXPECT_NEAR(corner.y, 1080, 1e-3);
        EXPECT_EQ(input->screenWidth(), c.w) << "input converts with the same size";
    }
}

TEST_F(CanvasTest, AnchorsKeepElementsAtTheirEdgesWhenTheShapeChanges) {
    auto& corner = engine->CreateObject("Coins", &canvas->transform());
    RectTransform::Of(corner).Place({1, 1}, {1, 1}, {-100, -80}, {160, 160});
    auto& bar = engine->CreateObject("Bar", &canvas->transform());
    // Anchors from 0 to 1 stretch the bar with the canvas, and -40 is added to the stretched
    // width: 1440 - 40 = 1400 after the resize.
    RectTransform::Of(bar).Place({0, 0}, {1, 0}, {0, 50}, {-40, 100}, {0.5f, 0});
    engine.StepFrames(1);
    EXPECT_EQ(corner.transform().position().xy(), Vector2(1820, 1000));

    Resize(1024, 768);
    EXPECT_EQ(corner.transform().position().xy(), Vector2(1340, 1000));
    EXPECT_EQ(RectTransform::Of(corner).anchoredPosition(), Vector2(-100, -80));
    EXPECT_FLOAT_EQ(RectTransform::Of(bar).size().x, 1400);
    EXPECT_EQ(bar.transform().position().xy(), Vector2(720, 50));

    // A move tween works on the transform; the anchored position reads the result.
    corner.transform().SetPosition({1000, 500});
    EXPECT_EQ(RectTransform::Of(corner).anchoredPosition(), Vector2(-440, -580));
}

TEST_F(CanvasTest, APanelHiddenWhileTheShapeChangesShowsAtItsAnchorAgain) {
    auto& panel = engine->CreateObject("Panel", &canvas->transform());
    RectTransform::Of(panel).Place({1, 0.5f}, {1, 0.5f}, {-200, 0}, {300, 300});
    auto& button = engine->CreateObject("Button", &panel.transform());
    // The button hangs on the panel's top-right corner, so its place depends on the panel's. At
    // canvas width 2520 the panel's centre is 2520 - 200 = 2320, its corner is (2470, 690) and the
    // button lands on (2450, 670).
    RectTransform::Of(button).Place({1, 1}, {1, 1}, {-20, -20}, {40, 40});
    engine.StepFrames(1);
    panel.SetActive(false);

    Resize(1024, 768);
    Resize(2520, 1080);
    panel.SetActive(true);
    engine.StepFrames(1);
    EXPECT_EQ(panel.transform().position().xy(), Vector2(2320, 540));
    EXPECT_EQ(button.transform().position().xy(), Vector2(2450, 670));
}

TEST_F(CanvasTest, RaycastListsTheElementsUnderAPointTopFirst) {
    auto& back = Element("Back", {500, 500}, {600, 600});
    auto& panel = Element("Panel", {300, 300}, {400, 400}, &back);
    auto& icon = Element("Icon", {200, 200}, {100, 100}, &panel);
    auto& sibling = Element("Sibling", {500, 500}, {100, 100});
    auto& hidden = Element("Hidden", {500, 500}, {100, 100});
    hidden.SetActive(false);
    auto& decoration = Element("Decoration", {500, 500}, {100, 100});
    decoration.GetComponent<platform::Image>()->raycastTarget = false;
    engine.StepFrames(1);

    const Vector2 point = ui->CanvasToScreen({500, 500});
    EXPECT_EQ(ui->RaycastAll(point), (std::vector<SceneObject*>{&sibling, &icon, &panel, &back}));
    // Back covers 200..800 and Panel 300..700 on both axes, so this point meets Back alone.
    EXPECT_EQ(ui->RaycastAll(ui->CanvasToScreen({260, 260})), (std::vector<SceneObject*>{&back}));
    EXPECT_TRUE(ui->RaycastAll(ui->CanvasToScreen({1500, 900})).empty());

    // Sibling order counts only among children of one parent, so moving Icon and Panel leaves both
    // below Sibling, which comes after Back under the canvas.
    icon.transform().SetSiblingIndex(0);
    panel.transform().SetAsLastSibling();
    EXPECT_EQ(ui->RaycastAll(point).front(), &sibling);
    sibling.transform().SetParent(&icon.transform(), true);
    EXPECT_EQ(ui->RaycastAll(point).front(), &sibling) << "a child is above its parent";
}

TEST_F(CanvasTest, RaycastHonoursScaleAndRotation) {
    auto& stick = Element("Stick", {960, 540}, {400, 40});
    stick.transform().SetLocalRotation(90);
    // Turned by 90 degrees the stick covers x 940..980 and y 340..740. At half scale y shrinks to
    // 440..640, which leaves 700 outside.
    EXPECT_EQ(ui->RaycastAll(ui->CanvasToScreen({960, 700})).size(), 1u);
    EXPECT_TRUE(ui->RaycastAll(ui->CanvasToScreen({1100, 540})).empty());
    stick.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_TRUE(ui->RaycastAll(ui->CanvasToScreen({960, 700})).empty());
}

TEST_F(CanvasTest, PointerOverElementFollowsTheFinger) {
    Element("Pedal", {200, 200}, {300, 300});
    Touch(platform::TouchPhase::Began, {200, 200});
    EXPECT_TRUE(ui->IsPointerOverElement(0));
    Touch(platform::TouchPhase::Moved, {1200, 800});
    EXPECT_FALSE(ui->IsPointerOverElement(0));
    // A finger that has not touched the screen is over nothing.
    EXPECT_FALSE(ui->IsPointerOverElement(3));
}

}  // namespace
