/*
 * Stands in for a native privacy dialog. Init keeps the callback and queues a report on the
 * worker, which comes back through onPrivacyClosed and hands the callback false.
 */
#include "game/services/PrivacyManager.h"

#include <utility>

#include "engine/core/Debug.h"
#include "game/services/PersistentInstance.h"

namespace TazuPlugin {

PrivacyManager* PrivacyManager::Instance() { return PersistentInstance("PrivacyManager", instance_); }

void PrivacyManager::Init(const std::string& privacyHtmlFile, const std::string& protocolHtmlFile,
                          std::function<void(bool)> complete) {
    completeAction = std::move(complete);
    if (!sdk_) {
        eng::MainThreadQueue* mainThread = SdkWorker::MainThreadOfWorld("PrivacyManager");
        if (!mainThread) return;
        // The worker is made once and reused by later calls to Init.
        sdk_ = std::make_shared<SdkWorker>(*mainThread);
    }
    eng::Debug::Log("The desktop has no native privacy dialog for " + privacyHtmlFile + " and " + protocolHtmlFile +
                    ": it closes at once, tracking not allowed");
    // Captures a Ref, not this, because the manager may be gone by the time the report arrives.
    sdk_->Report([self = eng::Ref<PrivacyManager>(this)] {
        if (PrivacyManager* manager = self.get()) manager->onPrivacyClosed(false);
    });
}

void PrivacyManager::ShowPrivacy() { ShowPage("privacy"); }
void PrivacyManager::ShowProtocol() { ShowPage("user agreement"); }
void PrivacyManager::ShowAbout() { ShowPage("about"); }

void PrivacyManager::ShowPage(const char* page) {
    eng::Debug::Log(std::string("The desktop has no native ") + page + " page to show");
}

void PrivacyManager::onPrivacyClosed(bool traceable) {
    if (!completeAction) return;
    // Emptied before the call, so a repeated report finds nothing to run and the callback may
    // itself call Init again.
    auto action = std::exchange(completeAction, nullptr);
    action(traceable);
}

}  // namespace TazuPlugin
