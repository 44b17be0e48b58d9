/*
 * Forwards each static preference call to the store that the platform module holds. Nothing is
 * cached here: every call looks the store up again, so values and pending changes live in the
 * store alone.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/PlatformModule.h"
#include "engine/platform/PreferenceStore.h"

namespace eng {

namespace {

// Returns null when no module is found, so each caller has to test the result before using it.
PreferenceStore* Store() {
    PlatformModule* platform = PlatformModule::Find("Preferences");
    return platform ? &platform->preferences() : nullptr;
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    PreferenceStore* s = Store();
    // The fallback is copied into an owned string, because the view may refer to text that does
    // not outlive the call.
    return s ? s->GetString(key, defaultValue) : std::string(defaultValue);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    PreferenceStore* s = Store();
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    PreferenceStore* s = Store();
    return s ? s->GetFloat(key, defaultValue) : defaultValue;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (PreferenceStore* s = Store()) s->SetString(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    if (PreferenceStore* s = Store()) s->SetInt(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (PreferenceStore* s = Store()) s->SetFloat(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    PreferenceStore* s = Store();
    return s && s->HasKey(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (PreferenceStore* s = Store()) s->DeleteKey(key);
}

void Preferences::DeleteAll() {
    if (PreferenceStore* s = Store()) s->DeleteAll();
}

void Preferences::Save() {
    // This only files a request; returning from here does not mean that the values are on disk.
    if (PreferenceStore* s = Store()) s->RequestSave();
}

}  // namespace eng
