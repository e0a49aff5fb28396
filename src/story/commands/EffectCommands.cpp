/*
 * Registers the device, resource, music and screen commands, each under a string equal to its
 * class name. The compiler does not compare the two, so renaming a class leaves its registered
 * name unchanged.
 */
#include "story/commands/EffectCommands.h"

#include "story/commands/AudioCommands.h"
#include "story/commands/DeviceCommands.h"
#include "story/commands/ResourceCommands.h"
#include "story/commands/ScreenCommands.h"

namespace story {

void AddEffectCommands(flowchart::CommandRegistry& registry) {
    registry.Add<ActivateEH>("ActivateEH");
    registry.Add<ActivateEOG>("ActivateEOG");
    registry.Add<ActivateRadio>("ActivateRadio");
    registry.Add<BanEHControl>("BanEHControl");
    registry.Add<BanEOGControl>("BanEOGControl");
    registry.Add<BanRadioControl>("BanRadioControl");
    // Only the two setters are added, as their base SetSwitchCommand is abstract and cannot be
    // created.
    registry.Add<SetEHValue>("SetEHValue");
    registry.Add<SetRadioValue>("SetRadioValue");

    registry.Add<SetHeartRate>("SetHeartRate");
    registry.Add<SetO2ConsumeFactor>("SetO2ConsumeFactor");
    registry.Add<SetENGRes>("SetENGRes");
    registry.Add<ClampO2Res>("ClampO2Res");
    registry.Add<ClampWaterRes>("ClampWaterRes");

    // MusicCommand is abstract too and so is left out. DisableRadioMusic names no music and
    // derives from EffectCommand directly.
    registry.Add<ChangeBGMusic>("ChangeBGMusic");
    registry.Add<ChangeRadioMusic>("ChangeRadioMusic");
    registry.Add<EnableRadioMusic>("EnableRadioMusic");
    registry.Add<DisableRadioMusic>("DisableRadioMusic");

    registry.Add<ToggleWarningAni>("ToggleWarningAni");
    registry.Add<HighlightButton>("HighlightButton");
    registry.Add<SetSkipBtn>("SetSkipBtn");
    registry.Add<ConfigPlayerSkip>("ConfigPlayerSkip");
}

}  // namespace story
