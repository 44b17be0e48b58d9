/*
 * Puts one randomly chosen candy under this transform at a tap and reports it to the SugarManager
 * found among its parents. A child here counts as a candy still waiting, so further taps do
 * nothing until it is gone.
 */
#include "game/rooms/ClickCreat.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "game/interaction/MyCollButton.h"
#include "game/rooms/SugarManager.h"

void ClickCreat::Start() {
    sugarManager.Reset(GetComponentInParent<SugarManager>());
    collButton.Reset(GetComponent<MyCollButton>());
    if (collButton) collButton->OnPressClick.Add(this, [this] { OnClick(); });
}

void ClickCreat::OnClick() {
    if (transform()->childCount() > 0 || !sugarManager) return;
    const int kind = eng::Random::Range(0, static_cast<int>(allsugar.size()));
    // The empty test stands first, so that kind is not used as an index into an empty list.
    if (allsugar.empty() || !allsugar[static_cast<size_t>(kind)]) {
        eng::Debug::LogWarning("ClickCreat on " + gameObject()->name() + ": no candy template " + std::to_string(kind));
        return;
    }
    eng::GameObject* candy = eng::Instantiate(allsugar[static_cast<size_t>(kind)].get(), transform());
    candy->SetActive(true);
    // Opinion is called last because the kind and the candy must both be stored by then.
    sugarManager->index = kind;
    sugarManager->cottoncandy.Reset(candy);
    sugarManager->Opinion();
}

void ClickCreat::Reflect(eng::FieldTable<ClickCreat>& t) { t.Field("allsugar", &ClickCreat::allsugar); }
