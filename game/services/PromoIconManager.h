#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace MozuFMK {

struct PromoItemData {
    std::string iconUri;
    std::string link;
    std::string name;
    std::string packageName;
};

// The more-apps list of "/cpv2/svip", fetched once a run for the side strip, on a hidden object
// that survives scene loads.
class PromoIconManager : public eng::MonoBehaviour {
public:
    static constexpr const char* kPath = "/cpv2/svip";

    static PromoIconManager* Instance();
    // The manager if the start screen made one this run, else null.
    static PromoIconManager* Existing() { return instance_.get(); }

    eng::Event<const std::string&> AnalyticsListener;
    bool ready = false;
    eng::Event<> OnReady;

    void DoInit();
    void ParseData(std::string_view source, std::string_view where);
    bool Ready() const { return ready; }
    const std::vector<PromoItemData>& GetMoreApps() const { return games_; }
    void LogEvent(const std::string& eventName);

    static void Reflect(eng::FieldTable<PromoIconManager>&) {}

private:
    static inline eng::Ref<PromoIconManager> instance_;
    std::vector<PromoItemData> games_;
};

}  // namespace MozuFMK
