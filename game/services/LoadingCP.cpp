/*
 * Fills the app buttons once the promotion list is ready and runs the dot animation independently
 * of it. Start fills them at once if the manager is ready and otherwise waits for its OnReady
 * event.
 */
#include "game/services/LoadingCP.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "game/services/LoadingCpManager.h"

namespace {
constexpr int kShown = 3;
}

void LoadingCP::Reflect(eng::FieldTable<LoadingCP>& t) { t.Field("items", &LoadingCP::items).Field("dots", &LoadingCP::dots); }

void LoadingCP::Start() {
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) SetDotAlpha(i, 0);
    LoadingCpManager* manager = LoadingCpManager::Instance();
    if (manager->Ready()) {
        InitItems();
        return;
    }
    readyListener_ = manager->OnReady.Add(this, [this] { InitItems(); });
}

void LoadingCP::OnDestroy() {
    // The id is nonzero only while the panel still waits for the list.
    if (readyListener_) LoadingCpManager::Instance()->OnReady.Remove(readyListener_);
}

void LoadingCP::InitItems() {
    LoadingCpManager* manager = LoadingCpManager::Instance();
    manager->OnReady.Remove(readyListener_);
    readyListener_ = 0;
    // Five apps and two buttons give min(3, 5, 2) = 2 filled buttons.
    const size_t count = std::min({static_cast<size_t>(kShown), manager->list.size(), items.size()});
    for (size_t i = 0; i < count; ++i)
        if (LoadingCpItemView* view = items[i].get()) view->SetData(manager->list[i].get());
}

int LoadingCP::DotCount() const { return std::min(kShown, static_cast<int>(dots.size())); }

void LoadingCP::Update() {
    if (DotCount() == 0) return;
    time += eng::Time::deltaTime();
    // Alpha is 0.5 after a quarter of a second and reaches 1 at kDotSeconds; the cap covers a
    // frame that overshoots.
    SetDotAlpha(dotInx, std::min(1.0f, time * 2));
    if (time < kDotSeconds) return;
    time = 0;
    if (++dotInx < DotCount()) return;
    dotInx = 0;
    for (int i = 0; i < DotCount(); ++i) SetDotAlpha(i, 0);
}

void LoadingCP::SetDotAlpha(int index, float alpha) {
    if (index >= static_cast<int>(dots.size()) || !dots[static_cast<size_t>(index)]) return;
    dots[static_cast<size_t>(index)]->set_color({1, 1, 1, alpha});
}
