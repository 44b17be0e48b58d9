/*
 * Connects the button on the same object to OutboundLink::Open. The address is put together at
 * each click, not in Start, so a link changed in between is used at the next press.
 */
#include "game/services/LinkButton.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/OutboundLink.h"
#include "game/framework/Product.h"

namespace CPNS::UI {

namespace {

std::string BlanksEscaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ')
            out += "%20";
        else
            out += c;
    }
    return out;
}

}  // namespace

void LinkButton::Reflect(eng::FieldTable<LinkButton>& t) { t.Field("link", &LinkButton::link); }

std::string LinkButton::AddressFor(const std::string& link, const std::string& objectName, std::string_view product) {
    // The product goes straight after the link: "page?app=" and "My App" give "page?app=My%20App".
    // Any other object name returns the link unchanged.
    return objectName == "btnPrivacy" ? link + BlanksEscaped(product) : link;
}

std::string LinkButton::Address() const { return AddressFor(link, gameObject()->name(), kProductName); }

void LinkButton::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    // Without a button the error is logged and the component does nothing further.
    if (!button) {
        eng::Debug::LogError("LinkButton on " + gameObject()->name() + " has no button");
        return;
    }
    button->onClick.Add(this, [this] { OutboundLink::Open(Address()); });
}

}  // namespace CPNS::UI
