/*
 * Connects a held tool to its subclass and its sound. Start passes the hits of a Topple on the
 * same object to OnReport, while touch down starts the looping sound and touch up stops it;
 * without a Topple the tool only sounds.
 */
#include "game/kit/Aut_FlowerTool.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/Topple.h"

void Aut_FlowerTool::Start() {
    Toys::Start();
    if (auto* pour = GetComponent<Topple>()) pour->onHitIn.Add(this, [this](eng::BoxCollider* hit) { OnReport(hit); });
    MyOnTouchDown.Add(this, [this] { OnDown(); });
    MyOnTouchUp.Add(this, [this] { OnUp(); });
}

void Aut_FlowerTool::OnDown() {
    if (dragPlaySound != SoundType::none) sourceItem = AudioManager::Instance()->PlaySound(dragPlaySound, true);
}

void Aut_FlowerTool::OnUp() {
    // A player taken over by another clip plays on.
    if (sourceItem && sourceItem->audioname == eng::EnumName(dragPlaySound)) AudioManager::Instance()->StopSound(sourceItem);
    // Cleared even when nothing was stopped, so a later release cannot act on the player of an
    // earlier hold.
    sourceItem = AudioSourceItemHandle();
}

void Aut_FlowerTool::Reflect(eng::FieldTable<Aut_FlowerTool>& t) {
    t.Inherit<Toys>();
    t.Field("dragPlaySound", &Aut_FlowerTool::dragPlaySound);
}
