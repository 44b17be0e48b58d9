#include "game/framework/MyDataInfoJson.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Reads the fields of one stored object, noting every value of the wrong kind.
class FieldReader {
public:
    FieldReader(const Json& object, std::vector<std::string>& problems) : object_(object), problems_(problems) {}

    void Read(const char* key, int& out) {
        if (const Json* v = Find(key)) {
            if (v->is_number_integer()) out = v->get<int>();
            else Problem(key, *v);
        }
    }
    void Read(const char* key, bool& out) {
        if (const Json* v = Find(key)) {
            if (v->is_boolean()) out = v->get<bool>();
            else Problem(key, *v);
        }
    }
    void Read(const char* key, std::string& out) {
        if (const Json* v = Find(key); v && !v->is_null()) {
            if (v->is_string()) out = v->get<std::string>();
            else Problem(key, *v);
        }
    }
    void Read(const char* key, CookFood::FoodType& out) {
        int number = static_cast<int>(out);
        Read(key, number);
        if (eng::TableOf<CookFood::FoodType>().NameOf(number)) out = static_cast<CookFood::FoodType>(number);
        else Problem(key, Json(number));
    }
    void Read(const char* key, std::vector<std::string>& out) {
        if (const Json* v = FindList(key))
            for (const Json& item : *v) {
                if (item.is_string()) out.push_back(item.get<std::string>());
                else Problem(key, item);
            }
    }
    void Read(const char* key, std::vector<WandSaveData>& out) {
        if (const Json* v = FindList(key))
            for (const Json& item : *v) {
                if (!item.is_object()) {
                    Problem(key, item);
                    continue;
                }
                WandSaveData wand;
                FieldReader(item, problems_).Read("chipNames", wand.chipNames);
                out.push_back(std::move(wand));
            }
    }
    void Read(const char* key, std::map<LToolsEnum, LToolStatesEnum>& out) {
        const Json* v = Find(key);
        if (!v || v->is_null()) return;
        if (!v->is_object()) return Problem(key, *v);
        for (const auto& [name, state] : v->items()) {
            LToolsEnum tool{};
            // A key that names no quest item is skipped, so one stray entry loses nothing else.
            if (!eng::TryParseEnum(name, tool)) continue;
            if (state.is_number_integer() && eng::TableOf<LToolStatesEnum>().NameOf(state.get<int>()))
                out[tool] = static_cast<LToolStatesEnum>(state.get<int>());
            else
                Problem(std::string(key) + "." + name, state);
        }
    }

private:
    const Json* Find(const char* key) const {
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    const Json* FindList(const char* key) {
        const Json* v = Find(key);
        if (!v || v->is_null()) return nullptr;
        if (v->is_array()) return v;
        Problem(key, *v);
        return nullptr;
    }
    void Problem(const std::string& key, const Json& value) {
        problems_.push_back(key + " = " + value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    const Json& object_;
    std::vector<std::string>& problems_;
};

OrderedJson ToolStates(const std::map<LToolsEnum, LToolStatesEnum>& states) {
    OrderedJson out = OrderedJson::object();
    for (const auto& [tool, state] : states) out[eng::EnumName(tool)] = static_cast<int>(state);
    return out;
}

OrderedJson Wands(const std::vector<WandSaveData>& wands) {
    OrderedJson out = OrderedJson::array();
    for (const WandSaveData& w : wands) out.push_back(OrderedJson{{"chipNames", w.chipNames}});
    return out;
}

}  // namespace

std::string MyDataInfoJson::Write(const MyDataInfo& r) {
    OrderedJson j;
    j["dataVersion"] = r.dataVersion;
    j["storeVersion_ios"] = r.storeVersion_ios;
    j["OpenGameTimes"] = r.OpenGameTimes;
    j["GetInRoom"] = r.GetInRoom;
    j["isStartClick"] = r.isStartClick;
    j["LToolItemInfos"] = ToolStates(r.LToolItemInfos);
    j["unlockEhHoleDoor"] = r.unlockEhHoleDoor;
    j["createdWand"] = Wands(r.createdWand);
    j["unlockULRuneDoor"] = r.unlockULRuneDoor;
    j["wentCheku"] = r.wentCheku;
    j["unlockCharaM"] = r.unlockCharaM;
    j["unlockDDWall"] = r.unlockDDWall;
    j["justCookedFood"] = static_cast<int>(r.justCookedFood);
    j["isUnlockDragon1"] = r.isUnlockDragon1;
    j["isUnlockDragon2"] = r.isUnlockDragon2;
    j["watchedOPAnim"] = r.watchedOPAnim;
    j["watchedULAnim"] = r.watchedULAnim;
    return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::optional<MyDataInfo> MyDataInfoJson::Read(std::string_view text, std::vector<std::string>& problems) {
    const Json j = Json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    MyDataInfo r;
    FieldReader f(j, problems);
    f.Read("dataVersion", r.dataVersion);
    f.Read("storeVersion_ios", r.storeVersion_ios);
    f.Read("OpenGameTimes", r.OpenGameTimes);
    f.Read("GetInRoom", r.GetInRoom);
    f.Read("isStartClick", r.isStartClick);
    f.Read("LToolItemInfos", r.LToolItemInfos);
    f.Read("unlockEhHoleDoor", r.unlockEhHoleDoor);
    f.Read("createdWand", r.createdWand);
    f.Read("unlockULRuneDoor", r.unlockULRuneDoor);
    f.Read("wentCheku", r.wentCheku);
    f.Read("unlockCharaM", r.unlockCharaM);
    f.Read("unlockDDWall", r.unlockDDWall);
    f.Read("justCookedFood", r.justCookedFood);
    f.Read("isUnlockDragon1", r.isUnlockDragon1);
    f.Read("isUnlockDragon2", r.isUnlockDragon2);
    f.Read("watchedOPAnim", r.watchedOPAnim);
    f.Read("watchedULAnim", r.watchedULAnim);
    r.FillMissingToolStates();
    return r;
}
