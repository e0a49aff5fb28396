#pragma once

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "ui/Sprite.h"

// The main story's authored tables, and the frames of an animation. Each is a YAML file among the resources.

namespace common {

/// A day of the year.
struct SerializableDateTime {
    void Fields(auto& field) {
        field("monthNum", monthNum);
        field("dayNum", dayNum);
    }

    /// The start of that day in the current year. Throws `std::out_of_range` if this year has no such day.
    DateTime ToDateTime() const { return {engine::Now().Year(), monthNum, dayNum}; }

    int monthNum = 1;
    int dayNum = 1;
};

/// A time of day.
struct SerializableMomentTime {
    void Fields(auto& field) {
        field("hourNum", hourNum);
        field("minuteNum", minuteNum);
    }

    /// That time today. Throws `std::out_of_range` if a day has no such time.
    DateTime ToDateTime() const {
        const DateTime today = engine::Now();
        return {today.Year(), today.Month(), today.Day(), hourNum, minuteNum};
    }

    int hourNum = 0;
    int minuteNum = 0;
};

/// An episode of the daily mode, and the dates and times of day between which it may start.
struct SingleDailyInsertConfig {
    void Fields(auto& field) {
        field("minDateTime", minDateTime);
        field("maxDateTime", maxDateTime);
        field("minMomentTime", minMomentTime);
        field("maxMomentTime", maxMomentTime);
        field("flowchartName", flowchartName);
    }

    SerializableDateTime minDateTime;
    SerializableDateTime maxDateTime;
    SerializableMomentTime minMomentTime;
    SerializableMomentTime maxMomentTime;
    std::string flowchartName;
};

struct DailyInsertConfigs {
    static constexpr std::string_view ResourcePath = "DailyInsertConfigs";

    void Fields(auto& field) { field("configs", configs); }

    std::vector<SingleDailyInsertConfig> configs;
};

/// A flip-book animation. Frame 0 is its picture at rest.
struct UiAnimatorConfig {
    void Fields(auto& field) {
        field("sprites", sprites);
        field("aniDuration", aniDuration);
    }

    std::vector<ui::SpritePtr> sprites;
    /// The seconds of one pass.
    float aniDuration = 0;
};

/// Which of the stories an authoring tool works on.
struct EditorConfig {
    void Fields(auto& field) { field("isDlc", isDlc); }

    bool IsDlc() const { return isDlc; }

    bool isDlc = false;
};

}  // namespace common
