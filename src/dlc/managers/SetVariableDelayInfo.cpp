/*
 * Flattens a pending variable change for the save and rebuilds it. Writing notes the name of the
 * value's kind and fills the one field of that type; reading uses the name to pick the field.
 */
#include "dlc/managers/SetVariableDelayInfo.h"

#include <stdexcept>

namespace dlc {
namespace {

template <class T>
void CopyIfOfKind(const flowchart::Value& value, T& field) {
    if (const T* held = std::get_if<T>(&value)) field = *held;
}

}  // namespace

SetVariableDelayInfo SetVariableDelayInfo::From(std::string key, const flowchart::Value& value, DateTime due) {
    SetVariableDelayInfo change;
    change.key = std::move(key);
    change.valueType = flowchart::KindName(value);
    CopyIfOfKind(value, change.boolValue);
    CopyIfOfKind(value, change.intValue);
    CopyIfOfKind(value, change.floatValue);
    CopyIfOfKind(value, change.stringValue);
    change.dueTime = due.ToString();
    return change;
}

flowchart::Value SetVariableDelayInfo::GetValue() const {
    // Each field is wrapped as a value and its kind name compared: "int" passes over the bool and
    // returns `intValue`.
    for (const flowchart::Value& value :
         std::initializer_list<flowchart::Value>{boolValue, intValue, floatValue, stringValue}) {
        if (flowchart::KindName(value) == valueType) return value;
    }
    throw std::invalid_argument("a delayed change has the unknown type \"" + valueType + "\"");
}

}  // namespace dlc
