// Scripts outside the repository rely on what ozira-drive answers, to the letter.

#include <gmock/gmock.h>

#include "engine/Text.h"
#include "support/Game.h"
#include "support/Process.h"
#include "support/Shipped.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr auto Ok = R"({"ok":true})";

// Both options lead to the block walk, which adds 1 to tries, waits twenty minutes and speaks
// again. The tests look at the story before, during and after that wait.
constexpr auto Walk = R"(
variables:
  tries: {type: int, value: 0}
blocks:
  1-1:
    - SetO2ConsumeFactor: {targetValue: 0}
    - OziraMessage: {itemId: 1, messageText: Is anyone there?, autoWaitTime: false}
    - PlayerChoice: {itemId: 2, text: Go now, targetBlock: walk}
  walk:
    - SetVariable: {anyVar: {variable: tries, value: 1}, setOperator: Add}
    - WaitTime: {waitMinutes: 20}
    - OziraMessage: {itemId: 3, messageText: I made it., autoWaitTime: false}
    - PlayerChoice: {itemId: 4, text: Again, targetBlock: walk}
)";

class Drive : public testing::Test {
protected:
    Drive() {
        for (const auto& [path, content] : support::Story(Walk).files) support::WriteFile(resources / path, content);
    }

    /// The answers to the script, after the one to the start.
    std::vector<std::string> Run(const std::string& script, const std::vector<std::string>& options = {}) {
        // After -c and its command, bash takes the next argument as $0 and the rest as $@. So the
        // script becomes the standard input, with a newline added at its end, and the rest is the
        // command to run. The exec puts the program in the shell's place, so its exit status is
        // the one that Wait gives.
        std::vector<std::string> command{
            "bash",       "-c",        R"(exec "$@" <<<"$0")", script,          support::BuiltProgram("ozira-drive"),
            "--data-dir", data.Path(), "--resources",          resources.Path()};
        command.insert(command.end(), options.begin(), options.end());
        support::Process drive{command};
        EXPECT_EQ(drive.Wait(), 0) << drive.Errors();

        auto lines = engine::Split(drive.Output(), "\n");
        EXPECT_EQ(lines.front(), Ok);
        // The output ends in a newline, which leaves an empty last piece. For "start\nA\nB\n" the
        // pieces are start, A, B and an empty one, and A and B are returned. With fewer than two
        // pieces there is nothing to cut, and the range would be invalid.
        return lines.size() < 2 ? lines : std::vector(lines.begin() + 1, lines.end() - 1);
    }

    const support::TempFolder data;
    const support::TempFolder resources;
};

TEST_F(Drive, AnswersEachLineAndTellsTheState) {
    const auto refused = StartsWith(R"({"ok":false,"error":")");
    // Eight lines get eight answers, refused ones included. The clock reads 10:00:07 because 2 and
    // 5 seconds have run since 10:00:00; the second number of a run adds no time.
    EXPECT_THAT(Run("run 2\nchoose Go now\nrun 5 10\nstate\nchoose Stay\nclick Nothing\nrun soon\ndance"),
                ElementsAre(Ok, refused,  // the intro still covers the option
                            Ok,
                            R"({"ok":true,"now":"2027-03-01 10:00:07","scene":"GameScene","loaded":true,)"
                            R"("windows":{"":{"messages":[{"source":"System","text":"2027/03/01  10:00"},)"
                            R"({"source":"Ozira","text":"Is anyone there?"}],"options":["Go now"],"input":false}},)"
                            R"("variables":{},"music":"背景","musicVolume":0.5,"o2":0.3,"h2o":0.1,"energy":0.4,)"
                            R"("switches":{"HRM":true,"EOG":false,"EH":false,"RADIO":false},)"
                            R"("notifications":[],"errors":[]})",
                            refused, refused, refused, refused));
    EXPECT_THAT(engine::files::List(data.Path()), testing::IsEmpty()) << "The end of the input is a kill.";
}

TEST_F(Drive, APhoneForecastsAndTheNextRunCatchesUp) {
    // After the pause the state already lists the message that is due behind the twenty-minute
    // wait, with its time. Seven lines get six answers, because quit ends the program before the
    // last one.
    EXPECT_THAT(Run("run 2\nchoose Go now\nrun 2\npause\nstate\nquit\nstate", {"--platform", "phone"}),
                ElementsAre(Ok, Ok, Ok, Ok,
                            HasSubstr(R"("notifications":[{"at":"2027-03-01 10:20:04","text":"I made it."}])"), Ok));
    // Unlike the end of the input, quit closes the game in order, and a log is left.
    EXPECT_THAT(engine::files::List(data.Path()), testing::Contains(StartsWith("LogSaver_")));

    // Starts on the same data folder forty minutes after the forecast time. The message has
    // arrived, its option is on offer, and tries has been raised exactly once.
    EXPECT_THAT(Run("state", {"--platform", "phone", "--now", "2027-03-01 11:00:00"}),
                ElementsAre(AllOf(HasSubstr(R"("text":"I made it."}],"options":["Again"])"),
                                  HasSubstr(R"("variables":{"tries":1})"))));
}

TEST(CommandLine, AMistakeIsToldAndStartsNothing) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--colour"}, "unknown option \"--colour\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--language=fr"}, "--language is one of zh_CN, en, compliance"},
        {{"--resources", "/no/such/folder"}, "there is no folder"},
    };
    // Taken by value, because the program's path is put in front of the arguments and the table is
    // const.
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), support::BuiltProgram("ozira"));
        support::Process game{command};
        EXPECT_EQ(game.Wait(), 2);
        EXPECT_THAT(game.Errors(), HasSubstr(complaint));
    }
}

}  // namespace
