#include "game/services/CollBtnFireBase.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/MyCollButton.h"

void CollBtnFireBase::Reflect(eng::FieldTable<CollBtnFireBase>& t) { t.Field("str", &CollBtnFireBase::str); }

void CollBtnFireBase::Start() {
    collButton.Reset(gameObject()->GetComponent<MyCollButton>());
    if (!collButton) {
        eng::Debug::LogError("CollBtnFireBase on " + gameObject()->name() + " has no collider button beside it");
        return;
    }
    collButton->OnPressClick.Add(this, [this] { Firebase(); });
}

void CollBtnFireBase::Firebase() { MyFlurry::LogEvent(str); }
