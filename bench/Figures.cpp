/*
 * Times pieces of work, reduces repeated trials to a best or a median, and turns the results into
 * lines of a benchmark's label. Ratio and AtMost go through Holds, which records a miss for the
 * whole process before Note adds the line, while Shows goes straight to Note. AnyBoundMissed gives
 * the full outcome only once the benchmarks have run.
 */
#include "Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace bench {
namespace {

// Never reset, so one miss in any benchmark decides the program's exit status.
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

std::vector<double> MedianOf(int rounds, const std::vector<Trial>& trials) {
    std::vector<std::vector<double>> samples(trials.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t index = 0; index < trials.size(); ++index) samples[index].push_back(trials[index]());
    }
    std::vector<double> medians;
    for (auto& taken : samples) medians.push_back(Median(std::move(taken)));
    return medians;
}

double Median(std::vector<double> samples) {
    // NaN fails the <= in AtMost and Ratio, so a bound on no samples counts as missed.
    if (samples.empty()) return std::numeric_limits<double>::quiet_NaN();
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::ranges::nth_element(samples, middle);
    if (samples.size() % 2 == 1) return *middle;
    // nth_element leaves nothing larger before the middle, so the largest there is the other
    // middle value: 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
    return (*middle + *std::max_element(samples.begin(), middle)) / 2;
}

void Figures::Ratio(std::string_view what, double seconds, double baseline, double bound) {
    const double ratio = seconds / baseline;
    Holds(ratio <= bound, fmt::format("{}: {:.2f} ms / {:.2f} ms = {:.2f}, at most {}", what, seconds * 1000,
                                      baseline * 1000, ratio, bound));
}

void Figures::AtMost(std::string_view what, double value, std::string_view unit, double bound) {
    Holds(value <= bound, fmt::format("{}: {:.1f} {}, at most {}", what, value, unit, bound));
}

void Figures::Shows(std::string_view what, double value, std::string_view unit) {
    Note("", fmt::format("{}: {:.1f} {}", what, value, unit));
}

void Figures::Holds(bool holds, std::string_view text) {
    anyMissed = anyMissed || !holds;
    Note(holds ? "ok" : "MISSED", text);
}

void Figures::Note(std::string_view mark, std::string_view text) {
    // SetLabel replaces the earlier label, so the lines pile up here. Six columns fit MISSED and
    // keep the texts aligned.
    label += fmt::format("\n    {:6} {}", mark, text);
    state.SetLabel(label);
}

bool Register(const char* name, std::function<void(Figures&)> measure) {
    const auto once = [measure = std::move(measure)](benchmark::State& state) {
        Figures figures{state};
        while (state.KeepRunning()) measure(figures);
    };
    // With more iterations, measure would add its lines to the same Figures again.
    return benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond) != nullptr;
}

bool AnyBoundMissed() {
    return anyMissed;
}

}  // namespace bench
