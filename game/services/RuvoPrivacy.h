#pragma once
#include <functional>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace CPNS {
class PrivacyDetail;
}

namespace RuvoPolicy {

// Decides whether the privacy notice must be shown: once per install until a parent accepts it,
// or whenever it is asked for again.
class RuvoPrivacy : public eng::MonoBehaviour {
public:
    static constexpr const char* kShownKey = "privacyshowed";

    eng::Ref<CPNS::PrivacyDetail> privacyDetail;
    std::function<void()> OnPrivacyComplete;

    static RuvoPrivacy* instance() { return instance_.get(); }

    // Shows the notice when `force` is set or it was never accepted; otherwise completes at once.
    void Show(bool force);
    // Runs the completion callback of the accepted notice.
    void Complete();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(eng::FieldTable<RuvoPrivacy>& t);

private:
    static inline eng::Ref<RuvoPrivacy> instance_;
};

}  // namespace RuvoPolicy
