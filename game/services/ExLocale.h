#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/SpriteField.h"

namespace CPNS {

// Puts the English picture on its object's image (at the picture's own size) or, without an
// image, on its sprite renderer.
class ExLocale : public eng::MonoBehaviour {
public:
    eng::SpriteField enSp;

    void Start() override;
    static void Reflect(eng::FieldTable<ExLocale>& t);
};

}  // namespace CPNS
