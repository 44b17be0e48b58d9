/*
 * Reports object references as errors without keeping the callback, and passes unknown keys on
 * only where the reader asked for it.
 */
#include "engine/data/Records.h"

namespace eng {

void RecordReadContext::DeferReference(std::string_view path, std::function<void(GameObject*)>) {
    Error("a stored record holds no object references (\"@" + std::string(path) + "\")");
}

void RecordReadContext::UnknownField(std::string_view key) {
    if (reportUnknownKeys_) FieldReadContext::UnknownField(key);
}

}  // namespace eng
