#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// A string tag on an item, for a CustomTitleTarget beside a receptor to recognise it by.
class CustomTitle : public eng::MonoBehaviour {
public:
    std::string thisTitle;

    static void Reflect(eng::FieldTable<CustomTitle>& t);
};
