#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// What exists once per run of the game, by type: the clock, the disk, the device's services, and any state that
/// would otherwise be a static. It is the current set from its construction on, and frees the newest entry first.
class Services {
public:
    Services();
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// Throws `std::logic_error` when no game is running.
    static Services& Current();

    /// Makes `service` what `Service<T>()` gives. Name the interface: `Provide<Clock>(virtualClock)`.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        entries.push_back({&typeid(T), service});
        ++revision;
        return *service;
    }

    template <class T>
    T* Find() const {
        // Asked many times in each frame, so each thread keeps the answer until a set of services changes.
        struct Answer {
            std::uint64_t revision = 0;
            const Services* services = nullptr;
            void* service = nullptr;
        };
        thread_local Answer known;
        const std::uint64_t now = revision.load(std::memory_order_acquire);
        if (known.revision != now || known.services != this) known = {now, this, Find(typeid(T))};
        return static_cast<T*>(known.service);
    }

    /// The provided T, or else a default-constructed one that is kept from then on.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide(std::make_shared<T>());
        } else {
            ThrowMissing(typeid(T));
        }
    }

private:
    struct Entry {
        const std::type_info* type;
        std::shared_ptr<void> service;
    };

    void* Find(const std::type_info& type) const;
    [[noreturn]] static void ThrowMissing(const std::type_info& type);

    /// Counts the changes of every set, so that an answer kept from a set that is gone is never taken.
    static inline std::atomic<std::uint64_t> revision = 1;

    std::vector<Entry> entries;
    Services* outer;
};

/// This run's one T. Main thread only.
template <class T>
T& Service() {
    return Services::Current().Get<T>();
}

}  // namespace engine
