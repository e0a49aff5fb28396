#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/ScrollView.h"
#include "ui/Template.h"

namespace ui {

/// All that it takes to make one bubble. The text, the picture and the sizes go to the template's label
/// "MessageLabel", or else to its first label.
struct MessageRow {
    Template bubble;
    /// Who speaks: the name of the story's message source ("Player", "System", ...) and, where a chat has several
    /// speakers, the character's key.
    std::string source;
    std::string character;

    std::string text;
    /// Shown in place of the text.
    SpritePtr picture;
    std::string pictureId;
    Size pictureSize;

    float fontSize = 0;
    float radius = 0;

    /// Finishes the bubble (name, avatar, handlers) each time that it comes into view, and after `Refresh`.
    /// `scope` ends with the bubble. Capturing no more than two pointers keeps a row free of allocations.
    std::function<void(const MessageRow& row, Element bubble, engine::Scope& scope)> dress;
};

/// A chat history. It holds rows, of which only those in view exist as elements, so a long history costs no more to
/// show than a short one. While it is at its end it stays there, whatever is added and however it is resized.
/// `ChildCount` is the number of rows.
class MessageList : public ScrollView {
public:
    static constexpr Kind kind = Kind::MessageList;
    using ScrollView::ScrollView;

    /// Takes constant time, and moves no other row: the view learns of all new rows at once, before it is next laid
    /// out.
    void Append(MessageRow row) const;
    /// As many appends of one row, in order.
    void Append(std::vector<MessageRow> rows) const;
    void RemoveNewest(int count) const;
    /// Oldest first.
    const std::deque<MessageRow>& Rows() const;
    int Count() const { return static_cast<int>(Rows().size()); }

    /// Makes the bubbles in view again, for when something has changed that `dress` reads.
    void Refresh() const;
    /// Scrolls to a row and gives its bubble, which lasts while it is in view.
    Element Reveal(int index) const;
};

}  // namespace ui
