#pragma once
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/MyFlurry.h"

// Sends the analytics event str each time a component of type Source on the same object raises
// the event that Derived::Watch subscribes to. Derived names what it looks for (kSourceWhat) in
// the log line written when the object lacks one.
template <class Derived, class Source>
class SiblingEventAnalytics : public eng::MonoBehaviour {
public:
    eng::Ref<Source> source;
    std::string str;

    void Start() override {
        source.Reset(gameObject()->template GetComponent<Source>());
        if (!source) {
            eng::Debug::LogError(std::string(typeName()) + " on " + gameObject()->name() + " has no " +
                                 Derived::kSourceWhat + " beside it");
            return;
        }
        static_cast<Derived*>(this)->Watch(*source);
    }
    void Firebase() { MyFlurry::LogEvent(str); }
};
