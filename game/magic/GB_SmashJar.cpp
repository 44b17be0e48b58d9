/*
 * On a press, swaps the whole jar for its broken form and puts out one item drawn at random. Smash
 * shows the broken jar, finds the enclosing Vessel, hides itself and only then calls MakeGem,
 * handing the item to that Vessel or, without one, to the ground line. The jar stays broken even
 * when no gem could be made.
 */
#include "game/magic/GB_SmashJar.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/Vessel.h"

void GB_SmashJar::Reflect(eng::FieldTable<GB_SmashJar>& t) {
    t.Inherit<MyCollButton>();
    t.Field("breakeObj", &GB_SmashJar::breakeObj).Field("gems", &GB_SmashJar::gems);
}

void GB_SmashJar::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] { Smash(); });
}

void GB_SmashJar::Smash() {
    if (breakeObj) breakeObj->SetActive(true);
    // Starts at the parent, so a Vessel on the jar's own object is not what is looked for.
    Vessel* shelf = transform()->parent() ? transform()->parent()->gameObject()->GetComponentInParent<Vessel>() : nullptr;
    gameObject()->SetActive(false);
    eng::GameObject* gem = MakeGem();
    auto* item = gem ? gem->GetComponent<Goods>() : nullptr;
    if (!item) return;
    if (shelf) shelf->InVessel(item);
    else MyGroundLine::Instance()->DropDown(item);
}

eng::GameObject* GB_SmashJar::MakeGem() {
    eng::Transform* point = breakeObj ? breakeObj->transform()->Find(kGemPoint) : nullptr;
    if (gems.empty() || !point) {
        eng::Debug::LogError("GB_SmashJar " + gameObject()->name() + ": no gem templates or no \"Point\"; no gem");
        return nullptr;
    }
    // The index relies on Range leaving out its upper bound: three templates give 0, 1 or 2.
    const std::string& path = gems[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(gems.size())))];
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(path);
    if (!prefab) {
        eng::Debug::LogError("GB_SmashJar " + gameObject()->name() + ": no gem template \"" + path + "\"");
        return nullptr;
    }
    // The gem becomes a child of the point inside breakeObj, which Smash has already switched on;
    // under an inactive parent it would not show.
    eng::GameObject* gem = GameObjectPool::Instance()->CreateObject(prefab->name(), prefab, point->position(),
                                                                    eng::Quaternion(1, 0, 0, 0), point);
    if (gem) gem->SetActive(true);
    if (gem && !gem->GetComponent<Goods>())
        eng::Debug::LogError("GB_SmashJar: gem template " + path + " is no item; it stays where it came out");
    return gem;
}
