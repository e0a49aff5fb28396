#pragma once

#include <string>

/// Where each kind of resource lies. A resource path is a prefix followed by a name, without extension.
namespace common::ResourcesPathConfig {

inline const std::string FlowchartPathPrefix = "MyPrefabs/Flowchart/";
inline const std::string DlcFlowchartPathPrefix = "MyPrefabs/DlcFlowchart/";
inline const std::string UiAnimatorPathPrefix = "MyPrefabs/UiAnimatorConfig/";
inline const std::string DlcUiAnimatorPathPrefix = "MyPrefabs/DlcUiAnimatorConfig/";
inline const std::string ImagePathPrefix = "Images/";
inline const std::string DlcImagePathPrefix = "DlcImages/";
inline const std::string MusicPathPrefix = "Music/";
inline const std::string DlcMusicPathPrefix = "DlcMusic/";

}  // namespace common::ResourcesPathConfig
