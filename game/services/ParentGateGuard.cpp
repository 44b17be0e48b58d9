/*
 * Puts itself in front of outbound links while enabled, and Ask holds the leave action until the
 * gate reports a pass.
 */
#include "game/services/ParentGateGuard.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

namespace CPNS {

void ParentGateGuard::Reflect(eng::FieldTable<ParentGateGuard>& t) { t.Field("gate", &ParentGateGuard::gate); }

void ParentGateGuard::OnEnable() {
    if (!gate) {
        eng::Debug::LogError("ParentGateGuard on " + gameObject()->name() + " names no gate: links stay closed");
        return;
    }
    OutboundLink::InstallGuard(this);
}

// Also runs after OnDisable and for a guard that was never installed, so RemoveGuard has to accept
// both.
ParentGateGuard::~ParentGateGuard() { OutboundLink::RemoveGuard(this); }

void ParentGateGuard::OnDisable() { OutboundLink::RemoveGuard(this); }

void ParentGateGuard::Ask(std::function<void()> leave) {
    if (!gate) return;
    gate->Show([leave = std::move(leave)](bool passed) {
        if (passed) leave();
    });
}

}  // namespace CPNS
