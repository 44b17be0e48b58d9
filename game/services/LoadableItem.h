#pragma once
#include "engine/core/Event.h"

namespace MozuFMK {

// Something the download queue fetches. OnLoaded is raised when its download ends, whether it
// worked or not, so that the queue's place is always given back.
class LoadableItem {
public:
    virtual ~LoadableItem() = default;
    eng::Event<LoadableItem*> OnLoaded;
    virtual void DoLoad() = 0;
};

}  // namespace MozuFMK
