#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/MonoSingleton.h"
#include "game/interaction/FoodComposeFood.h"
#include "game/interaction/FoodInfo.h"

class FoodTitle;

// The food table, read once from "TextAsset/FoodComposeData": which two foods make which dish,
// which foods can be sliced, and each food's colour; with the dish and slice templates by id.
class FoodCompose : public MonoSingleton<FoodCompose> {
public:
    using Food = FoodComposeFood;
    static constexpr const char* kTablePath = "TextAsset/FoodComposeData";
    static constexpr const char* kTemplateFolder = "Food";

    // Every food template; scene data names them by resource path, and an empty list takes every
    // template under "Food/".
    std::vector<eng::Ref<eng::GameObject>> allFoodObjs;
    std::map<int, eng::Ref<eng::GameObject>> comFoodObjs;
    std::map<int, eng::Ref<eng::GameObject>> cutFoodObjs;
    std::vector<std::shared_ptr<FoodInfo>> ALLFOODINFO;

    void InitData();
    // Replaces the table by the records of text (a JSON array) and links them to allFoodObjs.
    void ReadTable(std::string_view text, std::string_view source);

    // The dish two foods make, in either order; none for a missing record, a negative id, a slice
    // in a pile, or no such recipe.
    std::shared_ptr<FoodInfo> CanComFood(FoodTitle* food1, FoodTitle* food2) const;
    // Every food given has a record that lets it be sliced and a slice template.
    bool CanCutFood(std::initializer_list<FoodTitle*> foods) const;
    std::shared_ptr<FoodInfo> GetFoodInfo(int foodid) const;
    // The one record of that name; none (with a log line) when there is none or more than one.
    std::shared_ptr<FoodInfo> FindFoodInfo(const std::string& name) const;
    // "#" put in front when missing; transparent black when it does not parse.
    static eng::Color TryParseHtmlString(std::string_view html);

    void Awake() override;

    static void Reflect(eng::FieldTable<FoodCompose>& t);

private:
    void LinkTemplates();
    eng::GameObject* TemplateNamed(const std::string& foodName, bool mustBeSlice) const;

    std::vector<std::string> allFoodPaths_;
};
