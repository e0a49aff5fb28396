/*
 * Checks decoding, encoding and drawing of pictures by reading single pixels. Drawing tests add
 * small SVG resources, show them in boxes much larger than the pictures, and compare colours in a
 * screenshot. Resources are added before the layout or the LoadPicture call that names them, and a
 * new screenshot is taken after each change.
 */
#include "engine/Resources.h"
#include "ui/Screen.h"
#include "ui/WindowFixture.h"
#include "ui/qt/Pixels.h"

namespace ui {
namespace {

class Pictures : public WindowFixture {
protected:
    QImage Shoot() {
        // Each shot overwrites the same file, so the picture is read back at once and returned as
        // an image of its own.
        const std::string file = sandbox.data / "shot.png";
        EXPECT_TRUE(window.SaveScreenshot(file));
        return QImage{QString::fromStdString(file)};
    }
};

/// Two pixels wide: white on the left, red on the right.
constexpr std::string_view flag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1" viewBox="0 0 2 1">
    <rect width="1" height="1" fill="#fff"/><rect x="1" width="1" height="1" fill="#f00"/></svg>)";

TEST_F(Pictures, SurviveBeingEncodedAndRefuseWhatCannotBeHeld) {
    const std::string png = Texture::Decode(flag, "flag")->EncodeToPng();
    // Pixel (1, 0) is the red right half, so colour and position have survived SVG to PNG and
    // back.
    EXPECT_EQ(Texture::Decode(png, "flag")->Content().Whole().pixel(1, 0), qRgb(255, 0, 0));

    const std::string huge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="90000" height="90000"/>)";
    // Nothing, plain text, a PNG cut off after 40 bytes, and a size that would need about 32 GB at
    // four bytes a pixel.
    for (const std::string& bytes : {std::string{}, std::string{"text"}, png.substr(0, 40), huge}) {
        EXPECT_FALSE(Texture::Decode(bytes, "avatar"));
        EXPECT_TRUE(support::TookError("avatar: cannot decode"));
    }
}

TEST_F(Pictures, AreDrawnCrispRoundedAndTinted) {
    sandbox.AddResource("Flag.svg", flag);
    Show(R"(Box { objectName: "Flag"; width: 200; height: 100; radius: 30; picture: "Flag" }
            Box { objectName: "Hidden"; y: 200; width: 50; height: 50; color: "white"; concealed: true })");
    Screen::SetBackgroundColor({0, 0, 1});

    const QImage plain = Shoot();
    // The two picture pixels are stretched over 200, so they meet at x 100; pure colours on both
    // sides show that the edge is not blurred.
    EXPECT_EQ(plain.pixel(99, 50), qRgb(255, 255, 255));
    EXPECT_EQ(plain.pixel(100, 50), qRgb(255, 0, 0));
    // About 40 from the corner circle's centre at (30, 30), beyond the radius of 30, so the blue
    // background shows.
    EXPECT_EQ(plain.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(plain.pixel(20, 220), qRgb(0, 0, 255));

    Find("Flag").SetTint({0, 1, 0});
    // Undoes the layout's concealed setting, so the white box now covers (20, 220).
    Find("Hidden").SetVisible(true);
    const QImage changed = Shoot();
    EXPECT_EQ(changed.pixel(50, 50), qRgb(0, 255, 0));
    EXPECT_EQ(changed.pixel(20, 220), qRgb(255, 255, 255));
}

TEST_F(Pictures, LieOnTheColourOfAnOpaqueBox) {
    // Empty on the left, half-covering red on the right.
    sandbox.AddResource("Veil.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1" viewBox="0 0 2 1">
        <rect x="1" width="1" height="1" fill="#f00" fill-opacity="0.5"/></svg>)");
    Show(R"(Box { objectName: "Veiled"; width: 200; height: 100; color: "#0000ff"; picture: "Veil" })");
    Screen::SetBackgroundColor({1, 1, 1});

    const QImage blue = Shoot();
    EXPECT_EQ(blue.pixel(50, 50), qRgb(0, 0, 255));
    // Half-covering red over blue gives about half of each; the tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(qRed(blue.pixel(150, 50)), 128, 1);
    EXPECT_NEAR(qBlue(blue.pixel(150, 50)), 127, 1);

    // Changes only the colour beneath: the left turns green, and the right still has the veil over
    // it.
    Find("Veiled").SetBackgroundColor({0, 1, 0});
    const QImage green = Shoot();
    EXPECT_EQ(green.pixel(50, 50), qRgb(0, 255, 0));
    EXPECT_NEAR(qGreen(green.pixel(150, 50)), 127, 1);
}

TEST_F(Pictures, AFlipBookShowsEachOfItsPicturesAgain) {
    for (const auto& [name, colour] : {std::pair{"Red", "#f00"}, std::pair{"Lime", "#0f0"}}) {
        sandbox.AddResource(fmt::format("{}.svg", name),
                            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1">
                                <rect width="1" height="1" fill="{}"/></svg>)",
                                        colour));
    }
    Show(R"(Box { objectName: "Book"; width: 40; height: 40 })");
    const auto shownAfter = [&](const char* picture) {
        Find("Book").SetBackgroundImage(LoadPicture(picture));
        return Shoot().pixel(20, 20);
    };
    // From the second round on, both pictures have been shown before, so going back to one must
    // still replace the other.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(shownAfter("Red"), qRgb(255, 0, 0));
        EXPECT_EQ(shownAfter("Lime"), qRgb(0, 255, 0));
    }
}

}  // namespace
}  // namespace ui
