#pragma once

#include "story/commands/ChoiceBase.h"
#include "story/managers/MessageMgr.h"
#include "story/managers/TimeMgr.h"

namespace story {

/// A reply that the player can see and send.
class PlayerChoice final : public HaltCommand<common::OptionCommand<ChoiceBase>> {
public:
    void Fields(flowchart::FieldReader& field) override {
        OptionCommand::Fields(field);
        field("additionalEvents", additionalEvents);
    }

    std::string GetSummary() const override;
    OziraCommand* AddTo(Forecast& forecast, bool isCurrent) override;

private:
    void Offer() override;
    void Join(bool isHead) override;
    DateTime PlannedDeadline(DateTime start) override;

    std::vector<EAdditionalEvent> additionalEvents;
};

/// Takes its own block when its group has gone unanswered for its wait.
class DefaultChoice final : public common::DefaultChoiceCommand<ChoiceBase> {
public:
    void Fields(flowchart::FieldReader& field) override {
        DefaultChoiceCommand::Fields(field);
        field("additionalDCActions", additionalDCActions);
    }

    std::string GetSummary() const override;

    /// The catch-up found its deadline still ahead.
    void Rearm(DateTime deadline);
    /// The catch-up found its deadline passed.
    void ExpireInCatchUp(LoadData& loadData);
    void LoadToDo(LoadData& loadData) override;

private:
    void Join(bool isHead) override;
    bool Register(DateTime deadline);

    std::vector<EAdditionalDCAction> additionalDCActions;
};

/// An option that is not shown: the player takes it by operating a device switch.
class InvisibleChoice final : public HaltCommand<ChoiceBase> {
public:
    enum class EChooseRule { Null, OnClickEOG, OnClickEH, OnClickRadio };

    void Fields(flowchart::FieldReader& field) override {
        ChoiceBase::Fields(field);
        field("rule", rule);
    }

    OziraCommand* GetNextCommand() override { return nullptr; }
    std::string GetSummary() const override;
    bool CheckValid() override;
    void PrepareLoad(LoadData& loadData, DateTime savedDeadline) override;
    /// Lets two frames pass, as between two flowcharts.
    static Task<> DelayToRegister();

private:
    void Offer() override;
    void Join(bool isHead) override;
    void RegisterInvisibleChoice();
    void Take();

    EChooseRule rule = EChooseRule::Null;
    engine::Scope hooks{this};
};

}  // namespace story
