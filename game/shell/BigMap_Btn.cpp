/*
 * Start connects the button on the same object to the map; a click does nothing while bigMap is
 * unset.
 */
#include "game/shell/BigMap_Btn.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void BigMap_Btn::Start() {
    if (auto* button = GetComponent<eng::Button>())
        button->onClick.Add(this, [this] {
            if (bigMap) bigMap->ShowBigMap();
        });
}

void BigMap_Btn::Reflect(eng::FieldTable<BigMap_Btn>& t) { t.Field("bigMap", &BigMap_Btn::bigMap); }
