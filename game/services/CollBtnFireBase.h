#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// Sends the analytics event str whenever that collider button is clicked. The MyCollButton is the one on the same object.
class CollBtnFireBase : public eng::MonoBehaviour {
public:
    eng::Ref<MyCollButton> collButton;
    std::string str;

    void Start() override;
    void Firebase();

    static void Reflect(eng::FieldTable<CollBtnFireBase>& t);
};
