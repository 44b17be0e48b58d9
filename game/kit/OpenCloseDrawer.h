#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// A drawer: a tap on its collider button slides its front ("Drawer") out or in, with the drawer
// sounds; "Opened" shows as soon as it opens and "Closed" only once it has slid shut.
class OpenCloseDrawer : public eng::MonoBehaviour {
public:
    static constexpr float kSlideSeconds = 0.2f;

    bool isOpened = false;
    eng::Vector3 openStateLocalPos{0, 0, 0};
    eng::Vector3 closeStateLocalPos{0, 0, 0};
    eng::Ref<eng::Transform> drawerObj;
    eng::Ref<eng::GameObject> opened_Obj, closed_Obj;

    void Start() override;
    // isInit: the first-frame call, which slides without a sound.
    void ChangeOpenClose(bool opened, bool isInit);

    static void Reflect(eng::FieldTable<OpenCloseDrawer>& t);

private:
    void ShowState(bool opened);

    eng::Tween slide_;
};
