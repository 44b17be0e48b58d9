#include "engine/data/DataEvent.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataMethods.h"
#include "engine/data/TreeBuilder.h"

namespace eng {

namespace {

Component* FindOfType(GameObject* go, const std::string& type) {
    for (const auto& c : go->components())
        if (c->typeName() == type) return c.get();
    return nullptr;
}

// The object whose fields are read, when a scene or prefab file is being built.
std::string ObjectName(const FieldReadContext& ctx) {
    const auto* builder = dynamic_cast<const TreeBuilder*>(&ctx);
    return builder ? builder->objectName() : std::string();
}

// "on "Bell": " so a reader of the log knows which prop to open.
std::string On(const FieldReadContext& ctx) {
    const std::string name = ObjectName(ctx);
    return name.empty() ? std::string() : "on \"" + name + "\": ";
}

const std::string* StringKey(const Json& call, const char* key, FieldReadContext& ctx) {
    auto it = call.find(key);
    if (it == call.end() || !it->is_string()) {
        ctx.Error(On(ctx) + "a call needs a string \"" + key + "\"");
        return nullptr;
    }
    return &it->get_ref<const std::string&>();
}

// The type and method a call names, or false (reported).
bool ReadMethod(const Json& call, DataEvent::Call& out, FieldReadContext& ctx) {
    for (auto it = call.begin(); it != call.end(); ++it)
        if (it.key() != "target" && it.key() != "component" && it.key() != "method") {
            ctx.PushKey(it.key());
            ctx.UnknownField(it.key());
            ctx.Pop();
        }
    const std::string* component = StringKey(call, "component", ctx);
    const std::string* method = StringKey(call, "method", ctx);
    if (!component || !method) return false;
    const TypeInfo* type = ComponentRegistry::Instance().Find(*component);
    if (!type) {
        ctx.Error(On(ctx) + "no component type \"" + *component + "\"");
        return false;
    }
    out.component = type->name;
    out.method = DataMethods::Instance().Find(type->type, *method);
    if (!out.method) {
        ctx.Error(On(ctx) + *component + " has no method \"" + *method + "\" that data can call");
        return false;
    }
    return true;
}

}  // namespace

void DataEvent::Invoke() {
    for (const Call& call : calls_)
        if (Component* c = call.target.get()) call.method->call(c);
    listeners_.Invoke();
}

bool FieldCodec<DataEvent>::Read(DataEvent& out, const Json& v, FieldReadContext& ctx) {
    if (!v.is_array()) {
        ctx.Mismatch("expected a list of calls", v);
        return false;
    }
    // Sized before reading, so the deferred targets keep pointing at their calls.
    out.calls_.assign(v.size(), {});
    for (size_t i = 0; i < v.size(); ++i) {
        ctx.PushIndex(i);
        DataEvent::Call* call = &out.calls_[i];
        if (!v[i].is_object()) {
            ctx.Mismatch("expected a call {target, component, method}", v[i]);
        } else if (ReadMethod(v[i], *call, ctx)) {
            ctx.PushKey("target");
            auto path = detail::ReadReferencePath(v[i].contains("target") ? v[i]["target"] : Json(), ctx);
            if (path && path->empty()) ctx.Error(On(ctx) + "a call needs a target \"@path\"");
            if (path && !path->empty()) {
                const std::string owner = ObjectName(ctx);
                ctx.DeferReference(*path, [call, &ctx, owner, path = *path](GameObject* go) {
                    if (!go) return;  // the loader has reported the path
                    call->target.Reset(FindOfType(go, call->component));
                    if (!call->target)
                        ctx.Error("on \"" + owner + "\": the target \"@" + path + "\" has no " + call->component);
                });
            }
            ctx.Pop();
        }
        ctx.Pop();
    }
    // Calls that could not be bound are left out, the rest stay in their order.
    ctx.AfterReferences([&out] {
        std::erase_if(out.calls_, [](const DataEvent::Call& c) { return !c.target; });
    });
    return true;
}

OrderedJson FieldCodec<DataEvent>::Write(const DataEvent& e, FieldWriteContext& ctx) {
    OrderedJson out = OrderedJson::array();
    for (const DataEvent::Call& call : e.calls_)
        out.push_back(OrderedJson{{"target", detail::WriteReference(call.target.get(), ctx)},
                                  {"component", call.component},
                                  {"method", call.method->name}});
    return out;
}

void FieldCodec<DataEvent>::Copy(DataEvent& dst, const DataEvent& src, FieldCopyContext& ctx) {
    // Listeners added in code belong to the original; the copy calls the copies of targets inside the tree.
    dst.calls_.clear();
    for (const DataEvent::Call& call : src.calls_) {
        Component* target = call.target.get();
        if (!target) continue;
        dst.calls_.push_back({Ref<Component>(static_cast<Component*>(ctx.Remap(target))), call.component, call.method});
    }
}

}  // namespace eng
