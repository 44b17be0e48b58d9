#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// What both loading screens show each time they come up: the promotion panel and a tip picture
// by turns (promotion first), the tip never the same as the one before.
class LoadingTips : public eng::MonoBehaviour {
public:
    // The parent of the tip pictures.
    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::GameObject> last;
    // The last tip's index; 6 is none yet.
    int index = 6;
    eng::Ref<eng::GameObject> tuijian;
    bool show = false;

    // Alternates the panel and a tip, as each screen does when it is switched on.
    void ShowNextPanel();

    static void Reflect(eng::FieldTable<LoadingTips>& t);

private:
    int DrawTipIndex(int childCount) const;
};
