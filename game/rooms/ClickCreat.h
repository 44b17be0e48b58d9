#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;
class SugarManager;

// The sugar spinner of the cotton-candy stand: a tap spins a candy of a random kind, which waits
// on the spinner until a stick is there. One candy at a time.
class ClickCreat : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> allsugar;
    eng::Ref<SugarManager> sugarManager;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    void OnClick();

    static void Reflect(eng::FieldTable<ClickCreat>& t);
};
