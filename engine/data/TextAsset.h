#pragma once
#include <string>

namespace eng {

// The text of a resource file (JSON, CSV, XML, TXT), as written.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    // The file name without folder and extension, as the asset is named.
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace eng
