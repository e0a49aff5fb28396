#pragma once

#include <string>

#include "engine/DateTime.h"
#include "flowchart/Variable.h"

namespace dlc {

/// A change of a story variable that has yet to fall due, in its saved form.
struct SetVariableDelayInfo {
    std::string key;
    std::string valueType;  // "bool", "int", "float" or "string": which of the four values counts
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    std::string dueTime;

    void Fields(auto& field) {
        field("key", key);
        field("valueType", valueType);
        field("boolValue", boolValue);
        field("intValue", intValue);
        field("floatValue", floatValue);
        field("stringValue", stringValue);
        field("dueTime", dueTime);
    }

    static SetVariableDelayInfo From(std::string key, const flowchart::Value& value, DateTime due);

    /// Both throw `std::invalid_argument` for what cannot be read.
    flowchart::Value GetValue() const;
    DateTime Due() const { return DateTime::Parse(dueTime); }
};

}  // namespace dlc
