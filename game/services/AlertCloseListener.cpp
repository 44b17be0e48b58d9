/*
 * Carries a pressed button's index from OnClosed to a later frame. The constructor makes the pump
 * object, OnClosed moves the callback into it, and its next Update runs the callback and destroys
 * the object, so one listener delivers one press.
 */
#include "game/services/AlertCloseListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

AlertCloseListener::AlertCloseListener(CallBack<int> onClosed) : onClosedCallback_(std::move(onClosed)) {
    eng::GameObject* host = eng::GameObject::Create("AlertCloseListener");
    // The object must outlive a scene change, or an alert still open across it would lose its
    // answer.
    eng::World::Current().DontDestroyOnLoad(host);
    monoObject_.Reset(host->AddComponent<CallbackPump>());
}

void AlertCloseListener::OnClosed(int index) {
    if (CallbackPump* pump = monoObject_.get()) pump->InvokeCallback(std::move(onClosedCallback_), index);
}

void AlertCloseListener::CallbackPump::InvokeCallback(CallBack<int> action, int buttonIndex) {
    callback_ = std::move(action);
    index_ = buttonIndex;
    hasCallback_ = true;
}

void AlertCloseListener::CallbackPump::Update() {
    if (!hasCallback_) return;
    CallBack<int> callback = std::move(callback_);
    hasCallback_ = false;
    callback_ = nullptr;
    eng::Destroy(gameObject());
    if (callback) callback(index_);
}
