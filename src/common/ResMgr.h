#pragma once

#include "engine/Resources.h"
#include "engine/Task.h"

/// Loads packaged resources by path. One that is missing gives null and logs nothing, so that the caller can say
/// what it was for; one that is there but unreadable throws.
namespace common::ResMgr {

/// A resource that is not used as it is, but copied for each use.
template <class T>
concept SceneTemplate = requires(const T& original) {
    original.Instantiate();
};

/// The shared resource itself, never a copy.
template <class T>
std::shared_ptr<const T> LoadDefault(std::string_view name) {
    return engine::LoadResource<T>(name);
}

/// A fresh copy of a template, owned by the caller; of anything else, the shared resource.
template <class T>
auto Load(std::string_view name) {
    auto resource = LoadDefault<T>(name);
    if constexpr (SceneTemplate<T>) {
        return resource ? resource->Instantiate() : nullptr;
    } else {
        return resource;
    }
}

template <class T>
Task<std::shared_ptr<const T>> LoadAsyncDefault(std::string name) {
    co_await engine::NextFrame();
    co_return LoadDefault<T>(name);
}

template <class T>
Task<decltype(Load<T>({}))> LoadAsync(std::string name) {
    co_await LoadAsyncDefault<T>(name);
    co_return Load<T>(name);
}

}  // namespace common::ResMgr
