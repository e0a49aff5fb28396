/*
 * Prepares a typed text for the story, so that the variable and the caller get the same cleaned
 * version.
 */
#include "common/commands/Variables.h"

#include "common/PlatformTool.h"
#include "common/StrHelper.h"
#include "common/TypedText.h"

namespace common {

void TypedInput::Fields(flowchart::FieldReader& field) {
    field("stringVariable", stringVariable);
    field("sendMessage", sendMessage);
}

std::string TypedInput::Accept(std::string text) const {
    text = AsOneLine(text);
    // The platform test comes first, so the word check does not run elsewhere.
    if (std::string masked; PlatformTool::IsAndroid() && StrHelper::CheckStrSensitive(text, masked)) text = masked;
    if (stringVariable.variable) stringVariable.variable->SetValue(text);
    return text;
}

}  // namespace common
