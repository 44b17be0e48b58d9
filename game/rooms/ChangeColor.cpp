/*
 * Repaints a car by swapping three sprites for those of a numbered set. Change first turns away
 * the current set and sets without pictures, then lays out the parts, puffs smoke, scales the car
 * and shows the new pictures. The layout is written as fixed values rather than added on, so
 * repeating it with each repaint does not make the parts drift.
 */
#include "game/rooms/ChangeColor.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"

namespace {
const eng::Vector3 kBodyPos{0, 1.68f, 0};
const eng::Vector3 kFrontPos{0, 2.59f, 0};
const eng::Vector3 kHoodCentre{0, 2.226505f, 0};
const eng::Vector3 kHoodSize{6.71f, 4.683012f, 1};
const eng::Vector3 kSmokeRise{0, 3, 0};
const eng::Vector3 kSmokeScale{3, 3, 3};

void Show(eng::SpriteRenderer* part, const eng::SpriteField& picture) {
    if (part) part->set_sprite(picture.sprite, picture.name);
}
}  // namespace

void ChangeColor::Change(int set) {
    if (set == index) return;
    // Checked before anything is altered, so a refused set leaves the index, layout and pictures
    // as they were.
    if (!HasSet(set)) {
        eng::Debug::LogWarning("ChangeColor on " + gameObject()->name() + ": no pictures for colour set " +
                               std::to_string(set));
        return;
    }
    LayOutPainted();
    index = set;
    Smoke();
    transform()->set_localScale({kPaintedScale, kPaintedScale, kPaintedScale});
    const auto k = static_cast<size_t>(set);
    Show(cheshen.get(), allcheshen[k]);
    Show(chetou.get(), allchetou[k]);
    Show(chegai.get(), allchegai[k]);
}

bool ChangeColor::HasSet(int set) const {
    // A negative set would wrap to a huge index here, which is why the sign is tested as well.
    // With lists of 3, 3 and 2 pictures, set 1 passes and set 2 is refused, because 2 < 2 fails
    // for the hood.
    const auto k = static_cast<size_t>(set);
    return set >= 0 && k < allcheshen.size() && k < allchetou.size() && k < allchegai.size();
}

void ChangeColor::LayOutPainted() {
    if (transform()->childCount() > 0) transform()->GetChild(0)->set_localPosition(kBodyPos);
    if (chetou) chetou->transform()->set_localPosition(kFrontPos);
    if (eng::BoxCollider* hood = chegai ? chegai->GetComponent<eng::BoxCollider>() : nullptr) {
        hood->set_center(kHoodCentre);
        hood->set_size(kHoodSize);
    }
}

void ChangeColor::Smoke() {
    MyGlobal* global = MyGlobal::Instance();
    const eng::GameObject* smoke = global->Smoke_Food();
    if (!smoke) return;
    // The puff starts above the car: for a car at (2, -1, 0) it appears at (2, 2, 0).
    GameObjectPool::Instance()->CreateObjectScale(smoke->name(), smoke, transform()->position() + kSmokeRise,
                                                  eng::Quaternion(1, 0, 0, 0), global->ActiveScene_Tf(),
                                                  kSmokeScale);
}

void ChangeColor::Reflect(eng::FieldTable<ChangeColor>& t) {
    t.Field("cheshen", &ChangeColor::cheshen)
        .Field("chetou", &ChangeColor::chetou)
        .Field("chegai", &ChangeColor::chegai)
        .Field("index", &ChangeColor::index)
        .Field("allcheshen", &ChangeColor::allcheshen)
        .Field("allchetou", &ChangeColor::allchetou)
        .Field("allchegai", &ChangeColor::allchegai);
}
