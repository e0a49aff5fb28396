/*
 * Plays the story forward without running it: starting from the current command, each one adds its
 * waits and texts to the forecast and names its successor. The walk ends when there is no
 * successor or a limit is reached, which also stops a flowchart that loops.
 */
#include "story/managers/Forecast.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "story/commands/OziraCommand.h"
#include "story/managers/FlowchartMgr.h"
#include "story/managers/TimeMgr.h"

namespace story {

std::vector<Forecast::Message> Forecast::GetAllMessageTimeToWaitUntilHalt() {
    auto& flowchartMgr = *FlowchartMgr::instance;
    OziraCommand* current = flowchartMgr.CommandIsExecuting();
    if (!current) {
        engine::LogWarning("###### Warning！尝试获取消息等待时间，但{}！",  // no current command, or no flowchart
                           flowchartMgr.FlowchartIsExecuting() ? "当前Command不存在" : "当前没有正在执行的Flowchart");
        return {};
    }

    Forecast forecast{engine::Now()};
    const bool isFinished = flowchartMgr.Progress() == EProgress::Finished;
    // A finished command has had its effect, so adding it would announce its text twice.
    OziraCommand* next = isFinished ? current->QuietNext() : current->AddTo(forecast, /*isCurrent=*/true);
    for (int seen = 1; next && seen < MaxCommands && forecast.messages.size() < MaxMessages; ++seen) {
        next = next->AddTo(forecast, /*isCurrent=*/false);
    }
    flowchartMgr.DropForecastCopies();
    return std::move(forecast.messages);
}

void Forecast::Wait(TimeSpan time, bool isUnderWay) {
    const DateTime deadline = isUnderWay ? TimeMgr::instance->CommandContinueTime() : DateTime::Max();
    // From 10:00, a five-minute wait leads to 10:05, but one under way with a deadline of 10:03
    // leads to 10:03. A deadline already past leaves the moment unchanged, and DateTime::Max()
    // means that none is set.
    moment = std::max(moment, deadline == DateTime::Max() ? moment + time : deadline);
}

void Forecast::AddText(const std::string& text) {
    if (messages.size() == MaxMessages) return;
    const bool isPicture = engine::Contains(text, PictureMark);
    messages.push_back({isPicture ? "图片信息" : TimeMgr::SubDateTimeVariable(text), moment});  // "a picture"
}

}  // namespace story
