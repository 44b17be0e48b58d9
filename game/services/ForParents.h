#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace CPNS {

// The parents' page: texts and links for grown-ups, from scene data, closed by its home button.
class ForParents : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> btnHome;

    void Show();
    void Start() override;

    static void Reflect(eng::FieldTable<ForParents>& t);
};

}  // namespace CPNS
