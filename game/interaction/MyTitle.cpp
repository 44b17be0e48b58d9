/*
 * Registers the receptor's settings in the field table so that data can fill them. Most are plain
 * fields, while the optional landing ease is read and written as text.
 */
#include "game/interaction/MyTitle.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

namespace {
// The data writes the landing ease by the tween library's member name, or "Unset" for none.
constexpr const char* kNoEase = "Unset";
}

// itemCount and the four events are not registered, so this table neither reads nor writes them.
void MyTitle::Reflect(eng::FieldTable<MyTitle>& t) {
    t.Field("Mytitle", &MyTitle::Mytitle);
    t.Field("maxCount", &MyTitle::maxCount);
    t.Field("pointCount", &MyTitle::pointCount);
    // A property is used because the value is an optional enum: an empty one reads as "Unset", any
    // other as its enum name.
    t.Property<std::string>(
        "putInEase",
        [](const MyTitle& m) { return m.putInEase ? eng::EnumName(*m.putInEase) : std::string(kNoEase); },
        [](MyTitle& m, const std::string& name) {
            if (name == kNoEase) {
                m.putInEase.reset();
            } else if (auto ease = eng::ParseEnum<eng::Ease>(name)) {
                m.putInEase = *ease;
            } else {
                // An unknown name is logged and the previous ease stays in place.
                eng::Debug::LogError("MyTitle on " + m.gameObject()->name() + ": unknown putInEase \"" + name + "\"");
            }
        });
    t.Field("howDoWenSetFull", &MyTitle::howDoWenSetFull);
    t.Field("endPos", &MyTitle::endPos);
    t.Field("ObjInVessel", &MyTitle::ObjInVessel);
    t.Field("limitWidth", &MyTitle::limitWidth);
    t.Field("limitHeight", &MyTitle::limitHeight);
    t.Field("onlyInclude", &MyTitle::onlyInclude);
    t.Field("zBaseType", &MyTitle::zBaseType);
    t.Field("getXType", &MyTitle::getXType);
    t.Field("canOverride", &MyTitle::canOverride);
}
