#pragma once
#include <optional>
#include <string_view>

#include "game/kit/Gesture.h"

// Reads one gesture template in the recogniser's XML form: a root `Gesture` with a `Name`,
// holding `Stroke` elements of `Point`s with numeric `X` and `Y`. The templates are outside
// data (extra ones may lie in the data folder), so the reader never resolves a document type
// or an entity, caps the text and the point count, and turns every fault into a log line that
// names `where` and a nullopt.
namespace GestureXml {

constexpr size_t kMaxBytes = 1 << 20;
constexpr size_t kMaxPoints = 10000;

std::optional<Gesture> Read(std::string_view text, std::string_view where);

}  // namespace GestureXml
