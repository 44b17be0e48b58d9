#include "game/services/ChildAddFireBase.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/Vessel.h"

void ChildAddFireBase::Reflect(eng::FieldTable<ChildAddFireBase>& t) { t.Field("str", &ChildAddFireBase::str); }

void ChildAddFireBase::Start() {
    vessel.Reset(gameObject()->GetComponent<Vessel>());
    if (!vessel) {
        eng::Debug::LogError("ChildAddFireBase on " + gameObject()->name() + " has no receptor beside it");
        return;
    }
    vessel->onChildAdded.Add(this, [this](Goods*) { Firebase(); });
}

void ChildAddFireBase::Firebase() { MyFlurry::LogEvent(str); }
