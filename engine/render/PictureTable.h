#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace eng {

ENG_ENUM(PictureShape, int, None, Rect, RoundedBox, Circle)

// How one placeholder sprite is drawn instead of a labelled box: an optional shape filling the
// sprite's rect, and an optional colour emoji fitted inside it.
struct PictureEntry {
    // UTF-8, one emoji or a short sequence; empty draws the shape alone.
    std::string emoji;
    PictureShape shape = PictureShape::None;
    Color color = Color::White();
    // Multiplies the emoji's own colours.
    Color tint = Color::White();
    // The emoji's size inside the rect: 1 touches the rect's nearer sides.
    float scale = 1;
    bool flipX = false;
};

// The pictures of sprite names, read from every *.json of a folder (in name order):
//   {"pictures": {
//      "RoomArt/BedRoom/bed": {"emoji": "🛏️"},
//      "CharacterArt/*/body": {"shape": "RoundedBox", "color": "#c8a070"},
//      "Cards/*": {"emoji": "🏠", "shape": "RoundedBox", "color": "#ffffffcc", "scale": 0.7,
//                  "tint": "#ffffff", "flipX": true}}}
// A key with one '*' is a pattern (prefix*suffix, either may be empty). A name takes its exact
// entry, else the pattern with the longest fixed text, else none.
class PictureTable {
public:
    // Entries that are malformed, and files that are, are logged naming file and key and skipped.
    static PictureTable LoadFolder(const std::filesystem::path& folder);
    // Adds the entries of one table text; `source` names it in log lines.
    void AddJson(std::string_view text, const std::string& source);

    const PictureEntry* Find(std::string_view name) const;
    // Whether any entry (exact or pattern) answers for the name.
    bool Covers(std::string_view name) const { return Find(name) != nullptr; }
    bool empty() const { return exact_.empty() && patterns_.empty(); }

private:
    struct Pattern {
        std::string prefix, suffix;
        PictureEntry entry;
    };
    void Add(const std::string& key, PictureEntry entry, const std::string& source);

    std::unordered_map<std::string, PictureEntry> exact_;
    // Most fixed text first, so the first match is the most specific.
    std::vector<Pattern> patterns_;
};

}  // namespace eng
