/*
 * Switches the spring's colour as one step: the enum value becomes an index, the index is checked
 * against the colour lists, and only then do the eyes, the water picture, the pool's tint and the
 * skeleton's slots change. References left unset are skipped one by one.
 */
#include "game/quest/DD_SpringDragon.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

namespace {
// The skeleton's slots that carry one display per colour, in WaterColor order.
constexpr std::array<const char*, 8> kColourSlots{"quan", "s1", "1", "2", "3", "4", "liu", "s11"};

void Show(eng::SpriteRenderer* sr, const eng::SpriteField& f) {
    if (sr) sr->set_sprite(f.sprite, f.name);
}
}  // namespace

void DD_SpringDragon::Reflect(eng::FieldTable<DD_SpringDragon>& t) {
    t.Field("UAC", &DD_SpringDragon::UAC)
        .Field("eyeSR", &DD_SpringDragon::eyeSR)
        .Field("waterSR", &DD_SpringDragon::waterSR)
        .Field("waterVessel", &DD_SpringDragon::waterVessel)
        .Field("waterColors", &DD_SpringDragon::waterColors)
        .Field("eyeSprs", &DD_SpringDragon::eyeSprs)
        .Field("waterSprs", &DD_SpringDragon::waterSprs);
}

// The lists are filled separately in the scene data, so a colour counts only if all three reach
// it: with sizes 6, 6 and 5, index 5 (rainbow) is refused.
bool DD_SpringDragon::HasColour(size_t c) const {
    return c < waterColors.size() && c < eyeSprs.size() && c < waterSprs.size();
}

void DD_SpringDragon::ChangeSpringColor(WaterColor c) {
    const auto i = static_cast<size_t>(c);
    if (!HasColour(i)) {
        eng::Debug::LogError("DD_SpringDragon on " + gameObject()->name() + ": no colour " + std::string(eng::EnumName(c)) +
                             " in its lists; the spring keeps its colour");
        return;
    }
    Show(eyeSR.get(), eyeSprs[i]);
    Show(waterSR.get(), waterSprs[i]);
    if (waterVessel) waterVessel->ChangeWaterColor(waterColors[i]);
    if (!UAC) return;
    // A slot with too few displays keeps the one it shows.
    for (const char* name : kColourSlots)
        if (eng::Slot* slot = UAC->GetSlot(name); slot && static_cast<int>(i) < slot->displayCount())
            slot->set_displayIndex(static_cast<int>(i));
}
