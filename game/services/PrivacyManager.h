#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SdkWorker.h"

namespace TazuPlugin {

// The bridge to the native privacy-dialog plug-in, which shows the privacy and user-agreement pages
// and reports whether tracking was allowed. The desktop has no such plug-in: its stand-in shows
// nothing and reports, from the plug-in's thread as the real one would, that the dialog closed
// with tracking not allowed.
class PrivacyManager : public eng::MonoBehaviour {
public:
    enum class PrivacyType { NORMAL = 1, SPECIAL = 2 };

    // The one bridge, on a hidden object that survives scene loads, made on first use.
    static PrivacyManager* Instance();

    // `complete` hears once whether tracking is allowed, when the dialog closes.
    void Init(const std::string& privacyHtmlFile, const std::string& protocolHtmlFile,
              std::function<void(bool)> complete);
    void ShowPrivacy();
    void ShowProtocol();
    void ShowAbout();
    // The plug-in's report, on the main thread (the worker hands it over).
    void onPrivacyClosed(bool traceable);

    static void Reflect(eng::FieldTable<PrivacyManager>&) {}

private:
    void ShowPage(const char* page);

    static inline eng::Ref<PrivacyManager> instance_;
    std::function<void(bool)> completeAction;
    std::shared_ptr<SdkWorker> sdk_;
};

}  // namespace TazuPlugin
