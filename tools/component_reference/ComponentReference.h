#pragma once
#include <filesystem>
#include <string>

// The reference of every registered component type as Markdown: its header, the first line of the
// comment above its class, and each serialised field with its type and the value a fresh instance
// holds. Read from the registry and the field tables, so it is as current as the code.
class ComponentReference {
public:
    // sourceDir: the project root, where headers are looked up by class name.
    explicit ComponentReference(std::filesystem::path sourceDir) : sourceDir_(std::move(sourceDir)) {}

    // Every type registered so far, by data name.
    std::string Markdown() const;

private:
    struct Header {
        std::string path;  // relative to the project root; empty when not found
        std::string summary;
    };
    Header FindHeader(const std::string& className) const;

    std::filesystem::path sourceDir_;
};
