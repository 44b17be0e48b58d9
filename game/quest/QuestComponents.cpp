#include "game/quest/QuestComponents.h"

#include "game/quest/LtoolGlobal.h"

void RegisterQuestComponents(eng::ComponentRegistry& r) {
    r.Register<LtoolGlobal>("LtoolGlobal");
}
