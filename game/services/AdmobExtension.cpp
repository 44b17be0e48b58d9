/*
 * Forwards splash and app-open requests to the client it owns once Init has run. Before that,
 * requests are dropped and both background queries answer false, while a splash completes on the
 * spot so that its waiter goes on. A splash can therefore complete inside ShowSplash: listeners
 * must be added before the call.
 */
#include "game/services/AdmobExtension.h"

#include "engine/core/Debug.h"
#include "game/services/AdmobExtClientDefault.h"

namespace TazuAdExt {

AdmobExtension& AdmobExtension::Instance() {
    static AdmobExtension instance(std::make_unique<AdmobExtClientDefault>());
    return instance;
}

AdmobExtension::AdmobExtension(std::unique_ptr<IAdmobExtClient> client) : client_(std::move(client)) {}

void AdmobExtension::Init() {
    // Set before the client's own Init, so a request made during that call is already forwarded.
    inited_ = true;
    client_->Init();
}

void AdmobExtension::InitSplash(const std::string& adId) {
    if (inited_) client_->InitSplash(adId);
}

void AdmobExtension::ShowSplash(float timeoutInSeconds) {
    if (inited_) client_->ShowSplash(timeoutInSeconds);
    else OnSplashComplete();
}

void AdmobExtension::CacheOpenAd(const std::string& adId, int count) {
    if (inited_) client_->CacheOpenAd(adId, count);
}

void AdmobExtension::ShowOpenAd() {
    if (inited_) client_->ShowOpenAd();
}

// The flag decides first: before Init the answer is false even with the default client, which
// would say true.
bool AdmobExtension::IsInBackground() { return inited_ && client_->IsAppBackground(); }

void AdmobExtension::AddTestDevice(const std::string& device) {
    if (inited_) client_->AddTestDevice(device);
}

bool AdmobExtension::IsFromBackground() { return inited_ && client_->IsFromBackground(); }

void AdmobExtension::OnSplashFailed(const std::string& reason) {
    eng::Debug::Log("splash failed " + reason);
    SplashFailedCallback.Invoke(reason);
}

}  // namespace TazuAdExt
