#pragma once

#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace story {

/// The heroine's messages that will fall due before the story next needs the player. Making it changes nothing.
class Forecast {
public:
    static constexpr std::size_t MaxMessages = 500;
    static constexpr int MaxCommands = 100'000;
    /// A text that holds this is announced as a picture.
    static constexpr auto PictureMark = "ImageId";

    struct Message {
        std::string text;
        DateTime dueAt;
    };

    /// Looks ahead from the story position. Only while the application is paused, when a jump to another flowchart
    /// leaves the running one alone.
    static std::vector<Message> GetAllMessageTimeToWaitUntilHalt();

    // For the commands that it looks at.

    /// The moment that the forecast has reached. It never goes back.
    DateTime Moment() const { return moment; }
    /// A wait that `isUnderWay` ends at the time manager's deadline instead.
    void Wait(TimeSpan time, bool isUnderWay = false);
    void AddText(const std::string& text);

private:
    explicit Forecast(DateTime start) : moment(start) {}

    DateTime moment;
    std::vector<Message> messages;
};

}  // namespace story
