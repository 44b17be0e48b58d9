#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Vessel;

// Sends the analytics event str whenever that receptor takes in an item, every time, also when the same item comes back. The Vessel is the one on the same object.
class ChildAddFireBase : public eng::MonoBehaviour {
public:
    eng::Ref<Vessel> vessel;
    std::string str;

    void Start() override;
    void Firebase();

    static void Reflect(eng::FieldTable<ChildAddFireBase>& t);
};
