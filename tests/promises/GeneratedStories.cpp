/*
 * Builds random but repeatable stories as YAML flowcharts, for play-throughs that must end the
 * same way each time. Author holds the common plan: WriteInto writes each chapter block by block,
 * and the virtual methods let the main story and the windows of the second add their own commands.
 * All text gathers in one string that starts afresh with each chapter, while item ids run on
 * through all chapters. Choices come from one dice in the order of writing, so an added or moved
 * draw changes what a seed produces from there on.
 */
#include "engine/Text.h"
#include "promises/Seeds.h"
#include "promises/Stories.h"

namespace promises {
namespace {

/// Writes the random flowcharts of one chat, in the commands that both stories have. Its blocks lead only forwards,
/// and every bubble is unique, so that one which is lost or doubled shows.
class Author {
public:
    /// `prefix` starts the flowcharts' names, and `owner` those of the variables.
    Author(std::uint64_t seed, std::string prefix, const std::string& owner)
        : dice(seed), prefix(std::move(prefix)), counter(owner + "count"), typed(owner + "typed") {}
    virtual ~Author() = default;

    void WriteInto(support::GameSetup& setup) {
        for (chapter = 1; chapter <= Chapters; ++chapter) {
            yaml = fmt::format("variables:\n  {}: {{type: int}}\n  {}: {{type: string}}\n", counter, typed);
            // Shared counters are declared in each flowchart beside the author's own two
            // variables.
            for (const std::string& name : SharedCounters()) yaml += fmt::format("  {}: {{type: int}}\n", name);
            yaml += "  IS_MOBILE_ADAPT: {type: bool}\nblocks:\n";
            for (block = 0; block < BlocksInAChapter; ++block) WriteBlock();
            setup = setup.WithFlowchart(ChapterName(chapter), yaml);
        }
    }

protected:
    static constexpr int Chapters = 2;
    static constexpr int BlocksInAChapter = 3;

    virtual std::vector<std::string> SharedCounters() const { return {}; }
    /// The first commands of each block.
    virtual void WriteOpening() = 0;
    /// A step that only this story has.
    virtual void WriteOwnStep() = 0;
    /// A further member for a group of options.
    virtual void WriteHiddenOption() {}
    virtual void WriteInput() { Add("PlayerInput: {{stringVariable: {}}}", typed); }

    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        // The indent makes each command a list item under the block name that WriteBlock has just
        // written. Doubled braces in the formats come out as single ones.
        yaml += "    - " + fmt::format(format, std::forward<Args>(args)...) + "\n";
    }

    void Say() {
        std::vector<std::string> lines;
        // All lines of a message share one id and are numbered downwards: id 7 with three lines
        // gives 7.3, 7.2 and 7.1. Each also shows the counter, so a count that is lost or doubled
        // changes the text.
        const int id = ++itemId;
        for (int line = dice.Between(1, 3); line > 0; --line)
            lines.push_back(fmt::format("{}.{} {{${}}}", id, line, counter));
        Add("OziraMessage: {{itemId: {}, messageText: \"{}\"}}", id, engine::Join(lines, "\\n"));
    }

    void Count(const std::string& variable) {
        Add("SetVariable: {{anyVar: {{variable: {}, value: 1}}, setOperator: Add}}", variable);
    }

    std::string Span() {
        // The repeated waitSeconds makes the shortest unit the likeliest.
        const auto* unit = dice.OneOf({"waitSeconds", "waitSeconds", "waitMinutes", "waitHours"});
        return fmt::format("{}: {}", unit, dice.Between(1, 3));
    }

    std::string ChapterName(int number) const { return fmt::format("{}{}-1", prefix, number); }
    // The first block bears its flowchart's name: in the main story's chapter 2 the blocks are
    // 2-1, b1 and b2.
    std::string BlockName(int number) const { return number == 0 ? ChapterName(chapter) : fmt::format("b{}", number); }
    // Needs a block after the current one. From block 0 it gives b1 or b2, from block 1 only b2,
    // and in the last block the range would be empty.
    std::string LaterBlock() { return BlockName(dice.Between(block + 1, BlocksInAChapter - 1)); }

    Dice dice;
    const std::string prefix;
    const std::string counter;
    const std::string typed;
    int chapter = 1;
    int block = 0;
    // Raised before each use and not reset between chapters, which keeps ids unique within an
    // author.
    int itemId = 0;

private:
    void WriteBlock() {
        yaml += fmt::format("  {}:\n", BlockName(block));
        WriteOpening();
        for (int steps = dice.Between(0, 4); steps > 0; --steps) WriteStep(0);

        // A block that isn't the chapter's last ends by jumping on or by offering options, so the
        // story can't stop halfway through a chapter.
        if (block + 1 < BlocksInAChapter)
            return dice.OneIn(4) ? Add("CallBlock: {{targetBlock: {}}}", LaterBlock()) : WriteOptions();
        if (chapter < Chapters) return Add("CallFlowchart: {{flowchartName: {}}}", ChapterName(chapter + 1));
        Say();
        // The story ends here. The option that leads back to this block starts with LeaveAlone,
        // which SeededPlayer doesn't choose, so play comes to rest instead of going round.
        dice.OneIn(2) ? WriteBranches([&] { Count(counter); }) : Offer(LeaveAlone, BlockName(block));
    }

    void WriteStep(int depth) {
        // At depth 2 the tenth outcome is gone, so steps nest their branches at most two deep and
        // the recursion ends.
        switch (dice.Below(depth < 2 ? 10 : 9)) {
            case 0:
            case 1: return Say();
            case 2:
            case 3: return Count(counter);
            case 4: return Add("WaitTime: {{{}}}", Span());
            case 5: return Add("DynamicWaitTime: {{rule: GetUp}}");
            // SeededPlayer types only when the latest bubble isn't the player's own, so a bubble
            // comes before the input.
            case 6: Say(); return WriteInput();
            case 7:
            case 8: return WriteOwnStep();
            default: return WriteBranches([&] { WriteStep(depth + 1); });
        }
    }

    // Calls writeBranch once for each side. Whatever it draws is drawn anew, so the two sides may
    // differ.
    void WriteBranches(const std::function<void()>& writeBranch) {
        Add("If: {{conditions: [{{variable: {}, compareOperator: LessThan, value: {}}}]}}", counter,
            dice.Between(0, 4));
        writeBranch();
        Add("Else");
        writeBranch();
        Add("EndIf");
    }

    void WriteOptions() {
        // In a group that runs out, all options start with LeaveAlone and only the timeout leads
        // on.
        const bool runsOut = dice.OneIn(3);
        const auto offer = [&] { Offer(runsOut ? LeaveAlone : "reply", LaterBlock()); };
        // An option inside branches is offered on both sides, so there is at least one whichever
        // way the condition falls.
        for (int options = dice.Between(1, 2); options > 0; --options) dice.OneIn(3) ? WriteBranches(offer) : offer();

        // Left out of a group that runs out, since the player could otherwise take it before the
        // timeout.
        if (!runsOut && dice.OneIn(2)) WriteHiddenOption();
        if (runsOut || dice.OneIn(2)) {
            // A group that runs out waits at most three hours. The other timeout of 20000 hours
            // lies far beyond the 400 hours of stillness at which SeededPlayer stops.
            const std::string timeout = runsOut ? Span() : "waitHours: 20000";
            Add("DefaultChoice: {{{}, targetBlock: {}}}", timeout, LaterBlock());
        }
    }

    void Offer(std::string_view text, const std::string& target) {
        // The id is used twice, so that each option's text is unique too, such as "reply 12".
        Add("PlayerChoice: {{itemId: {0}, text: {1} {0}, targetBlock: {2}}}", ++itemId, text, target);
    }

    std::string yaml;
};

class MainStoryAuthor final : public Author {
public:
    explicit MainStoryAuthor(std::uint64_t seed) : Author(seed, "", "") {}

private:
    void WriteOpening() override {
        // The devices are set up once, at the very start of the story.
        if (chapter != 1 || block != 0) return;
        for (const auto* command : {"SetO2ConsumeFactor: {targetValue: 0}", "ActivateEH", "ActivateRadio"})
            Add("{}", command);
    }

    void WriteOwnStep() override {
        switch (dice.Below(5)) {
            case 0: return Add("OziraMessage: {{itemId: {}, imageId: Swing}}", ++itemId);
            case 1: return Add("WaitPreciseTime: {{hourNum: {}, minuteNum: 30}}", dice.Between(0, 23));
            case 2: return Add("WaitPreciseTime: {{hourNum: {}, minuteNum: 0, needNewDay: true}}", dice.Between(0, 12));
            case 3: return Add("SetRadioValue: {{setValue: {}}}", dice.OneIn(2));
            default: return Add("WaitCondition: {{condition: EHInteract}}");
        }
    }

    void WriteHiddenOption() override { Add("InvisibleChoice: {{rule: OnClickRadio, targetBlock: {}}}", LaterBlock()); }
};

/// Windows "W0", "W1" and "W2". The first opens the last, and each may wait for the one before it to get on.
class WindowAuthor final : public Author {
public:
    static constexpr int Windows = 3;

    WindowAuthor(std::uint64_t seed, int window)
        : Author(seed * Windows + window, fmt::format("Dlc_W{}_", window), fmt::format("w{}", window)),
          window(window) {}

private:
    std::vector<std::string> SharedCounters() const override {
        // These names carry no window prefix, unlike w0count, so all windows mean the same ones.
        return {"all", "blocks0", "blocks1", "blocks2", "late"};
    }

    void WriteInput() override {
        Add("If: {{conditions: [{{variable: IS_MOBILE_ADAPT, value: false}}]}}");
        Author::WriteInput();
        Add("EndIf");
    }

    void WriteOpening() override {
        // Counted before the early return, so each block a window enters adds to the number the
        // next window may wait for.
        Count(fmt::format("blocks{}", window));
        if (window != 0 || chapter != Chapters || block != 0) return;
        Add("StartAnCharacterChart: {{targetFlowchartName: Dlc_W2_1-1, targetBlockName: Dlc_W2_1-1}}");
        Add("SetVariableDelay: {{{}, anyVar: {{variable: late, value: 1}}}}", Span());
    }

    void WriteOwnStep() override {
        // Window 0 has no window before it and sets "late" itself, so it draws only from the first
        // three.
        switch (dice.Below(window == 0 ? 3 : 5)) {
            case 0: return Count("all");
            case 1: return Add("OziraMessage: {{itemId: {}, imageId: Fog}}", ++itemId);
            case 2: return WriteConditionWait(Span(), "all", -1);  // never comes true
            case 3: return WriteConditionWait("waitHours: 20000", "late", 1);
            default:
                // Even the shortest way through a chapter enters two blocks, so a window enters at
                // least four in its two chapters. A wait for two to four can therefore be met, and
                // waits point only to lower windows, never in a circle.
                return WriteConditionWait("waitHours: 20000", fmt::format("blocks{}", window - 1), dice.Between(2, 4));
        }
    }

    void WriteConditionWait(const std::string& span, const std::string& variable, int value) {
        // A count may pass its target between two looks, hence GreaterThanOrEquals. With -1 that
        // would hold at once, so a negative value asks for Equals.
        Add("WaitTimeForCondition: {{{}, conditions: [{{variable: {}, compareOperator: {}, value: {}}}]}}", span,
            variable, value < 0 ? "Equals" : "GreaterThanOrEquals", value);
        Say();
        Add("EndWaitTimeForCondition");
    }

    const int window;
};

}  // namespace

TimelessStory GeneratedMainStory(std::uint64_t seed) {
    auto setup = support::Story("");
    MainStoryAuthor{seed}.WriteInto(setup);
    return {setup};
}

TimelessStory GeneratedSecondStory(std::uint64_t seed) {
    // Only the first two windows are listed as starting by themselves, because window 0 opens the
    // third in its second chapter.
    auto setup = support::DlcStory().With("DlcGameMgrData.yaml", R"(
firstExecuteFlowChartInfos:
  - {flowchartName: Dlc_W0_1-1, blockName: Dlc_W0_1-1}
  - {flowchartName: Dlc_W1_1-1, blockName: Dlc_W1_1-1}
)");
    for (int window = 0; window < WindowAuthor::Windows; ++window) WindowAuthor{seed, window}.WriteInto(setup);
    return {setup};
}

}  // namespace promises
