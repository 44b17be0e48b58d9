/*
 * Converts the save record to and from JSON text, gathering read problems for the caller instead
 * of failing on them.
 */
#include "game/framework/MyDataInfoJson.h"

#include "engine/data/LenientJson.h"
#include "engine/data/Records.h"

std::string MyDataInfoJson::Write(const MyDataInfo& record) {
    // Invalid UTF-8 in a string is replaced rather than making dump throw.
    return eng::WriteRecord(record).dump(-1, ' ', false, eng::OrderedJson::error_handler_t::replace);
}

std::optional<MyDataInfo> MyDataInfoJson::Read(std::string_view text, std::vector<std::string>& problems) {
    // Keys a newer version of the game wrote are left alone.
    eng::RecordReadContext ctx(false);
    const std::optional<eng::Json> doc = eng::ParseLenient(text, ctx);
    if (!doc || !doc->is_object()) return std::nullopt;
    MyDataInfo record;
    eng::ReadRecord(record, *doc, ctx);
    // Runs after reading, so stored states are kept and just the absent items are filled.
    record.FillMissingToolStates();
    problems.insert(problems.end(), ctx.problems().begin(), ctx.problems().end());
    return record;
}
