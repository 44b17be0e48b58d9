#pragma once
#include <memory>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/CallBack.h"

// Hears which button closed one native alert. The native side may call OnClosed from any
// thread at any moment; the callback runs on the main thread, in the next frame of the
// listener's own pump. Each alert has its own listener, so a press on one of two open alerts
// runs that alert's callback.
class AlertCloseListener {
public:
    // The pump: a persistent object named "AlertCloseListener" that runs the callback it is
    // handed on its next frame, and then goes.
    class CallbackPump : public eng::MonoBehaviour {
    public:
        void InvokeCallback(CallBack<int> action, int buttonIndex);
        void Update() override;
        static void Reflect(eng::FieldTable<CallbackPump>&) {}

    private:
        CallBack<int> callback_;
        int index_ = 0;
        bool hasCallback_ = false;
    };

    explicit AlertCloseListener(CallBack<int> onClosed);

    // Called by the native side; index is the pressed button's, in the order the alert was given.
    void OnClosed(int index);

private:
    CallBack<int> onClosedCallback_;
    eng::Ref<CallbackPump> monoObject_;
};
