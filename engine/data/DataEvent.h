#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"

namespace eng {

class Component;
class DataEvent;
struct MethodEntry;

// Authored as a list of { "target": "@path", "component": "Type", "method": "Name" }. A call whose
// target, component or method is not there is reported with the object and field, and left out.
template <>
struct FieldCodec<DataEvent> {
    static bool Read(DataEvent& out, const Json& v, FieldReadContext& ctx);
    static OrderedJson Write(const DataEvent& e, FieldWriteContext& ctx);
    static void Copy(DataEvent& dst, const DataEvent& src, FieldCopyContext& ctx);
    static std::string TypeName() { return "calls [{target, component, method}]"; }
};

// An event that scene data can fill with calls: each names a target object, a component type on it
// and one of the methods that type lets data call (DataMethod in its Reflect). The calls are bound once at
// load, so raising the event looks nothing up. Code may add listeners of its own as on an Event<>.
class DataEvent {
public:
    // One bound call; target is empty when the target object is gone.
    struct Call {
        Ref<Component> target;
        std::string component;
        const MethodEntry* method = nullptr;
    };

    ListenerId Add(const Object* owner, Event<>::Fn fn) { return listeners_.Add(owner, std::move(fn)); }
    ListenerId Add(Event<>::Fn fn) { return listeners_.Add(std::move(fn)); }
    void Remove(ListenerId id) { listeners_.Remove(id); }

    // The calls from data in their order, then the listeners added in code.
    void Invoke();
    void operator()() { Invoke(); }

    const std::vector<Call>& calls() const { return calls_; }

private:
    friend struct FieldCodec<DataEvent>;
    std::vector<Call> calls_;
    Event<> listeners_;
};

}  // namespace eng
