#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Scope.h"
#include "ui/Element.h"

namespace story {

/// Pulses the plus button, a device switch or the input field until the player has used it.
/// A control that was used before its highlight starts does not pulse.
class TutorialHighlights {
public:
    using Elements = std::vector<ui::Element>;

    TutorialHighlights(const engine::Scope& owner, const ui::Element& root);

    Task<> HighlightPlusBtn();
    /// First the plus button, which uncovers the switches, and then the switch with that key, such as "HRM".
    void HighlightDevice(const std::string& key);
    void HighlightTabInput();

    // What the player did.
    void OnPlusBtnClick() { isPlusBtnClick = true; }
    void OnTabInputClick() { isTabInputClick = true; }
    void OnChoiceSent();
    /// The raised tab shows the options in place of the switches: the way back to a pulsing switch is shown again.
    void OnSwitchesCovered();
    /// The tab is lowered over the options: the way back to them is shown again.
    void OnOptionsCovered();

    // Fades start at the first element's alpha, and make all of the elements white.
    static Task<> FadeToImageTintAlpha(Elements btns, float targetAlpha);
    static Task<> FadeToImageAlpha(Elements btns, float targetAlpha);
    static void ReturnBtnTintColor(const Elements& btns);
    static void ReturnBtnColor(const Elements& btns);

private:
    struct Device {
        Elements levers;
        bool isClick = false;
    };

    Task<> PulseDevice(Device* device);
    Task<> PulseTabInput();

    const Elements plusBtn;
    const Elements tabInput;
    std::map<std::string, Device> devices;
    bool isPlusBtnClick = false;
    bool isTabInputClick = false;
    bool isInPlusTutorial = false;
    bool isInChoiceTutorial = false;
    engine::Scope scope;
    engine::Scope tabInputPulse{&scope};
};

}  // namespace story
