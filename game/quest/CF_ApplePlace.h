#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The cutting board of the apple-pie kitchen: the five whole apples and the four lines the knife
// cuts along. It only names them for the cutting step.
class CF_ApplePlace : public eng::MonoBehaviour {
public:
    std::vector<eng::Ref<eng::Transform>> apples;
    std::vector<eng::Ref<eng::Transform>> lines;

    static void Reflect(eng::FieldTable<CF_ApplePlace>& t);
};
