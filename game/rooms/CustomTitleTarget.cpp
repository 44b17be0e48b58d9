/*
 * Listens to the MyTitle on its own object and passes on, through isTitleIn, the arrivals and
 * departures of items whose CustomTitle matches. Both events run through Report and differ only in
 * the flag.
 */
#include "game/rooms/CustomTitleTarget.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyTitle.h"
#include "game/rooms/CustomTitle.h"

void CustomTitleTarget::Start() {
    MyTitle* receptor = GetComponent<MyTitle>();
    // Without a receptor nothing is subscribed, so isTitleIn stays silent.
    if (!receptor) {
        eng::Debug::LogError("CustomTitleTarget " + gameObject()->name() + ": no receptor beside it to listen to");
        return;
    }
    receptor->onChildAdded.Add(this, [this](Goods* item) { Report(item, true); });
    receptor->onChildRemoved.Add(this, [this](Goods* item) { Report(item, false); });
}

void CustomTitleTarget::Report(Goods* item, bool in) {
    const CustomTitle* tag = item ? item->GetComponent<CustomTitle>() : nullptr;
    // The match is exact, including case; an untagged item or another title is dropped without a
    // log line.
    if (!tag || tag->thisTitle != thisTitle) return;
    eng::Debug::Log(gameObject()->name() + (in ? ": in " : ": out ") + thisTitle);
    isTitleIn.Invoke(in);
}

void CustomTitleTarget::Reflect(eng::FieldTable<CustomTitleTarget>& t) {
    t.Field("thisTitle", &CustomTitleTarget::thisTitle);
}
