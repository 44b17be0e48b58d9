/*
 * Turns XML text into a normalised gesture. Read checks the size, parses, collects the points
 * stroke by stroke and passes them to Gesture::Make. Any failure goes through Skip and rejects the
 * whole template, so a partly read gesture is never returned.
 */
#include "game/kit/GestureXml.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace GestureXml {

namespace {

std::optional<float> Number(const pugi::xml_node& point, const char* name) {
    const char* text = point.attribute(name).value();
    const char* end = text + std::char_traits<char>::length(text);
    float value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    // The number must fill the whole attribute: "1.5x" stops early and is refused, as is a missing
    // attribute, which reads as empty text. from_chars accepts "inf" and "nan", hence the finite
    // test.
    if (error != std::errc() || stop != end || text == end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void Skip(std::string_view where, const std::string& why) {
    eng::Debug::LogError("Gesture template " + std::string(where) + ": " + why + "; skipped");
}

}  // namespace

std::optional<Gesture> Read(std::string_view text, std::string_view where) {
    // Tested before parsing, so oversized text costs no parsing work or memory.
    if (text.size() > kMaxBytes) {
        Skip(where, "larger than " + std::to_string(kMaxBytes) + " bytes");
        return std::nullopt;
    }
    pugi::xml_document doc;
    // No document-type handling at all: an entity in the text is left as written, never fetched.
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default & ~pugi::parse_doctype);
    if (!parsed) {
        Skip(where, std::string("not XML (") + parsed.description() + " at byte " + std::to_string(parsed.offset) + ")");
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("Gesture");
    if (!root) {
        Skip(where, "no Gesture element");
        return std::nullopt;
    }
    std::vector<GesturePoint> points;
    int stroke = 0;
    for (const pugi::xml_node& strokeNode : root.children("Stroke")) {
        for (const pugi::xml_node& pointNode : strokeNode.children("Point")) {
            // Tested before the point is added: 10000 points pass, and the next one rejects the
            // template.
            if (points.size() == kMaxPoints) {
                Skip(where, "more than " + std::to_string(kMaxPoints) + " points");
                return std::nullopt;
            }
            const std::optional<float> x = Number(pointNode, "X"), y = Number(pointNode, "Y");
            if (!x || !y) {
                Skip(where, "a point without numeric X and Y in stroke " + std::to_string(stroke));
                return std::nullopt;
            }
            points.push_back({*x, *y, stroke});
        }
        // Counts Stroke elements, even those without points, so the number in the log is the
        // element's zero-based position in the file.
        ++stroke;
    }
    // A missing Name is no error and gives an empty name. Make refuses points that span no path,
    // and that is logged here because Make itself logs nothing.
    std::optional<Gesture> gesture = Gesture::Make(root.attribute("Name").value(), points);
    if (!gesture) Skip(where, "its points draw no line");
    return gesture;
}

}  // namespace GestureXml
