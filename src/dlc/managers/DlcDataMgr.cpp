/*
 * Saves, loads and deletes two independent records, progress and settings, each through a
 * BackedUpRecord built for the call, so no record is cached here.
 */
#include "dlc/managers/DlcDataMgr.h"

#include "common/BackedUpRecord.h"

namespace dlc {
namespace {

common::BackedUpRecord<DlcProgressData> ProgressFiles() {
    // The main file's name goes first and the backup's second; both are strings, so swapping them
    // would still compile.
    return {DlcDataMgr::DefaultDlcProgressDataName(), DlcDataMgr::BackupDlcProgressDataName()};
}

common::BackedUpRecord<DlcPermanentData> SettingsFiles() {
    return {DlcDataMgr::DefaultDlcPermanentDataName(), DlcDataMgr::BackupDlcPermanentDataName()};
}

}  // namespace

void DlcDataMgr::SaveProgressData(const DlcProgressData& progress) {
    ProgressFiles().Save(progress);
}

DlcProgressData DlcDataMgr::LoadProgressData() {
    return ProgressFiles().Load();
}

void DlcDataMgr::ClearProgressDataForRuntime() {
    ProgressFiles().Delete(/*deleteAll=*/true);
}

void DlcDataMgr::SavePermanentData(const DlcPermanentData& settings) {
    SettingsFiles().Save(settings);
}

DlcPermanentData DlcDataMgr::LoadPermanentData() {
    return SettingsFiles().Load();
}

void DlcDataMgr::ClearPermanentDataForRuntime() {
    SettingsFiles().Delete(/*deleteAll=*/false);
}

}  // namespace dlc
