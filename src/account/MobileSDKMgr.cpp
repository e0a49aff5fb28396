/*
 * Keeps the sign-in state and player ids in engine services, which the static functions read
 * without an instance, and passes each request on to the store adapters. Initialize has to come
 * first: it fills the adapter list, and until then the other requests reach nobody.
 */
#include "account/MobileSDKMgr.h"

#include <thread>

#include "common/HashCodeExtensions.h"
#include "engine/Scene.h"
#include "engine/Services.h"

namespace account {
namespace {

struct PlayerIds {
    std::string raw;
    std::string hashed;
};

std::size_t ThisThreadId() {
    return std::hash<std::thread::id>{}(std::this_thread::get_id());
}

// The player ids and the hint text stay as they were.
void ForgetOutcome() {
    MobileSDKMgr::State().LoginSuccess = false;
    MobileSDKMgr::State().ComplianceSuccess = false;
}

}  // namespace

SignInState& MobileSDKMgr::State() {
    return engine::Service<SignInState>();
}

const std::string& MobileSDKMgr::RawPlayerId() {
    return engine::Service<PlayerIds>().raw;
}

void MobileSDKMgr::SetRawPlayerId(std::string id) {
    auto& ids = engine::Service<PlayerIds>();
    // Hashed before the move below empties the parameter.
    ids.hashed = std::to_string(common::HashCodeExtensions::GetUlongFixedHashCode(id));
    ids.raw = std::move(id);
}

const std::string& MobileSDKMgr::PlayerId() {
    return engine::Service<PlayerIds>().hashed;
}

void MobileSDKMgr::OnCreate() {
    SingletonMono::OnCreate();
    engine::Log("_____________HYKB_SDK_START______________");
    engine::Log("主线程ID: {}", ThisThreadId());  // the main thread
    Host().KeepAcrossScenes();
}

void MobileSDKMgr::Initialize() {
    engine::Log("当前线程ID: {}", ThisThreadId());  // the calling thread
    SDKFunctions = Host().FindAll<ISDKFunction>();
    StartOnEachAdapter(&ISDKFunction::Initialize);
}

void MobileSDKMgr::Login() {
    StartOnEachAdapter(&ISDKFunction::Login);
}

void MobileSDKMgr::LogOut() {
    // Cleared before the adapters are asked, so an answer that comes at once is not wiped.
    ForgetOutcome();
    for (ISDKFunction* adapter : SDKFunctions) adapter->LogOut();
}

void MobileSDKMgr::SwitchLog() {
    ForgetOutcome();
    StartOnEachAdapter(&ISDKFunction::SwitchLog);
}

void MobileSDKMgr::StartOnEachAdapter(Task<> (ISDKFunction::*operation)()) {
    // Each task is started and not awaited, so a slow adapter does not hold up the next.
    for (ISDKFunction* adapter : SDKFunctions) Spawn((adapter->*operation)());
}

}  // namespace account
