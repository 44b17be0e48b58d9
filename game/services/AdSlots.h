#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "game/services/StandInInterstitial.h"

// The full-screen ads an ad singleton keeps: one slot a request, empty while its ad loads. The
// network's answers only change the slots, on the main thread; a slot is found again by its request.
class AdSlots {
public:
    // A new empty slot; its number names it to Fill.
    int Add() {
        slots_.push_back({++lastRequest_, nullptr});
        return lastRequest_;
    }
    // The request's ad arrived (or, with a null ad, failed: the slot goes). False when the slot is gone.
    bool Fill(int request, std::shared_ptr<StandInInterstitial> ad) {
        auto slot = std::find_if(slots_.begin(), slots_.end(), [request](const Slot& s) { return s.request == request; });
        if (slot == slots_.end()) return false;
        if (ad) slot->ad = std::move(ad);
        else slots_.erase(slot);
        return true;
    }
    // Takes the ad out of its slot and destroys it.
    void Remove(const StandInInterstitial* ad) {
        auto slot = std::find_if(slots_.begin(), slots_.end(), [ad](const Slot& s) { return s.ad.get() == ad; });
        if (slot == slots_.end()) return;
        std::shared_ptr<StandInInterstitial> removed = std::move(slot->ad);
        slots_.erase(slot);
        removed->Destroy();
    }
    // The first ad in list order that can be shown, or null.
    StandInInterstitial* FirstShowable() const {
        for (const Slot& slot : slots_)
            if (slot.ad && slot.ad->CanShowAd()) return slot.ad.get();
        return nullptr;
    }
    void Clear() {
        for (Slot& slot : slots_)
            if (slot.ad) slot.ad->Destroy();
        slots_.clear();
    }
    bool empty() const { return slots_.empty(); }
    size_t size() const { return slots_.size(); }

private:
    struct Slot {
        int request = 0;
        std::shared_ptr<StandInInterstitial> ad;
    };
    std::vector<Slot> slots_;
    int lastRequest_ = 0;
};
