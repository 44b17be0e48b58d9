#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"

// The tabs of the designer's chip list: one chip group per tab, the current tab pulsing.
class DW_BanshiTitle : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<MyCollButton>> titleButtons;
    std::vector<eng::Ref<eng::GameObject>> chipsContents;
    std::vector<eng::Tween> scaleTweens;
    int lastCLickIndex = 0;

    void Start() override;
    void SwitchTitle(int index);
    void ChangeFurnitureTitle(int index);

    static void Reflect(eng::FieldTable<DW_BanshiTitle>& t);
};
