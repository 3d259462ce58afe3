/*
 * Finds the point for a shortcut by resolving each "Type.operation" name to a singleton and asking
 * PointerReach for a button bound to it. ShortcutPoint presses nothing; its caller sends the
 * press. OpenSettingsInMenus needs no button and calls the operation directly, so it checks the
 * screen and the ads itself.
 */
#include "app/ShortcutPress.h"

#include <string>

#include "app/PointerReach.h"
#include "platform/Component.h"
#include "platform/SimulatedAdNetwork.h"
#include "scene/Game.h"

namespace pt {

std::optional<Vec2> ShortcutPoint(Game& game, Shortcut shortcut) {
    const PointerReach reach(game.world(), &game.ads());
    for (std::string_view handler : shortcut) {
        // Names must hold a dot: "LevelManager.OpenMainSettingsMenu" splits into the type before
        // it and the operation after it.
        const std::size_t dot = handler.find('.');
        Component* c = game.FindSingleton(handler.substr(0, dot));
        const std::string_view operation = handler.substr(dot + 1);
        // A name that cannot be resolved is passed over, so the next preference still gets its
        // turn.
        if (c == nullptr || c->Ops() == nullptr || !c->Ops()->Has(operation)) continue;
        const PointerReach::Aim aim = reach.FirstOf(PointerReach::ButtonsBoundTo(game.world(), c, operation), std::string(handler));
        if (aim.point) return aim.point;
    }
    return std::nullopt;
}

bool OpenSettingsInMenus(Game& game) {
    if (game.Screen() != "menus") return false;
    // A full-screen house ad covers the menus: the key, like a finger, reaches only the ad.
    if (game.ads().InterstitialOnScreen() || game.ads().RewardedOnScreen()) return false;
    Component* flow = game.FindSingleton("LevelManager");
    return flow != nullptr && flow->Call("OpenMainSettingsMenu");
}

}  // namespace pt
