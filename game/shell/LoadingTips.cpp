/*
 * Each call flips show, so the panel and a tip alternate. A new tip is drawn on every call, but it
 * stays hidden while the panel is up.
 */
#include "game/shell/LoadingTips.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

void LoadingTips::Reflect(eng::FieldTable<LoadingTips>& t) {
    t.Field("target", &LoadingTips::target).Field("index", &LoadingTips::index).Field("tuijian", &LoadingTips::tuijian);
}

void LoadingTips::ShowNextPanel() {
    show = !show;
    if (tuijian) tuijian->SetActive(show);
    if (last) last->SetActive(false);
    const int count = target ? static_cast<int>(target->transform()->children().size()) : 0;
    // Scene data may give fewer tips than four: draw among those there are, none without any.
    if (count == 0) {
        last.Reset();
        return;
    }
    index = DrawTipIndex(count);
    last.Reset(target->transform()->children()[static_cast<size_t>(index)]->gameObject());
    last->SetActive(!show);
}

int LoadingTips::DrawTipIndex(int childCount) const {
    // With a single tip the loop below could never draw a different index and would not end.
    if (childCount == 1) return 0;
    // After tip 2 of four, a draw of 2 is repeated until 0, 1 or 3 comes up.
    int drawn = index;
    while (drawn == index) drawn = eng::Random::Range(0, childCount);
    return drawn;
}
