#pragma once

#include <list>

#include "dlc/managers/DlcFlowchartMgr.h"
#include "dlc/managers/DlcLoadData.h"
#include "flowchart/LoopGuard.h"

namespace dlc {

/// Replays the time since the last save across all windows, on one clock. In each cycle the clock goes to whatever
/// comes first, a delayed variable change or the end of a window's pending command, so that things happen in the
/// order that they would have had live. A window leaves when its story has to wait, and goes on live from there.
class DlcCatchUp final : public engine::Object {
public:
    /// Replays from `from` to `until`. The record must outlive it.
    DlcCatchUp(const DlcProgressData& progress, DateTime from, DateTime until);

    /// A wait that was saved without a deadline had ended. Its window goes on live and takes no part in the
    /// catch-up. Gives the windows that do.
    static std::vector<RestoredWindow> LoadLastFlowcharts(std::vector<RestoredWindow> windows);

    /// Enters a saved window, with what its saved deadline leaves of its command's time.
    void AddSaved(const RestoredWindow& window);
    /// Enters the window that the flowchart is named for, which begins at `target` now, by the replay clock.
    void AddAt(const FlowchartPosInfo& target);
    /// Null when the window takes no part, or no longer does.
    DlcLoadData* Find(std::string_view windowKey);

    /// Runs until no window is left, and the variable changes of that time have been made.
    void HandleFlowchartsLoad();

    DateTime Clock() const { return clock; }

private:
    DlcLoadData& Add(DlcOziraCommand& command);
    void PrepareNewEntries();
    /// The window whose turn is next. There must be one.
    DlcLoadData& Pick();
    /// Makes the earliest delayed changes if they are due by then, and tells whether there were any.
    bool ApplyChangesDueBy(DateTime moment);
    void Step(DlcLoadData& data);
    /// Moves the clock on, for every window but the one whose step takes that time.
    void AdvanceTo(DateTime moment, const DlcLoadData* stepping = nullptr);
    void KeepWhatWasShown(const std::string& windowKey);

    const DlcProgressData& progress;
    DateTime clock;
    DateTime until;
    std::list<DlcLoadData> loadInfo;  // a command may add to it in the middle of a step
    flowchart::LoopGuard loopGuard;
};

}  // namespace dlc
