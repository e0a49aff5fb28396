#pragma once

#include "engine/Scene.h"

namespace common {

/// A component that exists once in a scene and is reached through `T::instance`, where T is the subclass itself.
/// `Base` is for a manager that shares its behaviour with the other story's.
template <class T, std::derived_from<engine::Component> Base = engine::Component>
class SingletonMono : public Base {
public:
    using Base::Base;

    /// Weak: it reads as empty once the scene is gone.
    static inline engine::Handle<T> instance;

    static T* GetInstance() { return instance.Get(); }

protected:
    /// An override calls this first.
    void OnCreate() override {
        Base::OnCreate();
        if (instance) {
            engine::LogWarning("{}上已存在重复的单例：T",
                               this->Host().Name());  // a second one, which stays unregistered
            return;
        }
        instance = static_cast<T*>(this);
    }
};

}  // namespace common
