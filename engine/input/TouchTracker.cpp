/*
 * Queues pointer events and folds them into the touch list when BuildFrame runs. A touch starts as
 * Began, is Stationary or Moved while held, and stays listed as Ended or Canceled until the next
 * BuildFrame drops it. An event that would hide a start or an end from this frame's readers goes
 * back into the queue. The primary flags are derived last, from finger 0.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace eng {

namespace {
bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

TouchTracker::TouchTracker() {
    // Ten fingers and a mouse, and a few frames of events, without growing during play.
    touches_.reserve(11);
    queue_.reserve(64);
    pass_.reserve(64);
    deferredFingers_.reserve(11);
}

void TouchTracker::Queue(Kind kind, int finger, const Vector2& position) { queue_.push_back({kind, finger, position}); }

void TouchTracker::Down(int finger, const Vector2& position) { Queue(Kind::Down, finger, position); }
void TouchTracker::Move(int finger, const Vector2& position) { Queue(Kind::Move, finger, position); }
void TouchTracker::Up(int finger) { Queue(Kind::Up, finger); }
void TouchTracker::Cancel(int finger) { Queue(Kind::Cancel, finger); }

void TouchTracker::CancelAll() {
    for (const Touch& t : touches_) Cancel(t.fingerId);
}

void TouchTracker::BuildFrame() {
    DropFinished();
    // pass_ was left empty, so after the swap queue_ can collect deferred events while pass_ is
    // walked, and both buffers keep their capacity.
    pass_.swap(queue_);
    deferredFingers_.clear();
    for (const Event& e : pass_) {
        // Once one event of a finger waits, the later ones wait behind it to keep their order.
        const bool waiting =
            std::find(deferredFingers_.begin(), deferredFingers_.end(), e.finger) != deferredFingers_.end();
        // Down, Up, Down of one finger in a single frame spread over three: Began now with two
        // events waiting, Ended next while the second Down waits again, then a new Began.
        if (waiting || !Apply(e)) {
            queue_.push_back(e);
            if (!waiting) deferredFingers_.push_back(e.finger);
        }
    }
    pass_.clear();
    // The summed movement decides: going from 10 to 15 and back to 10 adds 5 and -5, so the touch
    // stays Stationary.
    for (Touch& t : touches_)
        if (t.phase == TouchPhase::Stationary && t.deltaPosition != Vector2(0, 0)) t.phase = TouchPhase::Moved;
    UpdatePrimary();
}

void TouchTracker::DropFinished() {
    std::erase_if(touches_, Finished);
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
}

bool TouchTracker::Apply(const Event& e) {
    Touch* t = FindMutable(e.finger);
    const bool edgeThisFrame = t && (t->phase == TouchPhase::Began || Finished(*t));
    switch (e.kind) {
        case Kind::Down:
            if (!t) {
                touches_.push_back(Touch{e.finger, TouchPhase::Began, e.position, {0, 0}, e.position});
                return true;
            }
            if (edgeThisFrame) return false;
            // A second down for a held finger (a missed up) just moves it.
            [[fallthrough]];
        case Kind::Move:
            if (!t) {
                if (e.finger == Input::kPrimaryFinger) {
                    pointerPosition_ = e.position;
                    pointerPresent_ = true;
                }
                // Counts as handled even for other fingers, whose moves mean nothing while they
                // are up.
                return true;
            }
            if (Finished(*t)) return false;
            // A touch that began this frame follows the move but keeps a zero delta; pressPosition
            // stays where the finger landed.
            if (t->phase != TouchPhase::Began) t->deltaPosition += e.position - t->position;
            t->position = e.position;
            return true;
        case Kind::Up:
        case Kind::Cancel:
            // A release with no touch is used up here; returning false would requeue it every
            // frame.
            if (!t) return true;
            if (edgeThisFrame) return false;
            t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
    return true;
}

void TouchTracker::UpdatePrimary() {
    const Touch* p = Find(Input::kPrimaryFinger);
    primaryDown_ = p && p->phase == TouchPhase::Began;
    // Began counts as held, so down and held are both true on the first frame, while held and up
    // never coincide.
    primaryHeld_ = p && !Finished(*p);
    primaryUp_ = p && Finished(*p);
    primaryCanceled_ = p && p->phase == TouchPhase::Canceled;
    if (p) {
        pointerPosition_ = p->position;
        pointerPresent_ = true;
    }
}

const Touch* TouchTracker::Find(int finger) const {
    for (const Touch& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

Touch* TouchTracker::FindMutable(int finger) { return const_cast<Touch*>(Find(finger)); }

bool TouchTracker::IsHeld(int finger) const {
    const Touch* t = Find(finger);
    return t && !Finished(*t);
}

}  // namespace eng
