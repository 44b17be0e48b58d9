/*
 * Starts downloads while places are free and gives each freed place to the longest waiting item.
 * Items are held by plain pointer, so each must outlive its time here.
 */
#include "game/services/DownloadManager.h"

#include <algorithm>

#include "game/services/PromoCacheHost.h"

namespace MozuFMK {

DownloadManager& DownloadManager::Instance() { return PromoCacheHost::Instance()->downloads; }

void DownloadManager::Add(LoadableItem* item) {
    if (static_cast<int>(loading.size()) >= MAX_THREADS) {
        queue.push_back(item);
        return;
    }
    Start(item);
}

void DownloadManager::Start(LoadableItem* item) {
    const eng::ListenerId listener = item->OnLoaded.Add([this](LoadableItem* done) { OnItemLoaded(done); });
    loading.push_back({item, listener});
    // Comes last, because an item that finishes inside DoLoad must already have its listener and
    // its entry in loading.
    item->DoLoad();
}

void DownloadManager::OnItemLoaded(LoadableItem* item) {
    const auto it = std::find_if(loading.begin(), loading.end(), [item](const Running& r) { return r.item == item; });
    if (it == loading.end()) return;
    item->OnLoaded.Remove(it->listener);
    loading.erase(it);
    if (queue.empty()) return;
    LoadableItem* next = queue.front();
    queue.pop_front();
    Start(next);
}

}  // namespace MozuFMK
