/*
 * Completes the store operations without work, except that BiliBili's account switch ends a frame
 * later, and makes the Huawei object on demand.
 */
#include "account/InertAdapters.h"

#include "engine/Services.h"

namespace account {
namespace {

struct HuaweiBridge {
    platform::AndroidHandle object;
};

}  // namespace

Task<> InertAdapter::Initialize() {
    co_return;
}

Task<> InertAdapter::SwitchLog() {
    co_return;
}

Task<> InertAdapter::Login() {
    co_return;
}

Task<> BiliBiliSDKFunction::SwitchLog() {
    co_await engine::NextFrame();
}

platform::AndroidHandle HuaweiSDKFunction::GetSDKClass() {
    auto& cached = engine::Service<HuaweiBridge>().object;
    // Made only while the kept handle tests false; later calls share it.
    if (!cached) cached = engine::Service<platform::AndroidBridge>().NewObject("com.norvik.paxlink.HMSSDK", {});
    return cached;
}

}  // namespace account
