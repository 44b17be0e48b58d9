#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/MyCollButton.h"
#include "game/services/SiblingEventAnalytics.h"

// Sends the analytics event str whenever the collider button beside it is clicked.
class CollBtnFireBase : public SiblingEventAnalytics<CollBtnFireBase, MyCollButton> {
public:
    static constexpr const char* kSourceWhat = "collider button";
    void Watch(MyCollButton& button) {
        button.OnPressClick.Add(this, [this] { Firebase(); });
    }

    static void Reflect(eng::FieldTable<CollBtnFireBase>& t);
};
