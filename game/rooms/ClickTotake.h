#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;
class SugarManager;

// The stick holder of the cotton-candy stand: a tap takes a new stick, which waits in the holder;
// 2 s later the spinner is open again and a waiting candy flies onto it. One stick at a time.
class ClickTotake : public eng::MonoBehaviour {
public:
    static constexpr float kJoinDelaySeconds = 2;

    eng::Ref<eng::GameObject> qianzi;
    eng::Ref<SugarManager> sugarManager;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    void OnClick();

    static void Reflect(eng::FieldTable<ClickTotake>& t);

private:
    void OpenSpinner();
};
