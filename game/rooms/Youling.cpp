/*
 * An endless coroutine waits, sends the object to endPos and waits again, while the tween's
 * completion callback brings it back to startPos.
 */
#include "game/rooms/Youling.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"

namespace {
// Waits before a trip (0 to 3 s) and after it has set off (0 to 5 s), in tenths of a second.
constexpr int kBeforeTripTenths = 40;
constexpr int kAfterSetOffTenths = 60;
}  // namespace

void Youling::Start() {
    startPos = transform()->localPosition();
    // Until this is set OnEnable starts nothing, so an enable ahead of Start cannot add a second
    // loop.
    started_ = true;
    StartCoroutine(Trips());
}

void Youling::OnEnable() {
    if (started_) StartCoroutine(Trips());
}

// The integer division drops the tenths: for 40 the draws are 0 to 39, and 27 gives 2 s.
float Youling::WholeSeconds(int tenths) { return static_cast<float>(eng::Random::Range(0, tenths) / 10); }

eng::Routine Youling::Trips() {
    while (true) {
        co_await eng::WaitForSeconds(WholeSeconds(kBeforeTripTenths));
        Glide();
        co_await eng::WaitForSeconds(WholeSeconds(kAfterSetOffTenths));
    }
}

void Youling::Glide() {
    // The callback holds a Ref instead of this, since the object may be gone before the glide
    // ends.
    eng::DOLocalMove(transform(), endPos, kGlideSeconds).OnComplete([self = eng::Ref<Youling>(this)] {
        if (self) eng::DOLocalMove(self->transform(), self->startPos, kGlideSeconds);
    });
}

void Youling::Reflect(eng::FieldTable<Youling>& t) { t.Field("endPos", &Youling::endPos); }
