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

    static constexpr const char* DefaultDlcProgressDataName_Editor = "DlcProgressData";
    static constexpr const char* BackupDlcProgressDataName_Editor = "DlcProgressData_Backup";
    static constexpr const char* DefaultDlcPermanentDataName_Editor = "DlcPermanentData";
    static constexpr const char* BackupDlcPermanentDataName_Editor = "DlcPermanentData_Backup";

    static std::string DefaultDlcProgressDataName() { return DefaultDlcProgressDataName_Editor + SteamId; }
    static std::string BackupDlcProgressDataName() { return BackupDlcProgressDataName_Editor + SteamId; }
    static std::string DefaultDlcPermanentDataName() { return DefaultDlcPermanentDataName_Editor + SteamId; }
    static std::string BackupDlcPermanentDataName() { return BackupDlcPermanentDataName_Editor + SteamId; }

    // A failed write is logged and thrown on. A load that finds nothing usable gives a record that is not valid.

    static void SaveProgressData(const DlcProgressData& progress);
    static DlcProgressData LoadProgressData();
    static void ClearProgressDataForRuntime();

    static void SavePermanentData(const DlcPermanentData& settings);
    static DlcPermanentData LoadPermanentData();
    static void ClearPermanentDataForRuntime();
};

}  // namespace dlc
