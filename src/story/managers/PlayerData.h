#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/Enumerations.h"
#include "common/commands/FlowchartPosInfo.h"
#include "common/commands/VariableTables.h"
#include "story/managers/MessageData.h"
#include "story/screen/UISaveData.h"

namespace story {

inline constexpr std::string_view DefaultO2RunOutFlowchartName = "O2RunOut";

/// The saved story. Dates are text, in the form of `DateTime::ToString`.
struct PlayerData {
    static constexpr int NoStory = -1;

    /// Shared with the message manager, so that a save does not copy the chat.
    std::shared_ptr<MessageRecord> messageRecord = std::make_shared<MessageRecord>();

    std::string flowchartPrefabName;
    std::string blockName;
    int commandIndex = NoStory;
    bool hasGameOver = false;
    std::string o2RunOutFlowchartName{DefaultO2RunOutFlowchartName};

    float o2Percent = 1;
    float h2oPercent = 1;
    float engPercent = 1;
    int heartRateBaseNum = 0;
    bool heartRateFlucIsOn = false;
    float o2ConsumeFactor = 1;

    std::string latestMsgSentTime;
    std::string latestSaveTime;
    /// When the wait at the saved position ends. The largest date means that there is no such wait, and the smallest
    /// that the command at the position has finished already and must not be replayed.
    std::string commandToContinueTime;

    bool eogCanInteract = false;
    bool ehCanInteract = false;
    bool ehIsOpen = false;
    bool radioCanInteract = false;
    bool eogIsOpen = false;
    bool radioIsOpen = false;
    bool hrmIsOpen = false;
    float radioPinPos = 0;
    float radioPinFinalPos = -1;
    float qualityPerPosPercent = 0;
    std::string nowRadioMusicId;
    bool warningAniIsOn = false;

    // Part of the file's form, but never read: the settings have a record of their own.
    float bgmVolume = 0.1f;
    float radioVolume = 0.5f;
    float soundVolume = 0.5f;
    bool isBgmPlayingInBack = false;
    common::ELanguage language = common::ELanguage::zh_CN;
    UITheme uiTheme = UITheme::Black;

    common::VariableArrayTable variableArrayTable;

    bool isDailyUndergoing = false;
    bool isInDailyInsert = false;
    std::string needNewDayMarkDate;
    std::string needNewDayMarkCommand;
    std::vector<std::string> hasTriggeredDailyInsert;
    common::FlowchartPosInfo savedDailyFlowchartPos;

    std::string bgMusicId;
    bool playerCanSkip = true;

    /// Whether it holds a story at all.
    bool IsValid() const { return commandIndex != NoStory; }
    /// What would stop the managers from loading it; empty when nothing would.
    std::string WhyNotLoadable() const;

    void Fields(auto& field) {
        field("messageRecord", messageRecord);
        field("flowchartPrefabName", flowchartPrefabName);
        field("blockName", blockName);
        field("commandIndex", commandIndex);
        field("hasGameOver", hasGameOver);
        field("o2RunOutFlowchartName", o2RunOutFlowchartName);
        field("o2Percent", o2Percent);
        field("h2oPercent", h2oPercent);
        field("engPercent", engPercent);
        field("heartRateBaseNum", heartRateBaseNum);
        field("heartRateFlucIsOn", heartRateFlucIsOn);
        field("o2ConsumeFactor", o2ConsumeFactor);
        field("latestMsgSentTime", latestMsgSentTime);
        field("latestSaveTime", latestSaveTime);
        field("commandToContinueTime", commandToContinueTime);
        field("eogCanInteract", eogCanInteract);
        field("ehCanInteract", ehCanInteract);
        field("ehIsOpen", ehIsOpen);
        field("radioCanInteract", radioCanInteract);
        field("eogIsOpen", eogIsOpen);
        field("radioIsOpen", radioIsOpen);
        field("hrmIsOpen", hrmIsOpen);
        field("radioPinPos", radioPinPos);
        field("radioPinFinalPos", radioPinFinalPos);
        field("qualityPerPosPercent", qualityPerPosPercent);
        field("nowRadioMusicId", nowRadioMusicId);
        field("warningAniIsOn", warningAniIsOn);
        field("bgmVolume", bgmVolume);
        field("radioVolume", radioVolume);
        field("soundVolume", soundVolume);
        field("isBgmPlayingInBack", isBgmPlayingInBack);
        field("language", language);
        field("uiTheme", uiTheme);
        field("variableArrayTable", variableArrayTable);
        field("isDailyUndergoing", isDailyUndergoing);
        field("isInDailyInsert", isInDailyInsert);
        field("needNewDayMarkDate", needNewDayMarkDate);
        field("needNewDayMarkCommand", needNewDayMarkCommand);
        field("hasTriggeredDailyInsert", hasTriggeredDailyInsert);
        field("savedDailyFlowchartPos", savedDailyFlowchartPos);
        field("bgMusicId", bgMusicId);
        field("playerCanSkip", playerCanSkip);
    }
};

}  // namespace story
