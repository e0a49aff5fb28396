// Whichever step of a save fails or is the last, the next start has the old story or the new one.

#include "support/FailingDisk.h"

#include <gtest/gtest.h>

#include "promises/ThreeReplies.h"
#include "support/LogWatch.h"

namespace promises {
namespace {

using common::EPlatform;
using support::FailingDisk;

class ADiskThatFails : public testing::TestWithParam<std::tuple<ThreeReplies, EPlatform, FailingDisk::Fault>> {};

TEST_P(ADiskThatFails, NeverLosesTheStory) {
    const auto& [story, platform, fault] = GetParam();
    const auto disk = std::make_shared<FailingDisk>();
    auto setup = story.setup.On(platform);
    setup.prepare = [&](engine::Application& application) { application.Provide<engine::Disk>(disk); };

    for (int step = 0;; ++step) {
        SCOPED_TRACE(fmt::format("step {}", step));
        support::Game game{setup};
        story.Reply(game, "one");

        // Losing the focus saves the second story, and pausing the main one.
        disk->FailAt(step, fault);
        game.SetFocus(false);
        game.Pause();
        if (!disk->HasFailed()) {
            EXPECT_GE(step, 12) << "Two records with a backup each take more steps than that.";
            break;
        }
        // Only a second name for the backup may fail unheard, since a copy takes its place.
        EXPECT_TRUE(support::TookError("") || disk->FailedStep() == "link");

        if (fault == FailingDisk::Fault::Once) {
            game.ResumeAfter(0s);
            game.SetFocus(true);
            story.Reply(game, "two");
        }
        disk->Mend();
        game.KillAndReopenAfter(1s);
        EXPECT_TRUE(story.HasReplied(game, fault == FailingDisk::Fault::Once ? "two" : "one"));
        story.Reply(game, fault == FailingDisk::Fault::Once ? "three" : "two");
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, ADiskThatFails,
                         testing::Combine(testing::Values(ThreeReplies::InMainStory(), ThreeReplies::InSecondStory()),
                                          testing::Values(EPlatform::PC_Windows, EPlatform::Mobile_Android),
                                          testing::Values(FailingDisk::Fault::Once, FailingDisk::Fault::FromThenOn)),
                         [](const auto& info) {
                             return fmt::format("{}_{}_{}", std::get<0>(info.param).name,
                                                engine::NameOf(std::get<1>(info.param)),
                                                engine::NameOf(std::get<2>(info.param)));
                         });

}  // namespace
}  // namespace promises
