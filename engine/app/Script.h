#pragma once
#include <string>
#include <vector>

namespace eng {

// One step of a --script file. Screen points are pixels with the origin at the top left.
struct ScriptStep {
    enum class Kind { Wait, Frames, Down, Move, Up, Tap, Drag, Screenshot, Dump };
    Kind kind;
    int finger = 0;
    int frames = 0;
    float seconds = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string path;
    int line = 0;
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::vector<std::string> errors;  // "script.txt:3: ..." for each bad line (the line is skipped)
};

// What a step may ask for: a step past these is refused, so that every script ends in bounded
// time and every number fits what it is turned into.
constexpr float kMaxScriptSeconds = 3600;
constexpr int kMaxScriptFrames = 60 * 3600;
constexpr int kMaxScriptFinger = 31;
constexpr float kMaxScriptCoordinate = 100000;

// Blank lines and lines starting with # are ignored; a bad line is reported and skipped.
ParsedScript ParseScript(const std::string& text, const std::string& fileName);

}  // namespace eng
