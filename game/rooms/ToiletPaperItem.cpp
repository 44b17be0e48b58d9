/*
 * Two one-shot flags follow a sheet: canCreatePaper is spent when it is first touched, out_ when
 * it reaches the trash. OnEnable sets both again if a roll is found above it, which readies a
 * reused sheet.
 */
#include "game/rooms/ToiletPaperItem.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/rooms/ToiletPaper.h"

void ToiletPaperItem::Start() {
    Goods* sheet = GetComponent<Goods>();
    if (!sheet) return;
    sheet->MyOnTouchDown.Add(this, [this] { TearOff(); });
    sheet->OnInTrash.Add(this, [this] { GiveBack(); });
}

void ToiletPaperItem::OnEnable() {
    eng::Transform* above = transform()->parent();
    toiltePaper.Reset(above ? above->gameObject()->GetComponentInParent<ToiletPaper>() : nullptr);
    canCreatePaper = static_cast<bool>(toiltePaper);
    out_ = canCreatePaper;
}

void ToiletPaperItem::TearOff() {
    if (!canCreatePaper || !toiltePaper) return;
    canCreatePaper = false;
    // Cleared before the call: with the stock used up CreatePaper leaves it empty, and that is how
    // AddPaper later knows the roll is bare.
    toiltePaper->createdPaper.Reset();
    toiltePaper->CreatePaper();
}

void ToiletPaperItem::GiveBack() {
    if (!out_ || !toiltePaper) return;
    out_ = false;
    toiltePaper->AddPaper();
}

void ToiletPaperItem::Reflect(eng::FieldTable<ToiletPaperItem>& t) {
    t.Field("toiltePaper", &ToiletPaperItem::toiltePaper).Field("canCreatePaper", &ToiletPaperItem::canCreatePaper);
}
