#pragma once

#include <string_view>

#include "engine/DataNode.h"
#include "ui/Element.h"

namespace ui {

class Blueprint;

/// A layout file, ready to be made into elements. Cheap to copy.
class Template {
public:
    Template() = default;
    /// `path` is a resource path, such as "Layouts/Desktop/PlayerChoice". A missing or faulty file logs an error
    /// and gives an empty template.
    static Template Load(std::string_view path);

    explicit operator bool() const { return compiled != nullptr; }
    bool operator==(const Template&) const = default;

    /// A fresh tree, which is on no screen until it (or a part of it) is added to an element.
    /// What is never added anywhere is freed with the document.
    Element Instantiate() const;

private:
    /// The toolkit owns it.
    Blueprint* compiled = nullptr;
};

/// A scene file names a template by its resource path.
void ReadValue(const engine::DataNode& node, Template& layout);

}  // namespace ui
