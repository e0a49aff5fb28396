#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/Sprite.h"
#include "ui/Template.h"

// The second story's authored tables. Each is a YAML file among the resources, shared and read-only once loaded:
// whoever wants to change a list takes a copy of it.

namespace common {

/// A flowchart and the block to start it at.
struct ExecuteFlowChartInfo {
    void Fields(auto& field) {
        field("flowchartName", flowchartName);
        field("blockName", blockName);
    }

    std::string flowchartName;
    std::string blockName;
};

/// Where a chat that is found by searching begins.
struct ExecuteFlowChartInfoWithWindowKey {
    void Fields(auto& field) {
        field("windowKey", windowKey);
        field("flowchartName", flowchartName);
        field("blockName", blockName);
    }

    std::string windowKey;
    std::string flowchartName;
    std::string blockName;
};

struct AvatarWithCharacterKey {
    void Fields(auto& field) {
        field("characterKey", characterKey);
        field("avatar", avatar);
    }

    std::string characterKey;
    ui::SpritePtr avatar;
};

/// A search word that finds a chat.
struct SearchWindowKeyIndexer {
    void Fields(auto& field) {
        field("index", index);
        field("windowKey", windowKey);
    }

    std::string index;
    std::string windowKey;
};

/// A search word that finds a document.
struct SearchTextFileIndexer {
    void Fields(auto& field) {
        field("index", index);
        field("flowchartName", flowchartName);
        field("blockName", blockName);
    }

    std::string index;
    std::string flowchartName;
    std::string blockName;
};

struct GroupInfo {
    void Fields(auto& field) {
        field("groupWindowKey", groupWindowKey);
        field("memberWindowKeys", memberWindowKeys);
    }

    std::string groupWindowKey;
    std::vector<std::string> memberWindowKeys;
};

/// A character's signature line.
struct SignInfo {
    void Fields(auto& field) {
        field("characterKey", characterKey);
        field("sign", sign);
    }

    std::string characterKey;
    std::string sign;
};

/// A document and the layout that shows it.
struct TextFileInfo {
    void Fields(auto& field) {
        field("key", key);
        field("textFileVTA", textFileVTA);
    }

    ui::Template LoadTemplate() const { return ui::Template::Load(textFileVTA); }

    std::string key;
    /// The layout's resource path. It is compiled only when the document is opened.
    std::string textFileVTA;
};

/// The windows that the story begins with, and which windows are group chats.
struct DlcGameMgrData {
    static constexpr std::string_view ResourcePath = "DlcGameMgrData";

    void Fields(auto& field) {
        field("initialWindowKeyList", initialWindowKeyList);
        field("groupWindowKeyList", groupWindowKeyList);
        field("firstExecuteFlowChartInfos", firstExecuteFlowChartInfos);
    }

    const std::vector<std::string>& InitialWindowKeyList() const { return initialWindowKeyList; }
    const std::vector<std::string>& GroupWindowKeyList() const { return groupWindowKeyList; }
    const std::vector<ExecuteFlowChartInfo>& FirstExecuteFlowChartInfos() const { return firstExecuteFlowChartInfos; }
    bool IsGroup(std::string_view windowKey) const { return std::ranges::count(groupWindowKeyList, windowKey) > 0; }

    std::vector<std::string> initialWindowKeyList;
    std::vector<std::string> groupWindowKeyList;
    std::vector<ExecuteFlowChartInfo> firstExecuteFlowChartInfos;
};

struct DlcMessageMgrData {
    static constexpr std::string_view ResourcePath = "DlcMessageMgrData";

    void Fields(auto& field) { field("avatarWithCharacterKey", avatarWithCharacterKey); }

    const std::vector<common::AvatarWithCharacterKey>& AvatarWithCharacterKey() const { return avatarWithCharacterKey; }

    std::vector<common::AvatarWithCharacterKey> avatarWithCharacterKey;
};

struct DlcSearchIndexerData {
    static constexpr std::string_view ResourcePath = "DlcSearchIndexerData";

    void Fields(auto& field) {
        field("searchWindowKeyIndexer", searchWindowKeyIndexer);
        field("searchTextFileIndexer", searchTextFileIndexer);
        field("searchExecuteFlowChartInfos", searchExecuteFlowChartInfos);
    }

    const std::vector<SearchWindowKeyIndexer>& SearchWindowKeyIndexers() const { return searchWindowKeyIndexer; }
    const std::vector<SearchTextFileIndexer>& SearchTextFileIndexers() const { return searchTextFileIndexer; }
    const std::vector<ExecuteFlowChartInfoWithWindowKey>& SearchExecuteFlowChartInfos() const {
        return searchExecuteFlowChartInfos;
    }

    std::vector<SearchWindowKeyIndexer> searchWindowKeyIndexer;
    std::vector<SearchTextFileIndexer> searchTextFileIndexer;
    std::vector<ExecuteFlowChartInfoWithWindowKey> searchExecuteFlowChartInfos;
};

struct GroupCharacterData {
    static constexpr std::string_view ResourcePath = "GroupCharacterData";

    void Fields(auto& field) { field("groupInfos", groupInfos); }

    const std::vector<GroupInfo>& GroupInfos() const { return groupInfos; }

    std::vector<GroupInfo> groupInfos;
};

struct SignData {
    static constexpr std::string_view ResourcePath = "SignData";

    void Fields(auto& field) { field("signInfos", signInfos); }

    const std::vector<SignInfo>& SignInfos() const { return signInfos; }

    std::vector<SignInfo> signInfos;
};

struct TextFileData {
    static constexpr std::string_view ResourcePath = "TextFileData";

    void Fields(auto& field) { field("textFilesVTA", textFilesVTA); }

    const std::vector<TextFileInfo>& TextFilesVTA() const { return textFilesVTA; }

    std::vector<TextFileInfo> textFilesVTA;
};

}  // namespace common
