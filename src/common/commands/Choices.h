#pragma once

#include "common/commands/AuthoredText.h"
#include "common/commands/ChoiceGroup.h"
#include "common/commands/TwinCommand.h"
#include "common/commands/WaitSpan.h"

namespace common {

/// The first option of a group shows this long after the story has reached it.
inline constexpr TimeSpan FirstChoiceDelay = 500ms;

/// A member of an option group, which leads to a block. `Choice` is the story's own base of its choices.
template <class Base, class Choice>
class ChoiceCommand : public Base {
public:
    void Fields(flowchart::FieldReader& field) override { field("targetBlock", targetBlock); }

    ECommandRole Role() const override { return ECommandRole::Choice; }
    engine::Color GetButtonColor() const override { return ButtonColors::Waiting; }

    std::vector<flowchart::Block*> GetConnectedBlocks() const override {
        if (!targetBlock) return {};
        return {targetBlock};
    }

    /// The first command of the target block.
    typename Base::FamilyCommand* GetNextCommand() override { return this->FirstCommandOf(targetBlock); }

    flowchart::Block* TargetBlock() const { return targetBlock; }

    std::vector<Choice*> GetChoiceGroup(EChoiceGroupType groupType = EChoiceGroupType::CheckIf) {
        std::vector<Choice*> group;
        for (StoryCommand* each : CollectChoiceGroup(*this, groupType)) group.push_back(static_cast<Choice*>(each));
        return group;
    }

    bool IsFirstOfGroup() { return GetChoiceGroup().front() == this; }

    /// The members of the group that are a T, in story order.
    template <class T>
    std::vector<T*> MembersOfGroup() {
        std::vector<T*> members;
        for (Choice* each : GetChoiceGroup()) {
            if (auto* member = dynamic_cast<T*>(each)) members.push_back(member);
        }
        return members;
    }

    /// The first of them, or null.
    template <class T>
    T* FindInGroup() {
        const auto members = MembersOfGroup<T>();
        return members.empty() ? nullptr : members.front();
    }

protected:
    flowchart::Block* targetBlock = nullptr;
};

/// `PlayerChoice`: a reply that the player can see and send. `Base` derives from `ChoiceCommand`.
template <class Base>
class OptionCommand : public Base, public flowchart::ILocalizable {
public:
    void Fields(flowchart::FieldReader& field) override {
        Base::Fields(field);
        field("text", text);
        field("customMsgText", customMsgText);
        field("customImgMsg", customImgMsg);
    }

    bool CheckValid() override { return this->targetBlock && CheckOptionPlace(*this); }

    std::string GetStringId() const override { return StringIdOf("PlayerChoice", *this); }
    std::string GetStandardText() const override { return JoinOptionTexts(text, customMsgText); }

    void SetStandardText(const std::string& standardText) override {
        SplitOptionTexts(standardText, GetStringId(), text, customMsgText);
    }

protected:
    std::string text = "Option Text";
    std::string customMsgText;  // sent in place of the text
    std::string customImgMsg;   // sent in place of both
};

/// `DefaultChoice`: takes its own block when the group has gone unanswered for its wait.
template <class Base>
class DefaultChoiceCommand : public Base {
public:
    void Fields(flowchart::FieldReader& field) override {
        Base::Fields(field);
        wait.Fields(field);
        field("SendToast", sendToast);
    }

    ECommandRole Role() const override { return ECommandRole::DefaultChoice; }
    ECommandType GetCommandType() override { return ECommandType::TakeTime; }
    TimeSpan GetOverallTimeConsumed() override { return WaitTime(); }
    bool CheckValid() override { return this->targetBlock && CheckDefaultChoice(*this, WaitTime()); }

    typename Base::FamilyCommand* GetNextCommand() override {
        auto* next = Base::GetNextCommand();
        if (!next) LogEmptyTargetOf(*this);
        return next;
    }

    TimeSpan WaitTime() const { return wait.Span(); }
    bool SendToast() const { return sendToast; }

protected:
    /// For summary lines, when there is a target: "等待10分钟  跳转到leave".
    std::string DescribeTimeout() const { return "等待" + wait.Describe() + "跳转到" + this->targetBlock->Name(); }

    WaitSpan wait;
    bool sendToast = true;
};

}  // namespace common
