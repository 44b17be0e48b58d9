#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;
class Vessel;

// Beside a toilet seat's receptor: the flush button above it ignores taps while someone sits.
class ToiletChair : public eng::MonoBehaviour {
public:
    eng::Ref<MyCollButton> myCollButton;

    void Start() override;

    static void Reflect(eng::FieldTable<ToiletChair>& t);

private:
    void LockWhileSeated();

    eng::Ref<Vessel> seat_;
};
