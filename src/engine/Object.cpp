/*
 * Splits destruction in two: `Destroy` marks an object as gone and queues it, and
 * `FreeDestroyedObjects` later releases the memory.
 */
#include "engine/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/Services.h"

namespace engine {
namespace {

struct DestroyedObjects {
    std::vector<std::unique_ptr<Object>> objects;
};

}  // namespace

void Object::MarkGone() {
    Close();
    existence.Close();
}

void Object::BecomePartOf(const Object& whole) {
    parent = &whole;
    existence.parent = &whole.existence;
}

void Destroy(std::unique_ptr<Object> object) {
    if (!object) return;
    object->MarkGone();
    Service<DestroyedObjects>().objects.push_back(std::move(object));
}

void FreeDestroyedObjects() {
    // Each round moves the queue out first, so a destructor that calls `Destroy` adds to a fresh
    // list, not the one being cleared.
    auto& objects = Service<DestroyedObjects>().objects;
    while (!objects.empty()) std::exchange(objects, {}).clear();  // a destructor may destroy more
}

void ThrowGone() {
    throw std::logic_error("An object was used that is missing or has been destroyed");
}

}  // namespace engine
