#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"

// A UI picture that grows a little while the pointer is over it.
class UIChange : public eng::MonoBehaviour, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    static constexpr float kOverScale = 1.2f;

    void OnPointerEnter(eng::PointerEventData&) override { SetScale(kOverScale); }
    void OnPointerExit(eng::PointerEventData&) override { SetScale(1); }

    static void Reflect(eng::FieldTable<UIChange>&) {}

private:
    void SetScale(float s) { transform()->set_localScale({s, s, s}); }
};
