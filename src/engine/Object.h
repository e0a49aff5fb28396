#pragma once

#include <memory>

#include "engine/Scope.h"

namespace engine {

/// Something that others point at through a `Handle`. Once destroyed it reads as gone and its work has ended, but
/// its memory lasts to the end of the frame, so that it may be destroyed from within its own code.
class Object : public Scope {
public:
    Object() = default;
    /// A part of `whole`: gone when that is gone, and cancelled when that is cancelled.
    explicit Object(const Object* whole) : Scope(whole), existence(whole ? &whole->existence : nullptr) {}
    virtual ~Object() = default;

    bool IsGone() const { return existence.HasEnded(); }
    /// Lasts until the object is gone; `Cancel()` does not end it.
    Lifetime Existence() const { return existence.Token(); }

    /// For an owner that frees the object itself, later. Others call `Destroy`.
    void MarkGone();

protected:
    /// The same as constructing it as a part of `whole`. Call it before the object starts anything or is pointed at.
    void BecomePartOf(const Object& whole);

private:
    Scope existence;
};

/// Marks the object as gone, and frees it at the end of the frame. Null is allowed.
void Destroy(std::unique_ptr<Object> object);
/// The frame loop calls it.
void FreeDestroyedObjects();

[[noreturn]] void ThrowGone();

/// A weak pointer to an `Object`. Going through an empty one throws `std::logic_error`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), existence(object ? object->Existence() : Lifetime{}) {}
    Handle(T& object) : Handle(&object) {}

    /// Null when the handle is empty or the object is gone.
    T* Get() const { return existence.Ended() ? nullptr : object; }
    explicit operator bool() const { return !existence.Ended(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (existence.Ended()) ThrowGone();
        return *object;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    Lifetime existence;
};

}  // namespace engine
