#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// A button that opens one of the maker's other apps in its store, by its name in the store-link table.
class MoreApp_Btn : public eng::MonoBehaviour {
public:
    std::string itemName;

    void Start() override;
    static void Reflect(eng::FieldTable<MoreApp_Btn>& t);
};
