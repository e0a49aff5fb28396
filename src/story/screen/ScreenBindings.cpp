/*
 * Connects a layout's named elements to MainUI, for the phone's and the desktop's controllers
 * alike. Elements are looked up by name below the root and stored in MainUI's fields, bars answer
 * its set and get events, and animators and switches are added as components of its host. What
 * differs between the platforms, such as the bars' axis and the theme, comes in as arguments. The
 * dimmer is the part that runs repeatedly, from the controllers' updates.
 */
#include "story/screen/ScreenBindings.h"

#include "story/managers/PlayerInteractMgr.h"
namespace story {
namespace {

/// A bar whose length stands for a fraction.
struct Bar {
    // The lambdas copy the whole Bar, because BindResourceBars calls this on a temporary that is
    // gone when the events are raised.
    void Bind(engine::Scope& scope, engine::Event<float>& onSet, MainUI::GetValueEvent& onGet) const {
        onSet.Subscribe(scope, [*this](float fraction) { Show(fraction); });
        onGet.Subscribe(scope, [*this](float& fraction) { fraction = Fraction(); });
    }

    void Show(float fraction) const {
        // With a full length of 97.2, a fraction of 0.5 gives 48.6 percent. Nothing is clamped, so
        // 1.1 would give 106.92.
        const ui::Length length = ui::Percent(fullPercent * fraction);
        axis == BarAxis::Horizontal ? element.SetWidth(length) : element.SetHeight(length);
    }

    // The inverse of Show: 48.6 over 97.2 is 0.5. It reads the bare number, so the element's
    // length has to be in percent, as Show sets it.
    float Fraction() const {
        return (axis == BarAxis::Horizontal ? element.Width() : element.Height()).value / fullPercent;
    }

    ui::Element element;
    BarAxis axis;
    float fullPercent;
};

void ReplaceAnimator(MainUI& screen, MainUI::Animator& role, std::string_view name, ui::Element element,
                     UITheme theme) {
    // The old animator is cleared before the handle moves to the new one, since the desktop comes
    // here again when settings are applied.
    if (role) role->Clear();
    role = screen.Host().Add<common::UIFrameAnimator>();
    role->Initialize(ThemedConfigName(name, theme), std::move(element), std::string{name});
}

void ShowWhetherAllowed(const ui::Element& button, bool allowed, std::optional<bool>& shownAllowed) {
    // An empty optional equals neither true nor false, so the first call gets past this test.
    // Later calls stop here until the permission changes.
    if (shownAllowed == allowed) return;
    shownAllowed = allowed;
    constexpr float BannedOpacity = 0.45f;
    const float opacity = allowed ? 1 : BannedOpacity;
    if (button.Opacity() != opacity) button.SetOpacity(opacity);
}

}  // namespace

void BindSharedElements(MainUI& screen, const ui::Element& root) {
    screen.MessageWindow = root.Find<ui::MessageList>("MessageWindow");
    screen.PlayerChoiceWindow = root.Find<ui::ScrollView>("PlayerChoiceWindow");
    screen.HRNumLabel = root.Find<ui::Label>("HRNum");
    screen.ImageMask = root.Find("ImageMask");
    screen.MagnifiedImage = root.Find("MagnifiedImage");
    screen.FadeInOutParentVE = root.Find("FadeInOutBack");
    screen.BGMVolumeSetting = root.Find<ui::Slider>("BGMSlider");
    screen.RadioVolumeSetting = root.Find<ui::Slider>("RadioSlider");
    screen.SoundVolumeSetting = root.Find<ui::Slider>("SoundSlider");
    screen.HRMButton = root.Find<ui::Button>("HRMBtn");
    screen.EOGButton = root.Find<ui::Button>("EOGBtn");
    screen.EHButton = root.Find<ui::Button>("EHBtn");
    screen.RadioButton = root.Find<ui::Button>("RADIOBtn");
    // Magnifier() is built from ImageMask and MagnifiedImage, so both must have been found above.
    screen.Magnifier().BindClosing(screen);
}

void BindResourceBars(MainUI& screen, const ui::Element& root, BarAxis axis, float fullPercent) {
    const auto barNamed = [&](std::string_view name) { return Bar{root.Find(name), axis, fullPercent}; };
    barNamed("O2Bar").Bind(screen, screen.OnSetO2Value, screen.OnGetO2Value);
    barNamed("H2OBar").Bind(screen, screen.OnSetH2OValue, screen.OnGetH2OValue);
    barNamed("ENGBar").Bind(screen, screen.OnSetENGValue, screen.OnGetENGValue);
}

void StartAnimators(MainUI& screen, const ui::Element& root, UITheme theme) {
    const auto start = [&](MainUI::Animator& role, std::string_view name) {
        // One name serves as element name, configuration name and animation key.
        ReplaceAnimator(screen, role, name, root.Find(name), theme);
        role->Spawn(role->PlayLoop(1, 1));
    };
    start(screen.cardiogramAni, "Cardiogram");
    start(screen.cardiogramZeroAni, "CardiogramZero");
    start(screen.pointsAni, "Points");
    start(screen.timerAni, "Timer");

    // All four loops have been started by now, and these calls hide three of them, leaving out the
    // beating cardiogram.
    screen.cardiogramZeroAni->ToggleAniShow(false, /*syncDisplay=*/false);
    // Goes through MainUI so that subscribers to the points event hear of the change too.
    screen.TogglePointsAni(false);
    screen.ToggleTimerAni(false);
}

void AddWarningAnimator(MainUI& screen, const ui::Element& root, UITheme theme) {
    // No loop is started here: ToggleWarningAni does that when the warning is wanted.
    ReplaceAnimator(screen, screen.WarningAni, "Warning", root.Find("WarningImage"), theme);
}

void AddDeviceSwitches(MainUI& screen, const ui::Element& root, UITheme theme) {
    const auto add = [&](const std::string& key, bool isOn) -> MainUI::Switch {
        auto& widget = screen.Host().Add<SliderToggleButton>();
        // Four elements are found by key: HRM leads to HRMOff2OnAni, HRMOn2OffAni, HRMOff and
        // HRMOn.
        widget.Initialize(key, root.Find(key + "Off2OnAni"), root.Find(key + "On2OffAni"), root.Find(key + "Off"),
                          root.Find(key + "On"), isOn, theme);
        return widget;
    };
    // The one device that starts switched on.
    screen.HRMAni = add("HRM", true);
    screen.EOGAni = add("EOG", false);
    screen.EHAni = add("EH", false);
    screen.RadioAni = add("RADIO", false);
}

void BannedSwitchDimmer::DimBannedSwitches(const MainUI& screen) {
    const PlayerInteractMgr& devices = *PlayerInteractMgr::instance;
    // Each button keeps its own slot of remembered state, so the indices must stay distinct. The
    // HRM button is not dimmed.
    ShowWhetherAllowed(screen.EOGButton, devices.EOGCanInteract(), shownAllowed[0]);
    ShowWhetherAllowed(screen.EHButton, devices.EHCanInteract(), shownAllowed[1]);
    ShowWhetherAllowed(screen.RadioButton, devices.RadioCanInteract(), shownAllowed[2]);
}

void CloseOnBackdropPress(engine::Scope& scope, const ui::Element& panel) {
    panel.OnPointerDown(scope, [panel](const ui::PointerEvent& event) {
        // Comparing the target keeps the panel open when the press lands on something inside it.
        // Other mouse buttons are ignored.
        if (event.IsLeft() && event.target == panel) panel.Hide();
    });
}

}  // namespace story
