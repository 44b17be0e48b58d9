#include "game/interaction/FoodInfo.h"

#include <limits>

#include "game/framework/MyUtil.h"

namespace {

template <class V>
bool ReadKey(const eng::Json& j, const char* key, V& out, std::string& error) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;  // missing keys keep their defaults
    bool ok = false;
    if constexpr (std::is_same_v<V, bool>) {
        ok = it->is_boolean();
    } else if constexpr (std::is_integral_v<V>) {
        ok = it->is_number_integer() && it->template get<int64_t>() >= std::numeric_limits<V>::min() &&
             it->template get<int64_t>() <= std::numeric_limits<V>::max();
    } else {
        ok = it->is_string();
    }
    if (!ok) {
        error = std::string("field \"") + key + "\" has the wrong type or range";
        return false;
    }
    out = it->template get<V>();
    return true;
}

}  // namespace

eng::Color FoodInfo::GetColor() {
    if (!color.starts_with('#')) color = "#" + color;
    eng::Color c;
    return MyUtil::TryParseHtmlString(color, c) ? c : eng::Color::White();
}

bool FoodInfo::CanCut() const { return stack && !MyUtil::IsNull(pic2); }

std::optional<FoodInfo> FoodInfo::FromJson(const eng::Json& j, std::string& error) {
    if (!j.is_object()) {
        error = "a record is not an object";
        return std::nullopt;
    }
    FoodInfo r;
    int flags = static_cast<int>(r.foodType);
    const bool ok = ReadKey(j, "id", r.id, error) && ReadKey(j, "name", r.name, error) &&
                    ReadKey(j, "cid1", r.cid1, error) && ReadKey(j, "cid2", r.cid2, error) &&
                    ReadKey(j, "pic", r.pic, error) && ReadKey(j, "pic2", r.pic2, error) &&
                    ReadKey(j, "state", r.state, error) && ReadKey(j, "stack", r.stack, error) &&
                    ReadKey(j, "proc", r.proc, error) && ReadKey(j, "csy", r.csy, error) &&
                    ReadKey(j, "color", r.color, error) && ReadKey(j, "foodType", flags, error);
    if (!ok) return std::nullopt;
    r.foodType = static_cast<FoodComposeFood>(flags);
    return r;
}
