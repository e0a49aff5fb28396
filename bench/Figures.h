#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>
#include <vector>

/// Each benchmark runs once, compares two things within that run, and states the outcome against its bound.
namespace bench {

/// Does something once and tells how many seconds the part that matters took.
using Trial = std::function<double()>;

double SecondsFor(const std::function<void()>& work);

/// The best time of each trial. They take turns, so that a busy moment of the machine hits all alike.
std::vector<double> BestOf(int rounds, const std::vector<Trial>& trials);

/// The median time of each trial, taking turns as BestOf does. A bound on it holds on a busy machine too.
std::vector<double> MedianOf(int rounds, const std::vector<Trial>& trials);

/// The median of some samples.
double Median(std::vector<double> samples);

/// The results of one benchmark.
class Figures {
public:
    explicit Figures(benchmark::State& state) : state(state) {}

    /// Notes that `seconds` may be at most `bound` times `baseline`.
    void Ratio(std::string_view what, double seconds, double baseline, double bound);
    void AtMost(std::string_view what, double value, std::string_view unit, double bound);
    /// A figure without a bound, shown beside those that have one to tell what they are measured against.
    void Shows(std::string_view what, double value, std::string_view unit);

private:
    void Holds(bool holds, std::string_view text);
    void Note(std::string_view mark, std::string_view text);

    benchmark::State& state;
    std::string label;
};

/// Adds a benchmark. The result is only there so that this can initialise a static.
bool Register(const char* name, std::function<void(Figures&)> measure);
bool AnyBoundMissed();

}  // namespace bench
