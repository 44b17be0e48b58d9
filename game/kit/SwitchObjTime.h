#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Shows one of its objects at a time, in turn, each for `duration` seconds (the lamps of a
// traffic light).
class SwitchObjTime : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> objs;
    float duration = 0.5f;
    int nowIndex = 0;

    void OnEnable() override;
    void HideAllObjs();

    static void Reflect(eng::FieldTable<SwitchObjTime>& t);

private:
    eng::Routine Cycle();
};
