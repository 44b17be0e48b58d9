#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace eng {

// The parsed armature file, shared by every Armature that shows it. Units are world units and
// degrees (counter-clockwise); times are seconds.
//
// {
//   "name": "Cat",
//   "bones": [ { "name": "root" },
//              { "name": "tail", "parent": "root", "x": -0.4, "y": 0.1, "rotation": 20, "scaleX": 1, "scaleY": 1 } ],
//   "slots": [ { "name": "tail", "bone": "tail", "displayIndex": 0, "color": [1, 1, 1, 1],
//                "displays": [ "Cats/tail", { "sprite": "Cats/tail_up", "size": [0.6, 0.2],
//                                             "x": 0.3, "y": 0, "rotation": 0 } ] } ],
//   "defaultAnimation": "idle",
//   "animations": [ { "name": "idle", "duration": 1.2, "playTimes": 0,
//       "bones": [ { "bone": "tail",
//                    "translate": [ { "time": 0, "x": 0, "y": 0, "ease": "InOutSine" }, { "time": 0.6, "x": 0, "y": 0.1 } ],
//                    "rotate": [ { "time": 0, "value": 0 }, { "time": 0.6, "value": 15, "curve": "step" } ],
//                    "scale": [ { "time": 0, "x": 1, "y": 1 } ] } ],
//       "slots": [ { "slot": "tail", "display": [ { "time": 0, "value": 0 }, { "time": 0.6, "value": 1 } ],
//                    "color": [ { "time": 0, "value": [1, 1, 1, 1] }, { "time": 1.2, "value": [1, 1, 1, 0.5] } ] } ],
//       "events": [ { "time": 0.6, "name": "swish" } ] } ]
// }
//
// Bones list parents before children. A bone timeline moves, turns and scales its bone relative to
// the rest pose (translation and rotation add, scale multiplies). Each key eases towards the next
// one by its "ease" (a tween ease name, linear by default) or holds with "curve": "step". Display
// keys always hold; a display index of -1 hides the slot.
template <class V>
struct Keyframe {
    float time = 0;
    V value{};
    bool step = false;
    Ease ease = Ease::Linear;
};

struct BoneData {
    std::string name;
    int parent = -1;
    Vector2 position{0, 0};
    float rotation = 0;
    Vector2 scale{1, 1};
};

struct DisplayData {
    std::string sprite;
    Vector2 size{0, 0};  // drawn size; zero keeps the image's own
    Vector2 offset{0, 0};
    float rotation = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::vector<DisplayData> displays;
    int displayIndex = 0;
    Color color = Color::White();
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe<Vector2>> translate;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vector2>> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<Keyframe<int>> display;
    std::vector<Keyframe<Color>> color;
};

struct FrameEventData {
    float time = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    int playTimes = 1;  // 0 = endless
    std::vector<BoneTimeline> boneTimelines;
    std::vector<SlotTimeline> slotTimelines;
    std::vector<FrameEventData> events;  // by time
    // Per bone / slot index: its timeline's index, or -1.
    std::vector<int> boneTimelineOf;
    std::vector<int> slotTimelineOf;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;
    std::string defaultAnimation;  // the first animation unless the file names one

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;

    // Reads an armature file; errors name `source` and the offending entry. Returns nullptr when
    // the file cannot be used at all (malformed bones or slots); a bad animation is left out.
    static std::shared_ptr<ArmatureData> Parse(const nlohmann::json& json, const std::string& source);
};

}  // namespace eng
