#pragma once
#include <vector>

#include "engine/input/Input.h"

namespace eng {

// Turns pointer events (real or injected) into one touch list per frame. Events queue up between
// frames; BuildFrame applies them in order. A finger shows each edge for at least one frame: a
// down and an up that arrive in the same frame give Began now and Ended on the next frame.
class TouchTracker {
public:
    TouchTracker();

    void Down(int finger, const Vector2& position);
    // Moves a held finger; for the primary finger with nothing held, moves the hover position.
    void Move(int finger, const Vector2& position);
    void Up(int finger);
    void Cancel(int finger);
    // Cancels every held finger (the window lost focus).
    void CancelAll();

    // Ends the previous frame's list and applies the queued events.
    void BuildFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* Find(int finger) const;
    bool IsHeld(int finger) const;

    bool primaryDown() const { return primaryDown_; }
    bool primaryHeld() const { return primaryHeld_; }
    bool primaryUp() const { return primaryUp_; }
    bool primaryCanceled() const { return primaryCanceled_; }
    const Vector2& pointerPosition() const { return pointerPosition_; }
    bool pointerPresent() const { return pointerPresent_; }

private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Event {
        Kind kind;
        int finger;
        Vector2 position;
    };

    void Queue(Kind kind, int finger, const Vector2& position = {0, 0});
    void DropFinished();
    // False when the event has to wait for the next frame.
    bool Apply(const Event& e);
    Touch* FindMutable(int finger);
    void UpdatePrimary();

    std::vector<Touch> touches_;
    std::vector<Event> queue_, pass_;
    std::vector<int> deferredFingers_;
    Vector2 pointerPosition_{0, 0};
    bool pointerPresent_ = false;
    bool primaryDown_ = false, primaryHeld_ = false, primaryUp_ = false, primaryCanceled_ = false;
};

}  // namespace eng
