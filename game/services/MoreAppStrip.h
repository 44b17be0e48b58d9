#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/Routine.h"
#include "game/services/AppInfo.h"

// What the more-apps strips share: on the first frame each fetches the app-info list, then the
// badge when it shows one, and lays out its icons once.
class MoreAppStrip : public eng::MonoBehaviour {
public:
    static constexpr const char* PAD_MATCH = "pad";
    static constexpr const char* TIME_FORMAT = "hhmmss";
    static inline bool ifPad = false;
    static inline std::string CACHE;
    static inline std::string PLATFORM;

    std::shared_ptr<const AppInfo::ServerData> serverData;
    bool m_ifShowMoreAppIcon = false;

    void Start() override;

    // A tablet by its screen: narrower than 3:2.
    static bool IsPadScreen(int width, int height);

    static void Reflect(eng::FieldTable<MoreAppStrip>& t);

protected:
    virtual void Layout() = 0;

private:
    eng::Routine FirstFrame();
};
