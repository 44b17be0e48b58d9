#include "game/services/ToyFireBase.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/Goods.h"

void ToyFireBase::Reflect(eng::FieldTable<ToyFireBase>& t) { t.Field("str", &ToyFireBase::str); }

void ToyFireBase::Start() {
    goods.Reset(gameObject()->GetComponent<Goods>());
    if (!goods) {
        eng::Debug::LogError("ToyFireBase on " + gameObject()->name() + " has no item beside it");
        return;
    }
    goods->MyOnTouchDown.Add(this, [this] { Firebase(); });
}

void ToyFireBase::Firebase() { MyFlurry::LogEvent(str); }
