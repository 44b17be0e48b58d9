/*
 * Sends each click to GetHighPraise::OpenAppStore with the android platform value, through one
 * listener added in Start.
 */
#include "game/services/HaoPingBtn.h"

#include "engine/core/FieldTable.h"
#include "game/framework/GetHighPraise.h"

void HaoPingBtn::Reflect(eng::FieldTable<HaoPingBtn>& t) { t.Inherit<MyCollButton>(); }

void HaoPingBtn::Start() {
    OnPressClick.Add(this, [] { GetHighPraise::OpenAppStore(GetHighPraise::Paltform::android); });
}
