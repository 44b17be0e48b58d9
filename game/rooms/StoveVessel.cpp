/*
 * Drives one fire object from two switch buttons and from items dropped into the vessel. Light and
 * PutOut record the switch state in lit_ and scale the fire in or out, while Burn picks Flare for
 * a burning fire and Flash for a cold one. All of these animations share fireTween_, and each
 * kills the previous one first, so two never scale the fire at once.
 */
#include "game/rooms/StoveVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/Goods.h"

namespace {
constexpr const char* kFireEvent = "客厅壁炉的点击次数";

MyCollButton* SwitchButton(eng::Transform* panel, const char* name) {
    eng::Transform* t = panel ? panel->Find(name) : nullptr;
    return t ? t->gameObject()->GetComponent<MyCollButton>() : nullptr;
}
}  // namespace

void StoveVessel::Start() {
    Vessel::Start();
    eng::Transform* panel = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    Open.Reset(SwitchButton(panel, "Opened"));
    Close.Reset(SwitchButton(panel, "Closed"));
    if (Open) Open->OnPressUp.Add(this, [this] { Light(); });
    if (Close) Close->OnPressUp.Add(this, [this] { PutOut(); });
    // The scene decides the initial state: an active fire object counts as lit.
    if (fire) lit_ = fire->gameObject()->activeSelf();
    onChildAdded.Add(this, [this](Goods* item) { Burn(item); });
}

void StoveVessel::Light() {
    MyFlurry::LogEvent(kFireEvent);
    // Set before the fire check, so the switch state is kept even without a fire object.
    lit_ = true;
    if (!fire) return;
    fireTween_.Kill();
    fire->set_localScale({0, 0, 0});
    ShowFire(true);
    fireTween_ = eng::DOScale(fire.get(), 1.0f, kSwitchSeconds);
}

void StoveVessel::PutOut() {
    MyFlurry::LogEvent(kFireEvent);
    lit_ = false;
    if (!fire) return;
    fireTween_.Kill();
    eng::Ref<StoveVessel> self(this);
    // Hidden only after shrinking to zero; hiding it earlier would cut the animation off.
    fireTween_ = eng::DOScale(fire.get(), 0.0f, kSwitchSeconds).OnComplete([self] {
        if (self) self->ShowFire(false);
    });
}

void StoveVessel::Burn(Goods* item) {
    if (!item) return;
    MyFlurry::LogEvent(kFireEvent);
    // A fire still shrinking after PutOut is active but no longer lit, so an item dropped then
    // takes the Flash path.
    if (lit_ && fire && fire->gameObject()->activeSelf()) {
        Flare();
        // Gone into the flames; like anything thrown away it comes back at its start place.
        item->OnInTrash.Invoke();
        return;
    }
    Flash(item);
}

void StoveVessel::Flare() {
    fireTween_.Kill();
    eng::Ref<StoveVessel> self(this);
    fireTween_ = eng::DOScale(fire.get(), kFlareScale, kFlareSeconds).OnComplete([self] {
        // A later flare kills this wait, so the fire settles 3 s after the last one.
        if (self && self->fire)
            self->fireTween_ = eng::DOScale(self->fire.get(), 1.0f, kSettleSeconds).SetDelay(kFlaredSeconds);
    });
}

void StoveVessel::Flash(Goods* item) {
    // The item's own tweens are stopped first, or they could scale it up again after it is made to
    // vanish.
    item->KillTweens();
    item->transform()->set_localScale({0, 0, 0});
    if (!fire) {
        item->OnInTrash.Invoke();
        return;
    }
    fireTween_.Kill();
    fire->set_localScale({0, 0, 0});
    ShowFire(true);
    eng::Ref<StoveVessel> self(this);
    eng::Ref<Goods> burnt(item);
    // Two seconds up and two down: the item gets its trash event about four seconds after the
    // drop.
    fireTween_ = eng::DOScale(fire.get(), kFlareScale, kFlashLegSeconds).OnComplete([self, burnt] {
        if (!self) return;
        self->fireTween_ = eng::DOScale(self->fire.get(), 0.0f, kFlashLegSeconds).OnComplete([self, burnt] {
            if (burnt) burnt->OnInTrash.Invoke();
            if (self) self->ShowSwitchState();
        });
    });
}

void StoveVessel::ShowSwitchState() {
    // The flash ended at scale zero, so full size is restored before the switch state decides
    // visibility.
    fire->set_localScale({1, 1, 1});
    ShowFire(lit_);
}

void StoveVessel::ShowFire(bool on) { fire->gameObject()->SetActive(on); }

void StoveVessel::Reflect(eng::FieldTable<StoveVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("fire", &StoveVessel::fire);
}
