#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The lab's flying creature: its star effect rides on the creature's foot ("jiao"), the slot the
// creature's armature draws it with.
class UL_FlyGuai : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Transform> starEffect;
    eng::Ref<eng::Transform> guai;

    void Start() override;

    static void Reflect(eng::FieldTable<UL_FlyGuai>& t);
};
