/*
 * Reads an armature's JSON into ArmatureData, turning the names of bones and slots into list
 * indexes on the way. Bones come first, then slots, then animations, because each step looks names
 * up in what was read before. The helpers throw on a value they cannot use, and the place of the
 * catch decides the loss: a bad animation is left out, while a bad bone or slot makes Parse return
 * null. Problems are logged with the source name.
 */
#include "engine/anim/ArmatureData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"

namespace eng {

namespace {

using Json = nlohmann::json;

// A number that its field cannot hold throws, and the reader leaves out what holds it (an
// animation, or the whole file).
float ToFloat(const Json& v) {
    if (std::optional<float> f = JsonFloat(v)) return *f;
    throw std::out_of_range("expected a number within float range, not " + v.dump());
}

int ToInt(const Json& v, int min = std::numeric_limits<int>::min()) {
    if (std::optional<int> i = JsonInt(v, min)) return *i;
    throw std::out_of_range("expected a whole number from " + std::to_string(min) + ", not " + v.dump());
}

// The fallback serves only for a missing key; a key with an unusable value throws.
float Float(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it == j.end() ? fallback : ToFloat(*it);
}

int Int(const Json& j, const char* key, int fallback, int min = std::numeric_limits<int>::min()) {
    auto it = j.find(key);
    return it == j.end() ? fallback : ToInt(*it, min);
}

// Reads one file, reporting problems with the file's name and where in it they are.
class ArmatureReader {
public:
    explicit ArmatureReader(const std::string& source) : source_(source) {}

    void Error(const std::string& where, const std::string& what) {
        Debug::LogError("Armature " + source_ + ": " + where + ": " + what);
    }

    bool ReadBones(const Json& list, ArmatureData& out) {
        for (const Json& b : list) {
            BoneData bone;
            bone.name = b.at("name").get<std::string>();
            if (b.contains("parent")) {
                // Searches only the bones read so far, so a parent has to stand before its child.
                // Posing in list order depends on this.
                bone.parent = out.FindBone(b["parent"].get<std::string>());
                if (bone.parent < 0) {
                    Error("bone " + bone.name, "parent " + b["parent"].dump() + " is not listed before it");
                    return false;
                }
            }
            bone.position = {Float(b, "x", 0.0f), Float(b, "y", 0.0f)};
            bone.rotation = Float(b, "rotation", 0.0f);
            bone.scale = {Float(b, "scaleX", 1.0f), Float(b, "scaleY", 1.0f)};
            out.bones.push_back(std::move(bone));
        }
        return true;
    }

    bool ReadSlots(const Json& list, ArmatureData& out) {
        for (const Json& s : list) {
            SlotData slot;
            slot.name = s.at("name").get<std::string>();
            slot.bone = out.FindBone(s.at("bone").get<std::string>());
            // Fails the whole file, as the armature later uses slot.bone as an index without
            // checking it.
            if (slot.bone < 0) {
                Error("slot " + slot.name, "unknown bone " + s["bone"].dump());
                return false;
            }
            for (const Json& d : s.value("displays", Json::array())) slot.displays.push_back(ReadDisplay(d));
            // The lowest index let through is -1, for no display. The upper end is not checked
            // here, so PoseSlot tests the range before it uses the index.
            slot.displayIndex = Int(s, "displayIndex", 0, -1);
            if (s.contains("color")) slot.color = ReadColor(s["color"]);
            out.slots.push_back(std::move(slot));
        }
        return true;
    }

    // False leaves the animation out.
    bool ReadAnimation(const Json& a, const ArmatureData& armature, AnimationData& out) {
        out.name = a.at("name").get<std::string>();
        out.duration = ToFloat(a.at("duration"));
        out.playTimes = Int(a, "playTimes", 1);
        const std::string where = "animation " + out.name;
        // Written as a negation so that NaN fails too; a duration of zero passes.
        if (!(out.duration >= 0)) {
            Error(where, "duration must not be negative");
            return false;
        }
        for (const Json& t : a.value("bones", Json::array())) {
            BoneTimeline tl;
            tl.bone = armature.FindBone(t.at("bone").get<std::string>());
            // Costs only this timeline; the rest of the animation is still read.
            if (tl.bone < 0) {
                Error(where, "unknown bone " + t["bone"].dump());
                continue;
            }
            // Keys are relative to the rest pose, so a missing translation or rotation value
            // counts as 0 and a missing scale as 1, which leave the bone as it is.
            tl.translate = ReadKeys<Vector2>(t, "translate", [](const Json& k) { return Vector2(Float(k, "x", 0.0f), Float(k, "y", 0.0f)); });
            tl.rotate = ReadKeys<float>(t, "rotate", [](const Json& k) { return Float(k, "value", 0.0f); });
            tl.scale = ReadKeys<Vector2>(t, "scale", [](const Json& k) { return Vector2(Float(k, "x", 1.0f), Float(k, "y", 1.0f)); });
            out.boneTimelines.push_back(std::move(tl));
        }
        for (const Json& t : a.value("slots", Json::array())) {
            SlotTimeline tl;
            tl.slot = armature.FindSlot(t.at("slot").get<std::string>());
            if (tl.slot < 0) {
                Error(where, "unknown slot " + t["slot"].dump());
                continue;
            }
            tl.display = ReadKeys<int>(t, "display", [](const Json& k) { return Int(k, "value", 0, -1); });
            // An index cannot be interpolated, so display keys are stepped whatever curve the file
            // gives.
            for (auto& k : tl.display) k.step = true;
            // Unlike the keys above, a colour key needs its value: without it the read throws and
            // the whole animation is left out.
            tl.color = ReadKeys<Color>(t, "color", [this](const Json& k) { return ReadColor(k.at("value")); });
            out.slotTimelines.push_back(std::move(tl));
        }
        for (const Json& e : a.value("events", Json::array()))
            out.events.push_back({ToFloat(e.at("time")), e.at("name").get<std::string>()});
        // Stable, so events at the same time keep the file's order.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const FrameEventData& x, const FrameEventData& y) { return x.time < y.time; });
        // Maps a bone index to its timeline, -1 for none: three bones and a single timeline for
        // bone 2 give -1, -1, 0. If a bone has two timelines, the later one is used. The size has
        // to match the bone count, since posing indexes it directly.
        out.boneTimelineOf.assign(armature.bones.size(), -1);
        for (size_t i = 0; i < out.boneTimelines.size(); ++i) out.boneTimelineOf[out.boneTimelines[i].bone] = static_cast<int>(i);
        out.slotTimelineOf.assign(armature.slots.size(), -1);
        for (size_t i = 0; i < out.slotTimelines.size(); ++i) out.slotTimelineOf[out.slotTimelines[i].slot] = static_cast<int>(i);
        return true;
    }

private:
    static DisplayData ReadDisplay(const Json& d) {
        DisplayData out;
        if (d.is_string()) {
            out.sprite = d.get<std::string>();
            return out;
        }
        out.sprite = d.at("sprite").get<std::string>();
        if (d.contains("size")) out.size = {ToFloat(d["size"].at(0)), ToFloat(d["size"].at(1))};
        out.offset = {Float(d, "x", 0.0f), Float(d, "y", 0.0f)};
        out.rotation = Float(d, "rotation", 0.0f);
        return out;
    }

    // Needs at least three numbers, or it throws; a missing fourth makes the colour opaque.
    static Color ReadColor(const Json& c) {
        return {ToFloat(c.at(0)), ToFloat(c.at(1)), ToFloat(c.at(2)), c.size() > 3 ? ToFloat(c[3]) : 1.0f};
    }

    // Handles time, curve and ease alike for each kind of key, while read supplies the value. A
    // missing list gives no keys. An unknown ease is logged, but its key is kept.
    template <class V, class ReadValue>
    std::vector<Keyframe<V>> ReadKeys(const Json& timeline, const char* key, ReadValue read) {
        std::vector<Keyframe<V>> keys;
        for (const Json& k : timeline.value(key, Json::array())) {
            Keyframe<V> frame;
            frame.time = Float(k, "time", 0.0f);
            frame.value = read(k);
            frame.step = k.value("curve", std::string("linear")) == "step";
            const std::string ease = k.value("ease", std::string("Linear"));
            if (!TryParseEnum(ease, frame.ease)) Error(std::string(key) + " key", "unknown ease \"" + ease + "\"");
            keys.push_back(frame);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        return keys;
    }

    const std::string& source_;
};

// The first match wins, so a later entry with a repeated name cannot be reached by name.
template <class T>
int IndexByName(const std::vector<T>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int ArmatureData::FindBone(std::string_view n) const { return IndexByName(bones, n); }
int ArmatureData::FindSlot(std::string_view n) const { return IndexByName(slots, n); }

const AnimationData* ArmatureData::FindAnimation(std::string_view n) const {
    const int i = IndexByName(animations, n);
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

std::shared_ptr<ArmatureData> ArmatureData::Parse(const Json& json, const std::string& source) {
    ArmatureReader reader(source);
    auto out = std::make_shared<ArmatureData>();
    try {
        out->name = json.value("name", source);
        if (!reader.ReadBones(json.at("bones"), *out) || !reader.ReadSlots(json.value("slots", Json::array()), *out))
            return nullptr;
        for (const Json& a : json.value("animations", Json::array())) {
            AnimationData anim;
            // Each animation has its own try, so a half-read one is thrown away and the loop goes
            // on to the next.
            try {
                if (reader.ReadAnimation(a, *out, anim)) out->animations.push_back(std::move(anim));
            } catch (const std::exception& e) {
                // Checked step by step because the name itself may be what failed; a throw from
                // here would reach the outer handler and lose the whole file.
                const bool named = a.is_object() && a.contains("name") && a["name"].is_string();
                reader.Error("animation " + (named ? a["name"].get<std::string>() : std::string("?")), e.what());
            }
        }
        // Set after the loop, so the fallback is the first animation that was read successfully,
        // or empty if there is none. A name given in the file is not checked here; StartState
        // warns if it is unknown.
        out->defaultAnimation = json.value("defaultAnimation", out->animations.empty() ? "" : out->animations[0].name);
    } catch (const std::exception& e) {
        reader.Error("file", e.what());
        return nullptr;
    }
    return out;
}

}  // namespace eng
