/*
 * Turns a fruit dropped on the vessel into juice for the jug standing in it. The child-added event
 * leads to Juice, which shrinks the fruit away, looks its sprite name up in allfruit and keeps the
 * row in index_. FillJug then reads that one row from the parallel arrays to set the pictures,
 * stream colour and liquid name, so recognition has to come before filling.
 */
#include "game/rooms/ZhazhiVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/Food.h"
#include "game/interaction/Kettle.h"

namespace {
// Gives the row's address, or null when i is outside the array, so parallel arrays of different
// lengths can be read with the same index.
template <class T>
const T* Row(const std::vector<T>& rows, int i) {
    return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(i)] : nullptr;
}

void Show(eng::SpriteRenderer* renderer, const eng::SpriteField* picture) {
    if (renderer && picture) renderer->set_sprite(picture->sprite, picture->name);
}

// The jug's parts by their place: its second child holds the stream first and the contents third.
eng::Transform* JugPart(Kettle* jug, int i) {
    eng::Transform* t = jug->transform();
    eng::Transform* holder = t->childCount() > 1 ? t->GetChild(1) : nullptr;
    return holder && i < holder->childCount() ? holder->GetChild(i) : nullptr;
}
}  // namespace

void ZhazhiVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* item) { Juice(item); });
}

void ZhazhiVessel::Juice(Goods* item) {
    auto* fruit = item ? item->GetComponent<Food>() : nullptr;
    // Only fruit is pressed; the jug coming back, or anything else of the juicer's kind, just lands.
    if (!fruit) return;
    // Pressing comes before the jug test, so a fruit is used up even with no jug in place; index_
    // then stays unchanged.
    PressAway(fruit);
    Kettle* jug = GetComponentInChildren<Kettle>();
    if (!jug) return;
    Recognise(fruit);
    FillJug(jug);
}

void ZhazhiVessel::PressAway(Food* fruit) {
    fruit->SetCanDrag(false);
    fruit->scaleTween.Kill();
    // The tween ends after this call has returned, so the callback holds a Ref and tests it in
    // case the fruit is gone by then.
    eng::Ref<Food> pressed(fruit);
    fruit->scaleTween = eng::DOScale(fruit->transform(), 0.0f, kPressSeconds).OnComplete([pressed] {
        if (pressed) pressed->RebuildAndInVessel();
    });
    fruit->EatFoodCall(this);
}

// There is no early exit: if rows 1 and 4 carry the same name, index_ ends at 4. With no match it
// keeps its earlier value, which starts at 0.
void ZhazhiVessel::Recognise(const Food* fruit) {
    const eng::SpriteRenderer* picture = fruit->GetComponent<eng::SpriteRenderer>();
    if (!picture) return;
    for (size_t i = 0; i < allfruit.size(); ++i)
        if (!allfruit[i].name.empty() && allfruit[i].name == picture->spriteName()) index_ = static_cast<int>(i);
}

void ZhazhiVessel::FillJug(Kettle* jug) {
    Show(zhazhiji.get(), Row(zhazhiji_s, index_));
    if (eng::Transform* stream = JugPart(jug, 0)) water_.Reset(stream->gameObject()->GetComponent<eng::ParticleSystem>());
    if (const eng::Color* colour = Row(colors, index_); colour && water_) water_->startColor = *colour;
    MyFlurry::LogEvent("泳池榨果汁的次数");
    if (const std::string* liquid = Row(fruitname, index_)) jug->waterName = *liquid;
    if (eng::Transform* contents = JugPart(jug, 2))
        Show(contents->gameObject()->GetComponent<eng::SpriteRenderer>(), Row(allkittle, index_));
}

void ZhazhiVessel::Reflect(eng::FieldTable<ZhazhiVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("zhazhiji", &ZhazhiVessel::zhazhiji)
        .Field("zhazhiji_s", &ZhazhiVessel::zhazhiji_s)
        .Field("allfruit", &ZhazhiVessel::allfruit)
        .Field("allkittle", &ZhazhiVessel::allkittle)
        .Field("fruitname", &ZhazhiVessel::fruitname)
        .Field("colors", &ZhazhiVessel::colors);
}
