/*
 * Getters and setters work on one DeviceState owned by the running world's platform module, so a
 * value that was set shows up in the next read. Getters go through State, which has a constant
 * fallback when there is no module; setters go through Writable, which then gives null, and the
 * change is dropped.
 */
#include "engine/platform/Device.h"

#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"

namespace eng {

namespace {

PlatformModule* Platform() {
    return World::HasCurrent() ? World::Current().GetModule<PlatformModule>() : nullptr;
}

DeviceState* Writable(const char* what) {
    PlatformModule* platform = PlatformModule::Find(what);
    return platform ? &platform->device() : nullptr;
}

}  // namespace

const DeviceState& Device::State() {
    if (PlatformModule* platform = Platform()) return platform->device();
    // Built once, at the first read without a module; later changes to the environment are not
    // seen.
    static const DeviceState fallback = [] {
        DeviceState s;
        s.language = LanguageFromEnvironment();
        return s;
    }();
    return fallback;
}

SystemLanguage Device::systemLanguage() { return State().language; }
int Device::screenWidth() { return State().screenWidth; }
int Device::screenHeight() { return State().screenHeight; }
ScreenOrientation Device::orientation() { return State().orientation; }

PixelRect Device::safeArea() {
    const DeviceState& s = State();
    // The whole-screen default is worked out at each read, so it follows a later SetScreenSize.
    return s.safeArea.value_or(PixelRect{0, 0, s.screenWidth, s.screenHeight});
}

void Device::SetLanguage(SystemLanguage language) {
    if (DeviceState* s = Writable("Device::SetLanguage")) s->language = language;
}

void Device::SetScreenSize(int width, int height) {
    if (DeviceState* s = Writable("Device::SetScreenSize")) {
        s->screenWidth = width;
        s->screenHeight = height;
    }
}

void Device::SetSafeArea(std::optional<PixelRect> area) {
    if (DeviceState* s = Writable("Device::SetSafeArea")) s->safeArea = area;
}

void Device::SetOrientation(ScreenOrientation orientation) {
    if (DeviceState* s = Writable("Device::SetOrientation")) s->orientation = orientation;
}

std::optional<PixelRect> Device::ParseRect(std::string_view text) {
    PixelRect r;
    int used = 0;
    const std::string copy(text);
    // %n does not add to the count of 4. It stores the length matched, so "0,0,10,20px" stops at 9
    // of 11 characters and is refused.
    if (std::sscanf(copy.c_str(), "%d,%d,%d,%d%n", &r.x, &r.y, &r.width, &r.height, &used) != 4 ||
        used != static_cast<int>(copy.size()) || r.width < 0 || r.height < 0)
        return std::nullopt;
    return r;
}

}  // namespace eng
