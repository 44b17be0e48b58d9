#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"

namespace eng {

// Reads stored records and tables through their field tables. Every value that cannot be taken is
// noted with its JSON path and its field keeps the record's default, so one bad value costs that
// field alone. Null means "nothing stored": the default stays, unnoted.
class RecordReadContext : public FieldReadContext {
public:
    // Stored records ignore keys they do not declare (a newer version of the game may have written
    // them); authored tables report them.
    explicit RecordReadContext(bool reportUnknownKeys) : reportUnknownKeys_(reportUnknownKeys) {}

    void Error(std::string_view message) override { problems_.push_back(JsonPath() + ": " + std::string(message)); }
    void DeferReference(std::string_view path, std::function<void(GameObject*)>) override;
    void UnknownField(std::string_view key) override;
    bool NullKeepsDefault() const override { return true; }

    const std::vector<std::string>& problems() const { return problems_; }

private:
    bool reportUnknownKeys_;
    std::vector<std::string> problems_;
};

// False when v is not an object or a field the record cannot do without is missing or bad.
template <Reflected T>
bool ReadRecord(T& out, const Json& v, FieldReadContext& ctx) {
    return FieldCodec<T>::Read(out, v, ctx);
}

// The record as a JSON object, its fields in table order.
template <Reflected T>
OrderedJson WriteRecord(const T& record) {
    FieldWriteContext ctx;
    return FieldCodec<T>::Write(record, ctx);
}

}  // namespace eng
