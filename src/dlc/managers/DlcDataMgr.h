#pragma once

#include "common/SingletonMono.h"
#include "dlc/managers/DlcPermanentData.h"
#include "dlc/managers/DlcProgressData.h"

namespace dlc {

/// Keeps the second story's two records in files, each with a backup twin.
class DlcDataMgr final : public common::SingletonMono<DlcDataMgr> {
public:
    /// Ends every file name. There is no desktop store to give one.
    static inline const std::string SteamId;

    static std::string DefaultDlcProgressDataName() { return "DlcProgressData" + SteamId; }
    static std::string BackupDlcProgressDataName() { return "DlcProgressData_Backup" + SteamId; }
    static std::string DefaultDlcPermanentDataName() { return "DlcPermanentData" + SteamId; }
    static std::string BackupDlcPermanentDataName() { return "DlcPermanentData_Backup" + SteamId; }

    // A failed write is logged and thrown on. A load that finds nothing usable gives a record that is not valid.

    static void SaveProgressData(const DlcProgressData& progress);
    static DlcProgressData LoadProgressData();
    static void ClearProgressDataForRuntime();

    static void SavePermanentData(const DlcPermanentData& settings);
    static DlcPermanentData LoadPermanentData();
    static void ClearPermanentDataForRuntime();
};

}  // namespace dlc
