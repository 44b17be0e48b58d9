#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/services/ITazuUserClient.h"

// The desktop's stand-in for the user-centre and native analytics plug-ins. Its pages are only
// logged; its native parents' check answers as scripted (passed by default) from the plug-ins'
// thread, and the stored callback then runs on the main thread in the pump's next frame.
class TazuUserClient : public ITazuUserClient {
public:
    // The persistent object "tazuuserdelegate" that runs a native callback on its next frame.
    class CallbackPump : public eng::MonoBehaviour {
    public:
        void InvokeAction(CallBack<> action);
        void Update() override;
        static void Reflect(eng::FieldTable<CallbackPump>&) {}

    private:
        CallBack<> callback_;
        bool needAction_ = false;
    };

    static constexpr const char* kPumpName = "tazuuserdelegate";
    // Whether the stand-in's native parents' check is passed; tests script it.
    static inline bool parentCheckPasses = true;

    TazuUserClient();

    void ShowUC() override;
    void ShowPrivacy() override;
    void ShowProtocol() override;
    void ShowParentVerify(CallBack<> callback) override;
    bool IsLogined(bool needLogin) override { return needLogin; }
    void ShowFirstParentSetting() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& property, const std::string& value) override;

    // Called by the native side when a parents' check has been passed.
    void onParentVerified();

private:
    // The pump of the running world, made again when a new world has none.
    CallbackPump* Pump();

    eng::Ref<CallbackPump> delegateObj_;
    CallBack<> parentVerifyRequestCallback_;
};
