/*
 * Keeps the chosen juice, the machine's window and the jug in step. Start applies the authored
 * kind; later a dropped fruit reaches ChangeJuice through HowDoInVessel, which looks the kind up
 * in juiceInfos, stores it and repaints the window and the standing jug. A jug that lands
 * afterwards is filled from the stored row by the callback added in Start, so both ways end in
 * ChangeJuiceKettle.
 */
#include "game/rooms/JuiceMachine.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/Kettle.h"
#include "game/interaction/MyGlobal.h"
#include "game/rooms/JuiceFruit.h"

void JuiceMachine::JuiceInfo::Reflect(eng::FieldTable<JuiceInfo>& t) {
    t.Field("juiceFruitType", &JuiceInfo::juiceFruitType)
        .Field("mechineJuiceSpr", &JuiceInfo::mechineJuiceSpr)
        .Field("kettleJuiceSpr", &JuiceInfo::kettleJuiceSpr)
        .Field("juiceColor", &JuiceInfo::juiceColor);
}

void JuiceMachine::Start() {
    Vessel::Start();
    ChangeJuice(nowJuiceType, true);
    if (!juiceKettleVessel) return;
    // nowJuiceInfo_ is empty while no row has matched; a landing jug then keeps its own picture
    // and liquid.
    juiceKettleVessel->onChildAddedFin.Add(this, [this](Goods* jug) {
        if (jug && nowJuiceInfo_) ChangeJuiceKettle(jug->transform(), *nowJuiceInfo_);
    });
}

void JuiceMachine::HowDoInVessel(Goods* inGoods, const eng::Vector3&) {
    Smoke();
    inGoods->RebuildAndInVessel();
    // Only a juice fruit tells the kind; anything else of the machine's kind just goes back.
    if (const JuiceFruit* fruit = inGoods->GetComponent<JuiceFruit>()) ChangeJuice(fruit->juiceFruitType, false);
}

void JuiceMachine::ChangeJuice(JuiceFruitType kind, bool initial) {
    if (!initial) Smoke();
    auto row = std::find_if(juiceInfos.begin(), juiceInfos.end(),
                            [kind](const JuiceInfo& info) { return info.juiceFruitType == kind; });
    // A kind without a row leaves the previous juice and its row paired as they were.
    if (row == juiceInfos.end()) return;
    // Set before the jug is filled, because ChangeJuiceKettle names the liquid from nowJuiceType
    // and not from its row.
    nowJuiceType = kind;
    nowJuiceInfo_ = *row;
    if (juiceSR) juiceSR->set_sprite(row->mechineJuiceSpr.sprite, row->mechineJuiceSpr.name);
    if (eng::Transform* jug = StandingJug()) ChangeJuiceKettle(jug, *row);
}

eng::Transform* JuiceMachine::StandingJug() const {
    if (!juiceKettleVessel || juiceKettleVessel->itemCount <= 0) return nullptr;
    eng::Transform* place = juiceKettleVessel->transform();
    const int at = juiceKettleVessel->pointCount;
    // With 3 surface points, children 0 to 2 are the points and the jug is child 3; with only 3
    // children there is no jug.
    return at >= 0 && at < place->childCount() ? place->GetChild(at) : nullptr;
}

void JuiceMachine::ChangeJuiceKettle(eng::Transform* jug, const JuiceInfo& row) {
    // Whatever else stands at the jug place is left alone.
    Kettle* kettle = jug ? jug->gameObject()->GetComponent<Kettle>() : nullptr;
    if (!kettle) return;
    if (eng::Transform* picture = jug->Find("Kettle")) {
        if (auto* sr = picture->gameObject()->GetComponent<eng::SpriteRenderer>())
            sr->set_sprite(row.kettleJuiceSpr.sprite, row.kettleJuiceSpr.name);
        if (eng::Transform* drops = picture->Find("Waterdrops"))
            if (auto* stream = drops->gameObject()->GetComponent<eng::ParticleSystem>()) stream->startColor = row.juiceColor;
    }
    // Set even when the jug has no "Kettle" picture, so what it pours does not depend on what it
    // can show.
    kettle->waterName = eng::EnumName(nowJuiceType);
}

void JuiceMachine::Smoke() {
    const eng::GameObject* smoke = MyGlobal::Instance()->Smoke_Food();
    if (smoke) GameObjectPool::Instance()->CreateObject(smoke, transform()->position(), MyGlobal::Instance()->ActiveScene_Tf());
}

void JuiceMachine::Reflect(eng::FieldTable<JuiceMachine>& t) {
    t.Inherit<Vessel>();
    t.Field("juiceSR", &JuiceMachine::juiceSR)
        .Field("juiceKettleVessel", &JuiceMachine::juiceKettleVessel)
        .Field("nowJuiceType", &JuiceMachine::nowJuiceType)
        .Field("juiceInfos", &JuiceMachine::juiceInfos);
}
