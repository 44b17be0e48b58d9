/*
 * Logs page requests and analytics events, and plays out the parents' check in steps.
 * ShowParentVerify stores the callback and has the worker report the pass; onParentVerified then
 * hands the callback to the pump, whose Update runs it. The pump sits on an object that outlives
 * scene changes, so a pending callback is not lost with a scene.
 */
#include "game/services/TazuUserClient.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/SdkWorker.h"
#include "game/services/StandInPlugins.h"

TazuUserClient::TazuUserClient() {
    Pump();
    eng::Debug::Log("User centre: connected to the game; native analytics started");
}

TazuUserClient::CallbackPump* TazuUserClient::Pump() {
    // An empty reference means there is no pump yet or no longer one, so a new host object is
    // built in the current world.
    if (!delegateObj_) {
        eng::GameObject* host = eng::GameObject::Create(kPumpName);
        eng::World::Current().DontDestroyOnLoad(host);
        delegateObj_.Reset(host->AddComponent<CallbackPump>());
    }
    return delegateObj_.get();
}

void TazuUserClient::ShowUC() { eng::Debug::Log("User centre: the user centre page shows"); }

void TazuUserClient::ShowPrivacy() { eng::Debug::Log("User centre: the privacy page shows"); }

void TazuUserClient::ShowProtocol() { eng::Debug::Log("User centre: the user agreement page shows"); }

void TazuUserClient::ShowFirstParentSetting() { eng::Debug::Log("User centre: the first parents' setting page shows"); }

void TazuUserClient::ShowParentVerify(CallBack<> callback) {
    // One slot only: a second request replaces a callback still waiting here.
    parentVerifyRequestCallback_ = std::move(callback);
    eng::Debug::Log("User centre: the native parents' check shows");
    // With the check scripted to fail, nothing is reported and the callback does not run.
    if (!parentCheckPasses) return;
    if (SdkWorker* thread = StandInPlugins::Thread()) thread->Report([this] { onParentVerified(); });
}

void TazuUserClient::onParentVerified() {
    Pump()->InvokeAction(parentVerifyRequestCallback_);
}

void TazuUserClient::LogEvent(const std::string& name) { eng::Debug::Log("Native analytics: " + name); }

void TazuUserClient::LogEvent(const std::string& name, const std::string& property, const std::string& value) {
    eng::Debug::Log("Native analytics: " + name + " " + property + "=" + value);
}

void TazuUserClient::CallbackPump::InvokeAction(CallBack<> action) {
    callback_ = std::move(action);
    needAction_ = true;
}

void TazuUserClient::CallbackPump::Update() {
    if (!needAction_) return;
    needAction_ = false;
    // Flag and slot are cleared before the call, so a callback that queues another action does not
    // have it wiped afterwards.
    CallBack<> callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}
