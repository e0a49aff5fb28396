#include "engine/Services.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {
namespace {

Services* current = nullptr;

}  // namespace

Services::Services() : outer(std::exchange(current, this)) {
    ++revision;
}

Services::~Services() {
    while (!entries.empty()) {
        // Taken out first, because its destructor may ask for an older service.
        const Entry newest = std::move(entries.back());
        entries.pop_back();
        ++revision;
    }
    current = outer;
    ++revision;
}

Services& Services::Current() {
    if (!current) throw std::logic_error("No game is running");
    return *current;
}

void* Services::Find(const std::type_info& type) const {
    // The program is linked statically, so a type has one type_info, and addresses compare faster than names.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->type == &type) return entry->service.get();
    }
    return nullptr;
}

void Services::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(std::string{"Nothing provides the service "} + type.name());
}

}  // namespace engine
