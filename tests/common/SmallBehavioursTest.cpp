/*
 * Covers three small, unrelated pieces: Base64 conversion, an image that follows the pointer and a
 * material whose textures scroll. The first is a matter of plain calls. The others are components
 * that are attached and set up in a sandbox, given some frames to run and then judged by the
 * rectangle or texture offsets they changed.
 */
#include <gtest/gtest.h>

#include "common/Effect_car.h"
#include "common/Encrypt.h"
#include "common/MouseFollowerUI.h"
#include "engine/Input.h"
#include "support/LogWatch.h"
#include "support/Sandbox.h"
#include "ui/Screen.h"
#include "ui/canvas/Canvas.h"

namespace common {
namespace {

using namespace ui::canvas;

TEST(Encrypt, IsStandardBase64) {
    // One, two and three bytes cover both lengths of padding and none. The last pair shows that
    // the text's UTF-8 bytes are encoded: 13 of them, hence two padding signs.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"遥境来讯?", "6YGl5aKD5p2l6K6vPw=="}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Encrypt::Base64Encrypt(plain), encoded);
        EXPECT_EQ(Encrypt::Base64Decrypt(encoded), plain);
    }
    // Text that is not valid Base64 comes back unchanged: foreign characters, a length that is no
    // multiple of four, too few digits for a byte, and data after the padding.
    for (const std::string broken : {"Zm9v!!!!", "Zm9", "Z===", "Zg==Zg=="}) {
        EXPECT_EQ(Encrypt::Base64Decrypt(broken), broken);
    }
}

TEST(MouseFollowerUI, StaysUnderThePointerAsSeenThroughItsCanvas) {
    support::Sandbox sandbox;
    auto& camera = sandbox.app.AddObject("Camera").Add<Camera>();
    camera.unitsPerPixel = 0.5f;
    auto& root = sandbox.app.AddObject("Canvas");
    // The canvas is moved off the origin so that a follower that forgot its parent's offset would
    // end up at the wrong world position.
    root.Add<Rectangle>().localPosition = {10, 20};
    auto& canvas = root.Add<Canvas>();
    canvas.isOverlay = false;
    canvas.worldCamera = camera;

    auto& cursor = sandbox.app.AddObject("Cursor");
    auto& rectangle = cursor.Add<Rectangle>();
    rectangle.SetParent(root.Find<Rectangle>());
    const auto texture =
        ui::Texture::Decode(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)", "dot");
    // The sprite is a 6 by 4 part of an 8 by 8 texture; the cursor must take the size of the part.
    cursor.Add<Image>().SetPicture(ui::Sprite::Create(texture, {0, 0, 6, 4}));
    cursor.Add<MouseFollowerUI>();

    // The pointer's height is counted from the top, so this is 100 pixels above the bottom. At
    // half a unit per pixel, (300, 100) becomes (150, 50).
    engine::Service<engine::Input>().ReportPointer({300, static_cast<float>(ui::Screen::Height() - 100)});
    sandbox.Frames(2);
    EXPECT_EQ(rectangle.size, (Vector2{6, 4}));
    EXPECT_EQ(rectangle.WorldPosition(), (Vector3{150, 50}));
}

TEST(MouseFollowerUI, WithoutAnImageComplainsOnceAndRests) {
    support::Sandbox sandbox;
    const auto& follower = sandbox.app.AddObject("Cursor").Add<MouseFollowerUI>();
    // Three frames would bring three errors if the component did not switch itself off after the
    // first.
    sandbox.Frames(3);
    EXPECT_TRUE(support::TookError("Cursor"));
    EXPECT_FALSE(follower.IsEnabled());
}

TEST(Effect_car, ScrollsTheBaseAlongItsAxisAndTheGlowSideways) {
    support::Sandbox sandbox;
    auto& road = sandbox.app.AddObject("Road");
    // The reference is taken before the scrolling starts, so the component has to change this very
    // material and not a copy.
    const auto& offsets = road.Add<MeshRenderer>().material->textureOffsets;
    road.Add<Effect_car>().carliu = road;
    sandbox.Run(1s);
    // Both textures move 0.9 in a second, the base along y and the glow along x. The tolerance
    // allows for frames that do not add up to exactly one second.
    EXPECT_NEAR(Length(offsets.at("_BaseMap") - Vector2{0, 0.9f}), 0, 0.02);
    EXPECT_NEAR(Length(offsets.at("_EmissionMap") - Vector2{0.9f, 0}), 0, 0.02);
}

}  // namespace
}  // namespace common
