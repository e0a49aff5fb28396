#pragma once

#include <string_view>

#include "common/SingletonMono.h"

namespace story {

struct PlayerData;
struct UISaveData;

/// Reads and writes the story record and the settings record, each with its backup, and knows the endings reached.
class DataMgr final : public common::SingletonMono<DataMgr> {
public:
    static constexpr std::string_view DefaultPlayerDataName = "PlayerData";
    static constexpr std::string_view BackupPlayerDataName = "PlayerData_Backup";
    static constexpr std::string_view DefaultUISaveDataName = "UISaveData";
    static constexpr std::string_view BackupUISaveDataName = "UISaveData_Backup";

    /// A failed write is logged and thrown.
    void SavePlayerData(const PlayerData& playerData);
    void SaveUISaveData(const UISaveData& uiSaveData);
    /// The main file's record, or else the backup's, or else a new one, which is not valid.
    PlayerData LoadPlayerData();
    UISaveData LoadUISaveData();

    static void ClearPlayerDataForRuntime();
    static void ClearUISaveDataForRuntime();

    /// Earlier versions named the files after the store's own user id. Copies those that have no successor yet.
    static void MigrateRawIdFiles();

    /// "End_1" to "End_5"; any other id changes nothing.
    void SetAchievementToGet(std::string_view achievementId);
    /// "END_1" to "END_5"; any other id gives false. Stories rely on both spellings.
    bool GetAchievementState(std::string_view achievementId) const;

    bool end1 = false;
    bool end2 = false;
    bool end3 = false;
    bool end4 = false;
    bool end5 = false;
};

}  // namespace story
