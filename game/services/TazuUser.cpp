/*
 * A static front that forwards user-centre and analytics calls to the one client it owns. DoInit
 * creates that client; until then, calls that need it log a warning through Client and do nothing
 * further. The typed LogEvent overloads turn their value into text and end in the string overload,
 * so the client sees only strings.
 */
#include "game/services/TazuUser.h"

#include "engine/core/Debug.h"
#include "game/services/TazuUserClient.h"

void TazuUser::DoInit() {
    // A repeated call keeps the existing client, together with any callback it holds.
    if (client_) return;
    client_ = std::make_unique<TazuUserClient>();
}

ITazuUserClient* TazuUser::Client() {
    if (!client_) eng::Debug::LogWarning("TazuUser: the user centre is not started yet");
    return client_.get();
}

void TazuUser::ShowUC() {
    if (ITazuUserClient* c = Client()) c->ShowUC();
}

void TazuUser::ShowPrivacy() {
    if (ITazuUserClient* c = Client()) c->ShowPrivacy();
}

void TazuUser::ShowProtocol() {
    if (ITazuUserClient* c = Client()) c->ShowProtocol();
}

void TazuUser::ShowParentVerify(CallBack<> callback) {
    if (ITazuUserClient* c = Client()) c->ShowParentVerify(std::move(callback));
}

bool TazuUser::IsLogined(bool needLogin) {
    ITazuUserClient* c = Client();
    // Without a client the answer is needLogin itself, which is also what TazuUserClient returns.
    return c ? c->IsLogined(needLogin) : needLogin;
}

void TazuUser::ShowFirstParentSetting() {
    if (ITazuUserClient* c = Client()) c->ShowFirstParentSetting();
}

void TazuUser::ShowPrivacyAtFirst(const CallBack<>& callback) {
    if (callback) callback();
}

void TazuUser::LogEvent(const std::string& name) {
    if (ITazuUserClient* c = Client()) c->LogEvent(name);
}

void TazuUser::LogEvent(const std::string& name, const std::string& property, const std::string& value) {
    if (ITazuUserClient* c = Client()) c->LogEvent(name, property, value);
}

void TazuUser::LogEvent(const std::string& name, const std::string& property, const char* value) {
    // The explicit std::string selects the string overload; passing the pointer on would call this
    // one again without end.
    LogEvent(name, property, std::string(value));
}

void TazuUser::LogEvent(const std::string& name, const std::string& property, int value) {
    LogEvent(name, property, std::to_string(value));
}

void TazuUser::LogEvent(const std::string& name, const std::string& property, float value) {
    // std::to_string writes six decimals, so 0.5 is logged as "0.500000".
    LogEvent(name, property, std::to_string(value));
}

void TazuUser::LogEvent(const std::string& name, const std::string& property, double value) {
    LogEvent(name, property, std::to_string(value));
}

void TazuUser::LogEvent(const std::string& name, const std::string& property, bool value) {
    LogEvent(name, property, std::string(value ? "true" : "false"));
}
