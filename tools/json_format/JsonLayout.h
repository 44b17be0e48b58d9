#pragma once

#include <string>

namespace tools {

// Lays out a JSON document for people to read and edit: a value stays on one line while it fits in
// the line width; otherwise an object packs its short members onto shared lines and gives each long
// one a line of its own, and an array puts each element on its own line. Arrays of plain numbers
// are packed across lines, never one number a line. Numbers are rounded to 4 decimals.
bool FormatJson(const std::string& text, std::string& out, std::string& error);

}  // namespace tools
