#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldTable.h"

namespace eng {

// A clip field is written as its resources path ("Sounds/Click"); copies share the clip.
template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    static bool Read(std::shared_ptr<AudioClip>& out, const Json& v, FieldReadContext& ctx);
    // A clip keeps only its file name, so the written name reads back only for a clip at the top of Resources/.
    static OrderedJson Write(const std::shared_ptr<AudioClip>& v, FieldWriteContext&) {
        return v ? OrderedJson(v->name()) : OrderedJson(nullptr);
    }
    static void Copy(std::shared_ptr<AudioClip>& dst, const std::shared_ptr<AudioClip>& src, FieldCopyContext&) {
        dst = src;
    }
    static std::string TypeName() { return "audio clip (resource path)"; }
};

}  // namespace eng
