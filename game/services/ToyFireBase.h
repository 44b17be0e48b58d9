#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class Goods;

// Sends the analytics event str whenever a finger touches that item down. The Goods is the one on the same object.
class ToyFireBase : public eng::MonoBehaviour {
public:
    eng::Ref<Goods> goods;
    std::string str;

    void Start() override;
    void Firebase();

    static void Reflect(eng::FieldTable<ToyFireBase>& t);
};
