#pragma once
#include <functional>
#include <string>

// Stands between a child's tap and the browser. It is asked before every link leaves the game
// and runs `leave` only once a grown-up has passed it; it may answer later, after several frames.
class OutboundGuard {
public:
    virtual ~OutboundGuard() = default;
    virtual void Ask(std::function<void()> leave) = 0;
};

// The one way out of the game: every store page, promotion, rating page and web page a tap can
// open passes here, so that a single guard stands between a child's tap and the browser. The
// guard is installed by the layer that owns its panel, so this layer need not know it.
class OutboundLink {
public:
    // Refuses a link the platform's opener would refuse (anything but https:// and plain store
    // links), then asks the installed guard and, once it is passed, logs the link and opens it.
    // With no guard installed nothing opens: a scene without the gate must not become a way out.
    static void Open(const std::string& url);

    static void InstallGuard(OutboundGuard* guard);
    // Removes the guard only if it is still the installed one, so a guard of a scene being
    // unloaded cannot remove the guard of the scene that replaced it.
    static void RemoveGuard(const OutboundGuard* guard);

private:
    static OutboundGuard*& Guard();
};
