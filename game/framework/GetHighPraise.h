#pragma once

// The store-rating prompt over the launch and room counters of the save record.
class GetHighPraise {
public:
    static void HighPraise();
    static void OpenHighPraise();
    // The desktop has no in-app review: the request is only logged.
    static void RequestReview();
};
