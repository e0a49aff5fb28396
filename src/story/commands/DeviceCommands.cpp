/*
 * Passes story commands on to the device switches in PlayerInteractMgr. Most take effect in Apply,
 * which EffectCommand runs live and, unless Replay is overridden, in the catch-up too. The
 * commands that set a value replace Run, so that live they wait frame by frame for the switch to
 * rest before they apply it and continue.
 */
#include "story/commands/DeviceCommands.h"

#include "story/commands/Choices.h"
#include "story/managers/PlayerInteractMgr.h"

namespace story {

// A hidden option that follows must be listening before the switch can be pressed.
void ActivateEH::Apply() {
    // With no hidden option next, nothing has to subscribe first, and the switch is allowed at
    // once.
    if (!dynamic_cast<InvisibleChoice*>(QuietNext())) return Replay();
    PlayerInteractMgr::instance->AllowEHAfter(100ms);
}

void ActivateEH::Replay() {
    PlayerInteractMgr::instance->SetEHCanInteract(true);
}

void ActivateEOG::Apply() {
    PlayerInteractMgr::instance->SetEOGCanInteract(true);
}

void ActivateRadio::Apply() {
    PlayerInteractMgr::instance->SetRadioCanInteract(true);
}

void BanEHControl::Apply() {
    PlayerInteractMgr::instance->SetEHCanInteract(false);
}

void BanEOGControl::Apply() {
    PlayerInteractMgr::instance->SetEOGCanInteract(false);
}

void BanRadioControl::Apply() {
    PlayerInteractMgr::instance->SetRadioCanInteract(false);
}

std::string SetSwitchCommand::SummaryFor(std::string_view device) const {
    return fmt::format("# 设定{}的值为: {}", device, setValue ? "True" : "False");
}

void SetSwitchCommand::Run() {
    RegisterCommandInfo();
    // The position is saved before the wait, and only the coroutine continues the block.
    Spawn(ApplyAtRest());
}

Task<> SetSwitchCommand::ApplyAtRest() {
    while (SwitchIsAnimating()) co_await engine::NextFrame();
    Apply();
    Continue();
}

bool SetEHValue::SwitchIsAnimating() const {
    return PlayerInteractMgr::instance->EHIsAnimating();
}

void SetEHValue::Apply() {
    PlayerInteractMgr::instance->SetEHIsOpen(setValue);
}

bool SetRadioValue::SwitchIsAnimating() const {
    return PlayerInteractMgr::instance->RadioIsAnimating();
}

void SetRadioValue::Apply() {
    PlayerInteractMgr::instance->SetRadioIsOpen(setValue);
}

}  // namespace story
