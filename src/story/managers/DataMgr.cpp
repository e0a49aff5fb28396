#include "story/managers/DataMgr.h"

#include "account/MobileSDKMgr.h"
#include "common/BackedUpRecord.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "story/managers/PlayerData.h"
#include "story/screen/UISaveData.h"

namespace story {
namespace {

namespace files = engine::files;
using account::MobileSDKMgr;

constexpr bool DataMgr::*Endings[] = {&DataMgr::end1, &DataMgr::end2, &DataMgr::end3, &DataMgr::end4, &DataMgr::end5};

/// The flag that an id such as "End_3" names, or null.
bool DataMgr::*EndingOf(std::string_view achievementId, std::string_view prefix) {
    for (std::size_t i = 0; i < std::size(Endings); ++i) {
        if (achievementId == fmt::format("{}{}", prefix, i + 1)) return Endings[i];
    }
    return nullptr;
}

std::string OfPlayer(std::string_view recordName) {
    return std::string{recordName} + MobileSDKMgr::PlayerId();
}

common::BackedUpRecord<PlayerData> StoryFiles() {
    return {OfPlayer(DataMgr::DefaultPlayerDataName), OfPlayer(DataMgr::BackupPlayerDataName)};
}

common::BackedUpRecord<UISaveData> SettingsFiles() {
    return {OfPlayer(DataMgr::DefaultUISaveDataName), OfPlayer(DataMgr::BackupUISaveDataName)};
}

/// The record's file for an id. As in earlier versions, a dot in the id begins what ".json" replaces.
engine::Path FileOf(std::string_view recordName, const std::string& id) {
    return files::InDataFolder(std::string{recordName} + id).replace_extension(".json");
}

/// The raw id comes from the store, and must not lead out of the data folder.
bool RawIdNamesFiles() {
    constexpr std::string_view Forbidden{"/\\\0", 3};
    return MobileSDKMgr::RawPlayerId().find_first_of(Forbidden) == std::string::npos;
}

void Migrate(std::string_view recordName) {
    const auto log = [&](std::string_view label, const engine::Path& file) {
        if (recordName == DataMgr::DefaultPlayerDataName) engine::Log("{}{}", label, file.string());
    };

    const engine::Path target = FileOf(recordName, MobileSDKMgr::PlayerId());
    log("Path路径", target);
    if (files::Exists(target)) return;
    log("不存在", target);  // "does not exist"

    const engine::Path source = FileOf(recordName, MobileSDKMgr::RawPlayerId());
    log("RawPath路径", source);
    if (!files::Exists(source)) return;
    log("存在", source);  // "exists"
    files::Write(target, files::Read(source));
}

}  // namespace

void DataMgr::SavePlayerData(const PlayerData& playerData) {
    StoryFiles().Save(playerData);
}

void DataMgr::SaveUISaveData(const UISaveData& uiSaveData) {
    SettingsFiles().Save(uiSaveData);
}

PlayerData DataMgr::LoadPlayerData() {
    return StoryFiles().Load();
}

UISaveData DataMgr::LoadUISaveData() {
    return SettingsFiles().Load();
}

void DataMgr::ClearPlayerDataForRuntime() {
    // Left in place, the story of an earlier version would be migrated again.
    if (RawIdNamesFiles()) {
        files::Remove(FileOf(BackupPlayerDataName, MobileSDKMgr::RawPlayerId()));
        files::Remove(FileOf(DefaultPlayerDataName, MobileSDKMgr::RawPlayerId()));
    }
    StoryFiles().Delete(/*deleteAll=*/true);
}

void DataMgr::ClearUISaveDataForRuntime() {
    SettingsFiles().Delete(/*deleteAll=*/false);
}

void DataMgr::MigrateRawIdFiles() {
    if (!RawIdNamesFiles()) return;
    for (const auto name : {DefaultPlayerDataName, BackupPlayerDataName, DefaultUISaveDataName, BackupUISaveDataName}) {
        engine::LogFailureOf([&] { Migrate(name); });
    }
}

void DataMgr::SetAchievementToGet(std::string_view achievementId) {
    if (const auto ending = EndingOf(achievementId, "End_")) this->*ending = true;
}

bool DataMgr::GetAchievementState(std::string_view achievementId) const {
    const auto ending = EndingOf(achievementId, "END_");
    return ending && this->*ending;
}

}  // namespace story
