// Shows that a long story is as quick as a short one. Run it from a release build, on an otherwise idle machine.

#include <iostream>

#include "Figures.h"
#include "engine/Log.h"
#include "support/OffScreen.h"

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    const auto echo = engine::EchoProblemsToStandardError();
    const support::ToolkitKeeper toolkit;
    benchmark::RunSpecifiedBenchmarks();
    return bench::AnyBoundMissed() ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "ozira-bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
