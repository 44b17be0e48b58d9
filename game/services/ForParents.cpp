/*
 * Opens and closes the parents' page by switching its object on and off, so one instance serves
 * repeated visits.
 */
#include "game/services/ForParents.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

namespace CPNS {

void ForParents::Reflect(eng::FieldTable<ForParents>& t) { t.Field("btnHome", &ForParents::btnHome); }

void ForParents::Show() { gameObject()->SetActive(true); }

void ForParents::Start() {
    if (btnHome) btnHome->onClick.Add(this, [this] { gameObject()->SetActive(false); });
}

}  // namespace CPNS
