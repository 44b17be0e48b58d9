/*
 * Instantiates a template under this object on enable and destroys that copy on disable. A
 * template that fails to load is logged and leaves the place empty, with copy() returning null.
 */
#include "game/kit/FreshCopyOnShow.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"

void FreshCopyOnShow::Reflect(eng::FieldTable<FreshCopyOnShow>& t) {
    t.Field("templatePath", &FreshCopyOnShow::templatePath);
}

void FreshCopyOnShow::OnEnable() {
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(templatePath);
    if (!prefab) {
        eng::Debug::LogError("FreshCopyOnShow on " + gameObject()->name() + ": no template \"" + templatePath + "\"");
        return;
    }
    copy_.Reset(eng::Instantiate(prefab, transform()));
    // The copy carries the template's exact name, whatever name instantiation gives it.
    copy_->set_name(prefab->name());
}

void FreshCopyOnShow::OnDisable() {
    if (copy_) eng::Destroy(copy_.get());
    copy_.Reset(nullptr);
}
