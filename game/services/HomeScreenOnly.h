#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Shows `panel` on the home screen only: the main scene's canvas stays up in every room, and a
// promotion there would lie over the room's props. With needsMoreApps it also waits for the
// more-apps list to bring an app, so that no empty strip stands in a child's way.
class HomeScreenOnly : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> panel;
    bool needsMoreApps = false;

    void Start() override;

    static void Reflect(eng::FieldTable<HomeScreenOnly>& t);

private:
    void Refresh();

    bool onHome_ = false;
};
