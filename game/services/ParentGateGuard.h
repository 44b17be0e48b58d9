#pragma once
#include <functional>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/OutboundLink.h"
#include "game/services/ParentVerify.h"

namespace CPNS {

// Puts the scene's parents' gate in front of every link that leaves the game, for as long as the
// scene holds it. It lives on an object that stays active, since the gate panel itself is hidden
// until a link asks for it.
class ParentGateGuard : public eng::MonoBehaviour, public OutboundGuard {
public:
    eng::Ref<ParentVerify> gate;

    // Also on the way out of a world torn down without its disable hooks, so no link can reach
    // a freed guard.
    ~ParentGateGuard() override;

    void OnEnable() override;
    void OnDisable() override;
    void Ask(std::function<void()> leave) override;

    static void Reflect(eng::FieldTable<ParentGateGuard>& t);
};

}  // namespace CPNS
