#pragma once
#include <string>
#include <string_view>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

namespace CPNS::UI {

// A button of the parents' page that opens a web page. The privacy button ("btnPrivacy") names
// the product after its link, so that the publisher's page shows this app's policy.
class LinkButton : public eng::MonoBehaviour {
public:
    std::string link;

    void Start() override;
    // What the button opens: the link and, for the privacy button, the product name.
    std::string Address() const;
    static std::string AddressFor(const std::string& link, const std::string& objectName, std::string_view product);

    static void Reflect(eng::FieldTable<LinkButton>& t);
};

}  // namespace CPNS::UI
