/*
 * Loads the food records and answers which foods combine, which can be sliced and which record
 * belongs to a name or id. Awake runs InitData, which gathers the templates first and then has
 * ReadTable parse the text and link records to templates. That order matters, because linking
 * searches allFoodObjs by name. The queries scan ALLFOODINFO in table order, and slicing also
 * depends on the cutFoodObjs map built during linking.
 */
#include "game/interaction/FoodCompose.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/data/LenientJson.h"
#include "engine/data/Records.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"

namespace {

bool InPile(FoodTitle* food) {
    const Food_Cut* slice = food->GetComponent<Food_Cut>();
    return slice && slice->isPile;
}

}  // namespace

void FoodCompose::Reflect(eng::FieldTable<FoodCompose>& t) {
    t.Property<std::vector<std::string>>(
        "allFoodObjs", [](const FoodCompose& c) { return c.allFoodPaths_; },
        [](FoodCompose& c, const std::vector<std::string>& paths) {
            // The paths are kept beside the loaded objects so the getter returns the same list,
            // including a path that failed to load.
            c.allFoodPaths_ = paths;
            c.allFoodObjs.clear();
            for (const std::string& path : paths) {
                if (eng::GameObject* food = eng::Resources::Load<eng::GameObject>(path)) c.allFoodObjs.emplace_back(food);
                else eng::Debug::LogError("FoodCompose: no food template \"" + path + "\"");
            }
        });
}

void FoodCompose::Awake() { InitData(); }

void FoodCompose::InitData() {
    if (allFoodObjs.empty())
        for (eng::GameObject* food : eng::Resources::LoadAll<eng::GameObject>(kTemplateFolder))
            allFoodObjs.emplace_back(food);
    const eng::TextAsset* table = eng::Resources::Load<eng::TextAsset>(kTablePath);
    // A missing table is passed on as empty text, which leaves the records and both template maps
    // empty.
    ReadTable(table ? std::string_view(table->text()) : std::string_view(), kTablePath);
}

void FoodCompose::ReadTable(std::string_view text, std::string_view source) {
    ALLFOODINFO.clear();
    comFoodObjs.clear();
    cutFoodObjs.clear();
    // Text of two characters or fewer, such as "[]", holds no record and ends here without an
    // error.
    if (text.size() <= 2) return;
    const std::string where = "FoodCompose: " + std::string(source);
    // Unknown keys are left alone, as the authoring sheet may carry columns of its own.
    eng::RecordReadContext parse(false);
    const std::optional<eng::Json> doc = eng::ParseLenient(text, parse);
    if (!doc || !doc->is_array()) {
        eng::Debug::LogError(where + " is not a JSON array of records");
        return;
    }
    for (size_t i = 0; i < doc->size(); ++i) {
        eng::RecordReadContext ctx(false);
        ctx.PushIndex(i);
        FoodInfo record;
        eng::ReadRecord(record, (*doc)[i], ctx);
        std::vector<std::string> problems = ctx.problems();
        // A token no JSON reader accepts was read as null; it spoils the record it sits in.
        const std::string prefix = "/" + std::to_string(i);
        for (const std::string& p : parse.problems())
            if (p.starts_with(prefix + "/") || p.starts_with(prefix + ":")) problems.push_back(p);
        // A record with any value it cannot take is left out whole: a half-read recipe would
        // combine the wrong foods.
        if (problems.empty())
            ALLFOODINFO.push_back(std::make_shared<FoodInfo>(std::move(record)));
        else
            eng::Debug::LogError(where + " record " + std::to_string(i) + " skipped: " + problems.front());
    }
    LinkTemplates();
}

// Where records share an id, the first one that finds a template keeps the entry. A record with no
// pic gets no dish entry, and one with no pic2 gets no slice entry, which makes CanCutFood refuse
// it.
void FoodCompose::LinkTemplates() {
    for (const auto& record : ALLFOODINFO) {
        if (!MyUtil::IsNull(record->pic) && !comFoodObjs.contains(record->id))
            if (eng::GameObject* dish = TemplateNamed(record->name, false)) comFoodObjs[record->id].Reset(dish);
        if (!MyUtil::IsNull(record->pic2) && !cutFoodObjs.contains(record->id))
            if (eng::GameObject* slice = TemplateNamed(record->name, true)) cutFoodObjs[record->id].Reset(slice);
    }
}

// The first match in allFoodObjs wins, so the list order decides between templates of the same
// name. Entries that are gone or carry no FoodTitle are passed over.
eng::GameObject* FoodCompose::TemplateNamed(const std::string& foodName, bool mustBeSlice) const {
    for (const eng::Ref<eng::GameObject>& food : allFoodObjs) {
        if (!food) continue;
        const FoodTitle* title = food->GetComponent<FoodTitle>();
        if (!title || title->foodName != foodName) continue;
        if (mustBeSlice && !food->GetComponent<Food_Cut>()) continue;
        return food.get();
    }
    return nullptr;
}

std::shared_ptr<FoodInfo> FoodCompose::CanComFood(FoodTitle* food1, FoodTitle* food2) const {
    if (!food1 || !food2 || !food1->foodInfo || !food2->foodInfo) return nullptr;
    const int id1 = food1->foodInfo->id;
    const int id2 = food2->foodInfo->id;
    // Negative ids are refused before the search, so they cannot match a record holding the same
    // negative number in cid1 or cid2.
    if (id1 < 0 || id2 < 0 || InPile(food1) || InPile(food2)) return nullptr;
    // A record with cid1 3 and cid2 7 fits foods 3 and 7 as well as 7 and 3; the first fitting
    // record is returned.
    for (const auto& record : ALLFOODINFO)
        if ((record->cid1 == id1 && record->cid2 == id2) || (record->cid1 == id2 && record->cid2 == id1)) return record;
    return nullptr;
}

// An empty list yields true, as all_of finds nothing to refuse.
bool FoodCompose::CanCutFood(std::initializer_list<FoodTitle*> foods) const {
    // A food without a slice template cannot be sliced: slicing it would only hide it.
    return std::all_of(foods.begin(), foods.end(), [this](FoodTitle* f) {
        return f && f->foodInfo && f->foodInfo->CanCut() && cutFoodObjs.contains(f->foodInfo->id);
    });
}

std::shared_ptr<FoodInfo> FoodCompose::GetFoodInfo(int foodid) const {
    // The id is narrowed to 16 bits before comparing, so 65541 looks up record 5.
    const auto id = static_cast<int16_t>(foodid);
    for (const auto& record : ALLFOODINFO)
        if (record->id == id) return record;
    return nullptr;
}

std::shared_ptr<FoodInfo> FoodCompose::FindFoodInfo(const std::string& name) const {
    std::shared_ptr<FoodInfo> found;
    int count = 0;
    // The count rises only on a matching name, and the first match is remembered. A second match
    // makes the name ambiguous, and null is returned rather than a guess.
    for (const auto& record : ALLFOODINFO)
        if (record->name == name && count++ == 0) found = record;
    return count == 1 ? found : nullptr;
}

eng::Color FoodCompose::TryParseHtmlString(std::string_view html) {
    eng::Color c;
    return MyUtil::TryParseHtmlString(html, c) ? c : eng::Color::Clear();
}
