#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/services/BigMap.h"

// The map button: its UI button shows the map of other apps.
class BigMap_Btn : public eng::MonoBehaviour {
public:
    eng::Ref<BigMap> bigMap;

    void Start() override;

    static void Reflect(eng::FieldTable<BigMap_Btn>& t);
};
