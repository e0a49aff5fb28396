/*
 * Checks a saved story before it is loaded and returns the first problem found as text.
 */
#include "story/managers/PlayerData.h"

#include "engine/Enum.h"
#include "engine/Json.h"

namespace story {

std::string PlayerData::WhyNotLoadable() const {
    // -1 itself passes, since it means that there is no story.
    if (commandIndex < NoStory || savedDailyFlowchartPos.commandIndex < NoStory) return "a command index is below -1";
    if (const std::string key = engine::NonFiniteKey(*this); !key.empty()) return key + " is not a finite number";

    for (const MessageData& message : messageRecord->Messages()) {
        if (!engine::IsMember(message.messageType) || !engine::IsMember(message.messageSource)) {
            return "a message is of an unknown type or source";
        }
    }

    try {
        // Only the throwing matters, and the parsed dates are dropped. These three must be dates,
        // so an empty one is refused, while `needNewDayMarkDate` may be empty.
        for (const std::string& date : {latestMsgSentTime, latestSaveTime, commandToContinueTime})
            DateTime::Parse(date);
        if (!needNewDayMarkDate.empty()) DateTime::Parse(needNewDayMarkDate);
        variableArrayTable.ToDicTable();
    } catch (const std::invalid_argument& problem) {
        return problem.what();
    }
    return {};
}

}  // namespace story
