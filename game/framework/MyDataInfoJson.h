#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/MyDataInfo.h"

// The stored form of the save record: one compact JSON object, keys in field order, the quest-item
// map keyed by member name with state numbers.
class MyDataInfoJson {
public:
    static std::string Write(const MyDataInfo& record);

    // Nothing when the text is not a JSON object. Otherwise the record: unknown keys are ignored,
    // missing or null keys keep the new-record values, every quest item has a state, and each value
    // that could not be taken is named in problems with its JSON path (its field keeps the
    // new-record value). That includes a value spoilt by a token no JSON reader accepts (1e400, a
    // lone surrogate): it costs that value, not the record.
    static std::optional<MyDataInfo> Read(std::string_view text, std::vector<std::string>& problems);
};
