#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

class Goods;

// Beside a receptor: reports when an item tagged with its title (CustomTitle) comes in (true) or
// goes out (false).
class CustomTitleTarget : public eng::MonoBehaviour {
public:
    std::string thisTitle;
    eng::Event<bool> isTitleIn;

    void Start() override;

    static void Reflect(eng::FieldTable<CustomTitleTarget>& t);

private:
    void Report(Goods* item, bool in);
};
