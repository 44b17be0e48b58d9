/*
 * Parses a script into steps, one line at a time, and gathers an error for each unusable line
 * instead of stopping there. The first word of a line selects a Shape, and the letters in its args
 * string then drive ReadArgs through the rest of that line. A step joins the result only when its
 * arguments all parsed and lay within the limits, so the returned steps need no second range
 * check.
 */
#include "engine/app/Script.h"

#include <sstream>
#include <unordered_map>

namespace eng {

namespace {

using Kind = ScriptStep::Kind;

struct Shape {
    Kind kind;
    const char* args;  // f = finger, n = frame count, s = seconds, p = x y point, q = second point, w = path
};

const std::unordered_map<std::string, Shape>& Shapes() {
    static const std::unordered_map<std::string, Shape> shapes = {
        {"wait", {Kind::Wait, "s"}},     {"frames", {Kind::Frames, "n"}},
        {"down", {Kind::Down, "fp"}},    {"move", {Kind::Move, "fp"}},
        {"up", {Kind::Up, "f"}},         {"tap", {Kind::Tap, "p"}},
        {"drag", {Kind::Drag, "pqs"}},   {"screenshot", {Kind::Screenshot, "w"}},
        {"dump", {Kind::Dump, "w"}},
    };
    return shapes;
}

// NaN fails both comparisons, so it counts as out of range.
bool InRange(float v, float limit) { return v >= -limit && v <= limit; }

bool ReadPoint(std::istringstream& in, float& x, float& y) {
    return in >> x >> y && InRange(x, kMaxScriptCoordinate) && InRange(y, kMaxScriptCoordinate);
}

// Each letter consumes its own words, in order: "drag 10 20 300 20 0.5" has the shape "pqs" and
// sets x1=10, y1=20, x2=300, y2=20, seconds=0.5.
bool ReadArgs(std::istringstream& in, const char* args, ScriptStep& step) {
    for (const char* a = args; *a; ++a) {
        bool ok = true;
        switch (*a) {
            case 'f': ok = in >> step.finger && step.finger >= 0 && step.finger <= kMaxScriptFinger; break;
            case 'n': ok = in >> step.frames && step.frames >= 0 && step.frames <= kMaxScriptFrames; break;
            case 's': ok = in >> step.seconds && step.seconds >= 0 && step.seconds <= kMaxScriptSeconds; break;
            case 'p': ok = ReadPoint(in, step.x1, step.y1); break;
            case 'q': ok = ReadPoint(in, step.x2, step.y2); break;
            case 'w': ok = static_cast<bool>(in >> step.path); break;
        }
        if (!ok) return false;
    }
    // A leftover word makes the step bad: "tap 5 5 5" is refused, and so is a path containing a
    // space.
    std::string extra;
    return !(in >> extra);
}

}  // namespace

ParsedScript ParseScript(const std::string& text, const std::string& fileName) {
    ParsedScript result;
    std::istringstream lines(text);
    std::string line;
    // The count goes up in the loop header, so lines left by continue still count and errors show
    // the real line number.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        auto it = Shapes().find(word);
        const std::string where = fileName + ":" + std::to_string(number) + ": ";
        if (it == Shapes().end()) {
            result.errors.push_back(where + "unknown step \"" + word + "\"");
            continue;
        }
        ScriptStep step{};
        step.kind = it->second.kind;
        step.line = number;
        if (!ReadArgs(in, it->second.args, step)) {
            result.errors.push_back(where + "bad arguments for \"" + word + "\"");
            continue;
        }
        result.steps.push_back(step);
    }
    return result;
}

}  // namespace eng
