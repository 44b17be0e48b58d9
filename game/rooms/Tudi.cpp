/*
 * The plot moves through its stages by index: Startgroup sets 1, ToSecond 2, ToThrid 3, and
 * Canbuild returns it to 0 once the product has left. The draw kept in tmpindex_ ties the steps
 * together, choosing the plant in ToSecond and the matching product in ToThrid. PlacePlant creates
 * both as children of the plot, and the number of children tells whether something still grows
 * there. Waitfor holds cangroup up for a moment after a plant or product is placed.
 */
#include "game/rooms/Tudi.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Waits.h"
#include "game/framework/AudioManager.h"
#include "game/kit/Dragtoplay.h"

void Tudi::OnEnable() {
    Goods::OnEnable();
    // A plot that was fruiting when it was disabled takes up its wait for the product again.
    if (index == 3) StartCoroutine("Canbuild", Canbuild());
}

void Tudi::OnDisable() {
    Goods::OnDisable();
    cangroup = false;
}

void Tudi::Startgroup() {
    index = 1;
    if (zhongzi) zhongzi->set_localScale({1, 1, 1});
    if (miao) miao->WaittoStart();
}

void Tudi::ToSecond() {
    StartCoroutine(Waitfor());
    index = 2;
    // The seed is hidden by scaling it to zero and shown by scaling it to one, so it remains a
    // child and the child count does not change.
    if (zhongzi) zhongzi->set_localScale({0, 0, 0});
    if (speical) {
        const int r = eng::Random::Range(0, 12);
        // Draws 8 to 11 pass, 4 of 12, so a plot that allows it grows the special plant one time
        // in three.
        if (r > kSpecialDrawAbove) {
            tmpindex_ = r;
            PlacePlant(jianjiao);
            AudioManager::Instance()->PlaySound(SoundType::jieguo3);
            return;
        }
    }
    AudioManager::Instance()->PlaySound(SoundType::zhongdi);
    // A fresh draw over the ordinary plants; the test below keeps an empty list from being
    // indexed.
    tmpindex_ = eng::Random::Range(0, static_cast<int>(second.size()));
    if (tmpindex_ < static_cast<int>(second.size())) PlacePlant(second[static_cast<size_t>(tmpindex_)]);
}

void Tudi::ToThrid() {
    AudioManager::Instance()->PlaySound(SoundType::jieguo3);
    // The special plant is played by dragging and bears nothing.
    if (GetComponentInChildren<Dragtoplay>()) return;
    // The special plant's draws lie past the products, as does any plant without one.
    if (tmpindex_ >= static_cast<int>(thrid.size())) return;
    StartCoroutine(Waitfor());
    // Child 0 stays for good and child 1 is the grown plant. Once the plant is gone and the
    // product is in, the count is 2, and it falls to 1 when the product is taken.
    if (transform()->childCount() > 1) eng::Destroy(transform()->GetChild(1)->gameObject());
    index = 3;
    // Remembered before the wait begins, because Canbuild needs the product after it is no longer
    // a child.
    product_.Reset(PlacePlant(thrid[static_cast<size_t>(tmpindex_)]));
    StartCoroutine("Canbuild", Canbuild());
}

eng::GameObject* Tudi::PlacePlant(const std::string& plantTemplate) {
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(plantTemplate);
    if (!prefab) {
        eng::Debug::LogError("Tudi: " + gameObject()->name() + " cannot grow \"" + plantTemplate + "\" (draw " +
                             std::to_string(tmpindex_) + ")");
        return nullptr;
    }
    eng::GameObject* plant = eng::Instantiate(prefab, transform());
    // The first child of miao marks the spot where plants and products stand.
    if (miao && miao->transform()->childCount() > 0)
        plant->transform()->set_localPosition(miao->transform()->GetChild(0)->localPosition());
    if (auto* logic = plant->GetComponentInChildren<PlantLogic>()) logic->WaittoStart();
    return plant;
}

eng::Routine Tudi::Waitfor() {
    cangroup = true;
    co_await eng::WaitForSeconds(kBusySeconds);
    cangroup = false;
}

eng::Routine Tudi::Canbuild() {
    // The product destroyed at the end of this frame still counts as a child until then.
    auto taken = [this] { return transform()->childCount() < 2; };
    co_await eng::WaitUntil(taken);
    if (eng::GameObject* picked = product_.get()) {
        auto* picture = picked->GetComponent<eng::SpriteRenderer>();
        if (picture) {
            // Once taken, the product loses its first child and shows its own sprite instead.
            if (picked->transform()->childCount() > 0) eng::Destroy(picked->transform()->GetChild(0)->gameObject());
            picture->set_enabled(true);
        }
    }
    product_.Reset(nullptr);
    if (miao) miao->Rest();
    tmpindex_ = 0;
    index = 0;
    if (effect) {
        // The effect's object is activated first, so that it can play even if it was left
        // inactive.
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

void Tudi::Reflect(eng::FieldTable<Tudi>& t) {
    t.Inherit<Goods>()
        .Field("zhongzi", &Tudi::zhongzi)
        .Field("miao", &Tudi::miao)
        .Field("second", &Tudi::second)
        .Field("thrid", &Tudi::thrid)
        .Field("jianjiao", &Tudi::jianjiao)
        .Field("speical", &Tudi::speical)
        .Field("index", &Tudi::index)
        .Field("effect", &Tudi::effect);
}
