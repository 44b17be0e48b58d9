#pragma once

// The store-rating prompts: the in-app review, asked for by policy early in the first launches,
// and the store's review page, opened by the rating buttons at any time.
class GetHighPraise {
public:
    enum class Paltform { ios = 1, android = -2 };

    // The policy over the launch and home-screen arrival counters of the save record.
    static void HighPraise();
    static void OpenAppStore(Paltform platform);
    static void OpenHighPraise();
};
