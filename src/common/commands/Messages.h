#pragma once

#include <span>

#include "common/commands/AuthoredText.h"
#include "common/commands/TwinCommand.h"

namespace common {

/// How long a character types before each bubble of a message.
struct TypingPace {
    bool autoWaitTime = true;  // by the bubble's length; otherwise `waitSeconds`
    float waitSeconds = 1;

    /// In seconds.
    float WaitBefore(std::string_view bubble) const;
    /// All the waits together, in whole seconds; a half goes to the even neighbour.
    TimeSpan TimeConsumed(std::span<const std::string> bubbles) const;
};

/// `OziraMessage`: a text that becomes one bubble per line, or a picture.
template <class Base>
class MessageCommand : public Base, public flowchart::ILocalizable {
public:
    void Fields(flowchart::FieldReader& field) override {
        field("autoWaitTime", pace.autoWaitTime);
        field("waitSeconds", pace.waitSeconds);
        field("messageText", messageText);
        field("imageId", imageId);
    }

    ECommandType GetCommandType() override { return ECommandType::TakeTime; }
    engine::Color GetButtonColor() const override { return ButtonColors::Message; }

    std::string GetStringId() const override { return StringIdOf("OziraMessage", *this); }
    std::string GetStandardText() const override { return WithoutCarriageReturns(messageText); }
    void SetStandardText(const std::string& standardText) override { messageText = standardText; }

    bool IsPicture() const { return !imageId.empty(); }
    const std::string& ImageId() const { return imageId; }
    /// The error for a picture that does not exist.
    std::string MissingPictureText() const { return "策划配置错误！ID为" + imageId + "的图片不存在！"; }

protected:
    TypingPace pace;
    std::string messageText;
    std::string imageId;
};

}  // namespace common
