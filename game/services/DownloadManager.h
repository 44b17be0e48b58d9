#pragma once
#include <deque>
#include <vector>

#include "engine/core/Event.h"
#include "game/services/LoadableItem.h"

namespace MozuFMK {

// Runs at most MAX_THREADS downloads at once; the rest wait in order.
class DownloadManager {
public:
    static constexpr int MAX_THREADS = 3;

    // The running world's queue (see PromoCacheHost).
    static DownloadManager& Instance();

    void Add(LoadableItem* item);
    int loadingCount() const { return static_cast<int>(loading.size()); }
    int queuedCount() const { return static_cast<int>(queue.size()); }

private:
    struct Running {
        LoadableItem* item;
        eng::ListenerId listener;
    };
    void Start(LoadableItem* item);
    void OnItemLoaded(LoadableItem* item);

    std::vector<Running> loading;
    std::deque<LoadableItem*> queue;
};

}  // namespace MozuFMK
