#include "Figures.h"

#include <fmt/core.h>

#include <chrono>
#include <limits>

namespace bench {
namespace {

bool anyMissed = false;

}  // namespace

double SecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

std::vector<double> BestOf(int rounds, const std::vector<Trial>& trials) {
    std::vector<double> best(trials.size(), std::numeric_limits<double>::infinity());
    for (int round = 0; round < rounds; ++round) {
        for (size_t index = 0; index < trials.size(); ++index) best[index] = std::min(best[index], trials[index]());
    }
    return best;
}

void Figures::Ratio(std::string_view what, double seconds, double baseline, double bound) {
    const double ratio = seconds / baseline;
    Note(fmt::format("{}: {:.2f} ms / {:.2f} ms = {:.2f}, at most {}", what, seconds * 1000, baseline * 1000, ratio,
                     bound),
         ratio <= bound);
}

void Figures::AtMost(std::string_view what, double value, std::string_view unit, double bound) {
    Note(fmt::format("{}: {:.1f} {}, at most {}", what, value, unit, bound), value <= bound);
}

void Figures::Note(std::string_view text, bool holds) {
    anyMissed = anyMissed || !holds;
    label += fmt::format("\n    {:6} {}", holds ? "ok" : "MISSED", text);
    state.SetLabel(label);
}

bool Register(const char* name, std::function<void(Figures&)> measure) {
    const auto once = [measure = std::move(measure)](benchmark::State& state) {
        Figures figures{state};
        while (state.KeepRunning()) measure(figures);
    };
    return benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond) != nullptr;
}

bool AnyBoundMissed() {
    return anyMissed;
}

}  // namespace bench
