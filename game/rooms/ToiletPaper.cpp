/*
 * createdCount_ counts the sheets drawn from the stock, including the one hanging, and listeners
 * are told maxCount minus that count. CreatePaper draws a sheet and slides it into place; AddPaper
 * takes one off the count and refills a bare roll. createdPaper marks the hanging sheet and has to
 * be cleared before a replacement is asked for.
 */
#include "game/rooms/ToiletPaper.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"

void ToiletPaper::Start() {
    sheetTemplate_ = eng::Resources::Load<eng::GameObject>(toCreate_Obj);
    if (!sheetTemplate_) eng::Debug::LogWarning(gameObject()->name() + ": no sheet template \"" + toCreate_Obj + "\"");
    CreatePaper();
}

void ToiletPaper::CreatePaper() {
    // With a maxCount of 10, the first sheet leaves 9 to report; at 10 drawn no sheet is made, but
    // listeners still hear 0.
    if (createdCount_ < maxCount && sheetTemplate_) {
        eng::GameObject* sheet =
            GameObjectPool::Instance()->CreateObject(sheetTemplate_->name(), sheetTemplate_,
                                                     transform()->position() + startLocalPos,
                                                     eng::Quaternion(1, 0, 0, 0), transform());
        sheet->SetActive(true);
        createdPaper.Reset(sheet);
        eng::Tween slide = eng::DOLocalMove(sheet->transform(), endLocalPos, kSlideSeconds);
        // The sheet's Goods gets the handle of the slide, so the movement can be controlled from
        // there.
        if (auto* goods = sheet->GetComponent<Goods>()) goods->move_Tween = slide;
        ++createdCount_;
    }
    onChangePaperCount.Invoke(maxCount - createdCount_);
}

void ToiletPaper::AddPaper() {
    // Held at zero, so extra returns cannot raise the stock above maxCount.
    createdCount_ = std::max(0, createdCount_ - 1);
    if (!createdPaper) CreatePaper();
    onChangePaperCount.Invoke(maxCount - createdCount_);
}

void ToiletPaper::Reflect(eng::FieldTable<ToiletPaper>& t) {
    t.Field("toCreate_Obj", &ToiletPaper::toCreate_Obj)
        .Field("startLocalPos", &ToiletPaper::startLocalPos)
        .Field("endLocalPos", &ToiletPaper::endLocalPos)
        .Field("maxCount", &ToiletPaper::maxCount)
        .Field("createdPaper", &ToiletPaper::createdPaper);
}
