#include "engine/anim/ArmatureData.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace eng {

namespace {

using Json = nlohmann::json;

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
                bone.parent = out.FindBone(b["parent"].get<std::string>());
                if (bone.parent < 0) {
                    Error("bone " + bone.name, "parent " + b["parent"].dump() + " is not listed before it");
                    return false;
                }
            }
            bone.position = {b.value("x", 0.0f), b.value("y", 0.0f)};
            bone.rotation = b.value("rotation", 0.0f);
            bone.scale = {b.value("scaleX", 1.0f), b.value("scaleY", 1.0f)};
            out.bones.push_back(std::move(bone));
        }
        return true;
    }

    bool ReadSlots(const Json& list, ArmatureData& out) {
        for (const Json& s : list) {
            SlotData slot;
            slot.name = s.at("name").get<std::string>();
            slot.bone = out.FindBone(s.at("bone").get<std::string>());
            if (slot.bone < 0) {
                Error("slot " + slot.name, "unknown bone " + s["bone"].dump());
                return false;
            }
            for (const Json& d : s.value("displays", Json::array())) slot.displays.push_back(ReadDisplay(d));
            slot.displayIndex = s.value("displayIndex", 0);
            if (s.contains("color")) slot.color = ReadColor(s["color"]);
            out.slots.push_back(std::move(slot));
        }
        return true;
    }

    // False leaves the animation out.
    bool ReadAnimation(const Json& a, const ArmatureData& armature, AnimationData& out) {
        out.name = a.at("name").get<std::string>();
        out.duration = a.at("duration").get<float>();
        out.playTimes = a.value("playTimes", 1);
        const std::string where = "animation " + out.name;
        if (!(out.duration >= 0)) {
            Error(where, "duration must not be negative");
            return false;
        }
        for (const Json& t : a.value("bones", Json::array())) {
            BoneTimeline tl;
            tl.bone = armature.FindBone(t.at("bone").get<std::string>());
            if (tl.bone < 0) {
                Error(where, "unknown bone " + t["bone"].dump());
                continue;
            }
            tl.translate = ReadKeys<Vector2>(t, "translate", [](const Json& k) { return Vector2(k.value("x", 0.0f), k.value("y", 0.0f)); });
            tl.rotate = ReadKeys<float>(t, "rotate", [](const Json& k) { return k.value("value", 0.0f); });
            tl.scale = ReadKeys<Vector2>(t, "scale", [](const Json& k) { return Vector2(k.value("x", 1.0f), k.value("y", 1.0f)); });
            out.boneTimelines.push_back(std::move(tl));
        }
        for (const Json& t : a.value("slots", Json::array())) {
            SlotTimeline tl;
            tl.slot = armature.FindSlot(t.at("slot").get<std::string>());
            if (tl.slot < 0) {
                Error(where, "unknown slot " + t["slot"].dump());
                continue;
            }
            tl.display = ReadKeys<int>(t, "display", [](const Json& k) { return k.value("value", 0); });
            for (auto& k : tl.display) k.step = true;
            tl.color = ReadKeys<Color>(t, "color", [this](const Json& k) { return ReadColor(k.at("value")); });
            out.slotTimelines.push_back(std::move(tl));
        }
        for (const Json& e : a.value("events", Json::array()))
            out.events.push_back({e.at("time").get<float>(), e.at("name").get<std::string>()});
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const FrameEventData& x, const FrameEventData& y) { return x.time < y.time; });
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
        if (d.contains("size")) out.size = {d["size"].at(0).get<float>(), d["size"].at(1).get<float>()};
        out.offset = {d.value("x", 0.0f), d.value("y", 0.0f)};
        out.rotation = d.value("rotation", 0.0f);
        return out;
    }

    static Color ReadColor(const Json& c) {
        return {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), c.size() > 3 ? c[3].get<float>() : 1.0f};
    }

    template <class V, class ReadValue>
    std::vector<Keyframe<V>> ReadKeys(const Json& timeline, const char* key, ReadValue read) {
        std::vector<Keyframe<V>> keys;
        for (const Json& k : timeline.value(key, Json::array())) {
            Keyframe<V> frame;
            frame.time = k.value("time", 0.0f);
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
            try {
                if (reader.ReadAnimation(a, *out, anim)) out->animations.push_back(std::move(anim));
            } catch (const Json::exception& e) {
                const bool named = a.is_object() && a.contains("name") && a["name"].is_string();
                reader.Error("animation " + (named ? a["name"].get<std::string>() : std::string("?")), e.what());
            }
        }
        out->defaultAnimation = json.value("defaultAnimation", out->animations.empty() ? "" : out->animations[0].name);
    } catch (const Json::exception& e) {
        reader.Error("file", e.what());
        return nullptr;
    }
    return out;
}

}  // namespace eng
