#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// Shows the language's picture in one slot of the skeletal animation on its object, 0.2 s after
// its first frame (once the animation has posed its slots).
class SetLanguage_DB : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<SetLanguage_DB>& t);

    static constexpr float kDelay = 0.2f;

    std::string slotName;
    int index_CH = 0;
    int index_EN = 0;

    void Start() override;

private:
    eng::Routine ShowLanguage();
};
