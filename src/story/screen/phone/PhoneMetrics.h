#pragma once

namespace story {

/// The sizes that follow from a phone's screen, in layout pixels.
struct PhoneMetrics {
    static constexpr float ReferGameWindowWidth = 720;
    // The width of each strip over its height.
    static constexpr float BlankWHRatio = 11;
    static constexpr float InfoPartWHRatio = 6.85f;
    static constexpr float ToSendTabWHRatio = 7.2f;
    static constexpr float ChoiceWHRatio = 1.85f;

    static PhoneMetrics OfScreen();

    /// Turns a size that was designed for the reference width into one for this screen.
    float Scaled(float size) const { return size * (width / ReferGameWindowWidth); }

    float BlankHeight() const { return width / BlankWHRatio; }
    float InfoPartHeight() const { return width / InfoPartWHRatio; }
    float TabHeight() const { return width / ToSendTabWHRatio; }
    float ChoiceHeight() const { return width * 0.96f / ChoiceWHRatio; }
    float MessagePartHeightWithoutChoice() const { return height - BlankHeight() - InfoPartHeight() - TabHeight(); }
    /// Of a window in the middle of the screen, such as the settings.
    float DialogHeight() const { return width * 0.7f / 0.832f; }

    float width = 0;
    float height = 0;
};

}  // namespace story
