#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// On a touchable "area": the touch router logs this area's analytics event on each new finger.
class AreaFirebase : public eng::MonoBehaviour {
public:
    std::string str;

    void Firebase();

    static void Reflect(eng::FieldTable<AreaFirebase>& t);
};
