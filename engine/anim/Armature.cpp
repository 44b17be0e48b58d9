/*
 * Turns the playing animation states into a drawn pose: the states' weighted keys move the bones,
 * and the bones move one child sprite object per slot. Setting the data rebuilds bones_ and
 * slots_, which match the data's lists index by index. StartState files each new state into
 * states_ by layer, highest first. AdvanceTime then moves the states on, drops those that have
 * faded out, poses the skeleton and sends the collected events. Bones have to be posed before
 * slots, and parents before children.
 */
#include "engine/anim/Armature.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

constexpr const char* kDisplayRoot = "ArmatureDisplay";

bool Fades(const AnimationState& s, int layer, const std::string& group, AnimationFadeOutMode mode) {
    switch (mode) {
        case AnimationFadeOutMode::None: return false;
        case AnimationFadeOutMode::SameLayer: return s.layer() == layer;
        case AnimationFadeOutMode::SameGroup: return s.group() == group;
        case AnimationFadeOutMode::SameLayerAndGroup: return s.layer() == layer && s.group() == group;
        case AnimationFadeOutMode::All: return true;
    }
    // Reached only with a value outside the enum, which then acts like All.
    return true;
}

}  // namespace

Armature::Armature() = default;
Armature::~Armature() = default;

void Armature::Reflect(FieldTable<Armature>& t) {
    t.Property<std::string>("armatureName", [](const Armature& a) { return a.armatureName(); },
                            [](Armature& a, const std::string& v) { a.set_armatureName(v); });
    t.Field("animationName", &Armature::animationName).Field("playTimes", &Armature::playTimes);
    t.Property<float>("timeScale", [](const Armature& a) { return a.timeScale(); },
                      [](Armature& a, const float& v) { a.set_timeScale(v); });
    t.Property<bool>("flipX", [](const Armature& a) { return a.flipX(); },
                     [](Armature& a, const bool& v) { a.set_flipX(v); });
}

// ---- set-up ----

void Armature::set_armatureName(const std::string& path) {
    armatureName_ = path;
    std::shared_ptr<ArmatureData> data = path.empty() ? nullptr : Resources::LoadShared<ArmatureData>(path);
    if (!data && !path.empty())
        Debug::LogWarning("Armature on " + gameObject()->name() + ": no armature \"" + path + "\"; it shows nothing");
    set_armatureData(std::move(data));
}

void Armature::set_armatureData(std::shared_ptr<const ArmatureData> data) {
    // The states go first because they hold raw pointers into the old data; pointers handed out by
    // Play or GetState end here too. Events already being dispatched are then dropped, as IsLive
    // no longer finds their states.
    states_.clear();
    pending_.clear();
    pendingIds_.clear();
    data_ = std::move(data);
    BuildSkeleton();
    displayBuilt_ = false;
    if (awoken()) BuildDisplay();
    UpdatePose();
}

void Armature::BuildSkeleton() {
    bones_.clear();
    slots_.clear();
    if (!data_) return;
    // Sized once before an address is taken: parent_ and bone_ point into this vector, so a later
    // reallocation would leave them dangling.
    bones_.resize(data_->bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& d = data_->bones[i];
        bones_[i].name_ = &d.name;
        bones_[i].parent_ = d.parent >= 0 ? &bones_[static_cast<size_t>(d.parent)] : nullptr;
        bones_[i].armature_ = transform();
    }
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data_ = &data_->slots[i];
        slots_[i].bone_ = &bones_[static_cast<size_t>(data_->slots[i].bone)];
        slots_[i].displayIndex_ = data_->slots[i].displayIndex;
        slots_[i].color_ = data_->slots[i].color;
    }
}

void Armature::BuildDisplay() {
    if (Transform* old = transform()->Find(kDisplayRoot)) DestroyImmediate(old->gameObject());
    displayBuilt_ = true;
    if (!data_) return;
    if (!GetComponent<SortingGroup>()) gameObject()->AddComponent<SortingGroup>();
    GameObject* root = GameObject::Create(kDisplayRoot, transform());
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        GameObject* go = GameObject::Create(slot.name(), root->transform());
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sortingOrder = static_cast<int>(i);
        r->color = slot.color_;
        slot.renderer_.Reset(r);
        const int index = slot.displayIndex_;
        // The reader yields no index below -1, so -2 makes the stored index differ from the one
        // being set, even for a slot that starts with -1.
        slot.displayIndex_ = -2;
        slot.set_displayIndex(index);
        // PoseSlot writes the transform only when a value differs from these, so they start as the
        // identity transform of the new child object.
        slot.shownPosition_ = {0, 0};
        slot.shownRotation_ = 0;
        slot.shownScale_ = {1, 1};
    }
}

void Armature::Awake() {
    if (!displayBuilt_) BuildDisplay();
    UpdatePose();
}

void Armature::Start() {
    if (!animationName.empty() && states_.empty()) Play(animationName, playTimes);
}

void Armature::Update() { AdvanceTime(Time::deltaTime()); }

void Armature::set_flipX(bool on) {
    flipX_ = on;
    UpdatePose();
}

// ---- playing ----

AnimationState* Armature::Play(const std::string& name, int times) {
    return StartState(name, 0, times, 0, "", 0, AnimationFadeOutMode::All);
}

// The tests leave just a state paused by Stop, which goes on from its play head. A last state that
// is running, completed, fading or already removed leads to the default animation from its
// beginning instead.
AnimationState* Armature::Play() {
    if (!data_) return nullptr;
    AnimationState* last = lastAnimationState();
    if (last && !last->isPlaying() && !last->isCompleted() && !last->isFadingOut()) {
        last->Play();
        return last;
    }
    return Play(data_->defaultAnimation);
}

AnimationState* Armature::FadeIn(const std::string& name, float fadeInTime, int times, int layer,
                                 const std::string& group, AnimationFadeOutMode mode) {
    return StartState(name, 0, times, layer, group, fadeInTime, mode);
}

AnimationState* Armature::GotoAndPlayByProgress(const std::string& name, float progress, int times) {
    return StartState(name, progress, times, 0, "", 0, AnimationFadeOutMode::All);
}

AnimationState* Armature::GotoAndStopByProgress(const std::string& name, float progress) {
    AnimationState* s = StartState(name, progress, -1, 0, "", 0, AnimationFadeOutMode::All);
    // StartState has already posed the skeleton at the requested progress, so that pose shows
    // although the play head stays put.
    if (s) s->Stop();
    return s;
}

AnimationState* Armature::StartState(const std::string& name, float progress, int times, int layer,
                                     const std::string& group, float fadeInTime, AnimationFadeOutMode mode) {
    const AnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
    // An unknown name returns before FadeOutOthers runs, so what is playing carries on
    // undisturbed.
    if (!anim) {
        Debug::LogWarning("Armature on " + gameObject()->name() + ": no animation \"" + name + "\" in \"" +
                          (data_ ? data_->name : armatureName_) + "\"");
        return nullptr;
    }
    // Done before the new state joins the list, or it could fade itself out. Old states fade out
    // over the same time as the new one fades in.
    FadeOutOthers(layer, group, mode, fadeInTime);
    auto state = std::make_unique<AnimationState>(*data_, *anim, nextStateId_++);
    // Progress becomes seconds: 0.25 of a 2 second animation starts at 0.5, and a progress of 1.5
    // is clamped to the end.
    state->Begin(std::clamp(progress, 0.0f, 1.0f) * anim->duration, times, layer, group, fadeInTime);
    AnimationState* raw = state.get();
    // After the states of higher or equal layers, so equal layers keep their start order.
    auto at = std::find_if(states_.begin(), states_.end(), [layer](const auto& s) { return s->layer() < layer; });
    // With layers 2, 1, 1, 0, a new layer 1 state lands just before the 0.
    states_.insert(at, std::move(state));
    lastAnimationName_ = name;
    // An id rather than a pointer, so lastAnimationState returns null once the state is gone
    // instead of a stale address.
    lastStateId_ = raw->id();
    UpdatePose();
    return raw;
}

void Armature::FadeOutOthers(int layer, const std::string& group, AnimationFadeOutMode mode, float fadeOutTime) {
    for (auto& s : states_)
        if (Fades(*s, layer, group, mode)) s->FadeOut(fadeOutTime);
    RemoveFinishedStates();
}

void Armature::RemoveFinishedStates() {
    // Both tests are needed: a state may also have no weight while it fades in, and has to stay.
    std::erase_if(states_, [](const auto& s) { return s->isFadingOut() && s->weight() <= 0; });
}

void Armature::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) s->Stop();
}

void Armature::Stop() {
    // Paused states stay in states_ and go on shaping the pose.
    for (auto& s : states_) s->Stop();
}

bool Armature::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->isPlaying(); });
}

bool Armature::isCompleted() const {
    const AnimationState* last = lastAnimationState();
    return last && last->isCompleted();
}

AnimationState* Armature::lastAnimationState() const {
    for (const auto& s : states_)
        if (s->id() == lastStateId_) return s.get();
    return nullptr;
}

AnimationState* Armature::GetState(const std::string& name) const {
    // The newest state of that name that is not on its way out.
    for (auto it = states_.rbegin(); it != states_.rend(); ++it)
        if ((*it)->name() == name && !(*it)->isFadingOut()) return it->get();
    return nullptr;
}

std::vector<std::string> Armature::animationNames() const {
    std::vector<std::string> out;
    if (data_)
        for (const auto& a : data_->animations) out.push_back(a.name);
    return out;
}

bool Armature::HasAnimation(const std::string& name) const { return data_ && data_->FindAnimation(name); }

float Armature::GetAnimationDuration(const std::string& name) const {
    const AnimationData* a = data_ ? data_->FindAnimation(name) : nullptr;
    return a ? a->duration : -1;
}

Bone* Armature::GetBone(const std::string& name) {
    for (Bone& b : bones_)
        if (b.name() == name) return &b;
    return nullptr;
}

Slot* Armature::GetSlot(const std::string& name) {
    for (Slot& s : slots_)
        if (s.name() == name) return &s;
    return nullptr;
}

ListenerId Armature::AddEventListener(std::string type, std::function<void(const AnimationEvent&)> listener,
                                     const Object* owner) {
    return onEvent.Add(owner, [type = std::move(type), listener = std::move(listener)](const AnimationEvent& e) {
        if (e.type == type) listener(e);
    });
}

// ---- the frame ----

void Armature::AdvanceTime(float dt) {
    if (!data_) return;
    const float scaled = dt * timeScale_;
    // Fades follow the size of the time scale, not its sign: with dt 0.1 and a scale of -2, the
    // play head moves by -0.2 and the fade by 0.2. A scale of 0 freezes both.
    const float fadeDt = dt * std::abs(timeScale_);
    bool finished = false;
    for (auto& s : states_) {
        const uint64_t id = s->id();
        const size_t before = pending_.size();
        finished |= !s->Advance(scaled * s->timeScale, fadeDt, pending_);
        // Gives each event just added the id of its state, keeping both lists the same length; two
        // new events append the id twice.
        pendingIds_.resize(pendingIds_.size() + (pending_.size() - before), id);
    }
    if (finished) RemoveFinishedStates();
    UpdatePose();
    // Comes last, so listeners see this frame's pose and can start or replace animations without
    // disturbing the loop over states_.
    DispatchEvents();
}

bool Armature::IsLive(const AnimationState* state, uint64_t id) const {
    // The pointer is only compared until a living state matches it. The id is needed as well
    // because a new state can get the address of a freed one.
    for (const auto& s : states_)
        if (s.get() == state && s->id() == id) return !s->isFadingOut();
    return false;
}

void Armature::DispatchEvents() {
    if (pending_.empty()) return;
    dispatching_.swap(pending_);
    dispatchingIds_.swap(pendingIds_);
    Ref<Armature> self(this);
    for (size_t i = 0; i < dispatching_.size(); ++i) {
        // A listener may have replaced or faded out the animation, or destroyed us.
        if (!self) return;
        if (IsLive(dispatching_[i].state, dispatchingIds_[i])) onEvent.Invoke(dispatching_[i]);
    }
    dispatching_.clear();
    dispatchingIds_.clear();
}

void Armature::UpdatePose() {
    // Posing a child reads its parent's global_, which works because the reader accepts only
    // parents listed before their children. Without data both lists are empty, so data_ is not
    // touched.
    for (size_t i = 0; i < bones_.size(); ++i) PoseBone(i);
    for (size_t i = 0; i < slots_.size(); ++i) PoseSlot(i);
}

// Layers from the highest: each takes what weight the layers above left, and its animations share
// that by their own weights.
void Armature::PoseBone(size_t i) {
    const BoneData& rest = data_->bones[i];
    Vector2 move{0, 0}, scale{0, 0};
    float turn = 0;
    float left = 1, layerWeight = 0;
    int layer = std::numeric_limits<int>::max();
    for (auto& s : states_) {
        if (s->layer() != layer) {
            // The first state finds layerWeight 0, so left stays 1. If a layer has used 0.75, the
            // next gets 0.25 of the influence; a layer at 1 or more ends the loop.
            left *= 1 - std::min(1.0f, layerWeight);
            layerWeight = 0;
            layer = s->layer();
            if (left <= 0) break;
        }
        const int tl = s->data().boneTimelineOf[i];
        // Skipped states add nothing to layerWeight, so a layer that does not animate this bone
        // lets the layers below it through in full.
        if (tl < 0 || s->weight() <= 0 || !s->AffectsBone(static_cast<int>(i))) continue;
        const BoneTimeline& timeline = s->data().boneTimelines[static_cast<size_t>(tl)];
        // Weights of one layer are added, not normalised: 0.25 and 0.75 in a cross-fade make one
        // full offset, and a smaller sum leaves room for lower layers or the rest pose.
        const float w = s->weight() * left;
        layerWeight += s->weight();
        move += s->Translate(timeline, static_cast<size_t>(tl)) * w;
        turn += s->Rotate(timeline, static_cast<size_t>(tl)) * w;
        // Scale is mixed as a distance from 1, so no weight means no change: a key of 2 at weight
        // 0.5 adds 0.5, and the rest scale is multiplied by 1.5.
        scale += (s->Scale(timeline, static_cast<size_t>(tl)) - Vector2(1, 1)) * w;
    }
    Bone& bone = bones_[i];
    bone.localPosition = rest.position + move;
    bone.localRotation = rest.rotation + turn;
    bone.localScale = rest.scale * (Vector2(1, 1) + scale);
    const BoneMatrix local = BoneMatrix::Compose(bone.localPosition, bone.localRotation, bone.localScale);
    // Mirrors x for bones without a parent only; the others inherit it through their parent's
    // matrix.
    const BoneMatrix root{flipX_ ? -1.0f : 1.0f, 0, 0, 1, 0, 0};
    bone.global_ = (bone.parent_ ? bone.parent_->global_ : root) * local;
}

// An index cannot be mixed, so the display comes from the heaviest state, and on equal weights
// from the one earlier in states_. Colours are blended. If no state has display keys, the slot
// keeps the index it had.
void Armature::PoseSlot(size_t i) {
    Slot& slot = slots_[i];
    const SlotData& d = *slot.data_;
    AnimationState* shows = nullptr;
    Color color{0, 0, 0, 0};
    float colorWeight = 0;
    for (auto& s : states_) {
        const int tl = s->data().slotTimelineOf[i];
        if (tl < 0 || s->weight() <= 0 || !s->AffectsBone(d.bone)) continue;
        const SlotTimeline& timeline = s->data().slotTimelines[static_cast<size_t>(tl)];
        if (!timeline.display.empty() && (!shows || s->weight() > shows->weight())) {
            shows = s.get();
            slot.set_displayIndex(s->Display(timeline, static_cast<size_t>(tl)));
        }
        if (!timeline.color.empty() && colorWeight < 1) {
            // Takes only what is still free up to 1: after a weight of 0.75, a state at 0.5 gets
            // 0.25. What is left at the end goes to the slot's own colour.
            const float w = std::min(s->weight(), 1 - colorWeight);
            color = color + s->SlotColor(timeline, static_cast<size_t>(tl)) * w;
            colorWeight += w;
        }
    }
    slot.ApplyColor(color + d.color * (1 - colorWeight));

    BoneMatrix m = slot.bone_->global_;
    if (slot.displayIndex_ >= 0 && slot.displayIndex_ < slot.displayCount()) {
        const DisplayData& shown = d.displays[static_cast<size_t>(slot.displayIndex_)];
        if (shown.offset != Vector2(0, 0) || shown.rotation != 0)
            m = m * BoneMatrix::Compose(shown.offset, shown.rotation, {1, 1});
    }
    const Vector2 position{m.tx, m.ty};
    const float rotation = m.rotation();
    const float sx = std::hypot(m.a, m.b);
    // The length of the x axis, while the determinant over it is the signed y scale, so mirroring
    // ends up in y: a = -1, d = 1 and b = c = 0 give (1, -1). The test avoids dividing by zero.
    const Vector2 scale{sx, sx > 0 ? (m.a * m.d - m.b * m.c) / sx : 0};
    GameObject* go = slot.displayObject();
    // Before the display is built there is no child object to move, and an unchanged slot skips
    // the transform writes.
    if (!go || (position == slot.shownPosition_ && rotation == slot.shownRotation_ && scale == slot.shownScale_)) return;
    slot.shownPosition_ = position;
    slot.shownRotation_ = rotation;
    slot.shownScale_ = scale;
    Transform* t = go->transform();
    t->SetLocalPositionAndRotation({position.x, position.y, 0}, EulerToQuaternion({0, 0, rotation}));
    t->set_localScale({scale.x, scale.y, 1});
}

}  // namespace eng
