#pragma once
// Placeholder until the tween runtime lands.
namespace eng {
class TweenManager {
public:
    void Update() {}
};
}  // namespace eng
