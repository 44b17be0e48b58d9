/*
 * Seats a doll on a bone of an animated figure and carries it along. Start finds the bone and
 * subscribes to the vessel's child events; a doll that arrives sets the figure playing and is
 * stored in chara, which LateUpdate then moves with the bone until the doll leaves.
 */
#include "game/rooms/Movewithd.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/Chair.h"
#include "game/dolls/Character.h"

namespace {
constexpr const char* kRiderBone = "renwu";
}  // namespace

void Movewithd::Start() {
    mydragon.Reset(GetComponent<eng::Armature>());
    if (mydragon) {
        bone1 = mydragon->GetBone(kRiderBone);
        mydragon->Stop();
    }
    if (bone1) worldpos = bone1->worldPosition();
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* item) {
        if (!item || !item->GetComponent<Character>()) return;
        if (mydragon) mydragon->Play();
        CharacterSitDown(item->transform(), true);
    });
    onChildRemoved.Add(this, [this](Goods* item) {
        if (!item || !item->GetComponent<Character>()) return;
        if (mydragon) mydragon->Stop();
        CharacterSitDown(item->transform(), false);
    });
}

void Movewithd::LateUpdate() {
    if (!chara || !bone1 || !mydragon) return;
    const eng::Transform* figure = mydragon->transform();
    // The offset runs along the figure's own up axis, so it tilts with the figure. Upright, with
    // offset 0.5, a bone at y 3 puts the doll at y 2.5.
    worldpos = bone1->worldPosition() - figure->up() * offset;
    chara->transform()->set_position(worldpos);
}

void Movewithd::CharacterSitDown(eng::Transform* doll, bool seated) {
    Character* rider = doll ? doll->gameObject()->GetComponent<Character>() : nullptr;
    if (!rider) return;
    if (seated) {
        chara.Reset(rider);
        // Leg tweens still running would work against the seated pose set next.
        rider->LLeg_Tween.Kill();
        rider->RLeg_Tween.Kill();
        Chair::CharacterSitDown(rider, true);
        return;
    }
    Chair::CharacterSitDown(rider, false);
    chara.Reset();
}

void Movewithd::Reflect(eng::FieldTable<Movewithd>& t) {
    t.Inherit<Vessel>();
    t.Field("offset", &Movewithd::offset);
}
