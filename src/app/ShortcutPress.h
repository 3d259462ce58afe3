#pragma once
// Keys and pad buttons that stand in for a finger on a button: each names the buttons it
// presses by their handlers ("Type.operation"), in order of preference.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Math.h"

namespace pt {

class Game;

using Shortcut = std::span<const std::string_view>;

// M and the pad's X switch the attack mode.
inline constexpr std::array<std::string_view, 1> kModeShortcut = {"PlayahController.changeATKMode"};
// Esc opens the settings menu or, while it is open over the gear, closes it.
inline constexpr std::array<std::string_view, 2> kSettingsShortcut = {"LevelManager.OpenMainSettingsMenu", "LevelManager.CloseMainSettingsMenu"};

// Esc in the menus, which show no gear: the settings menu opens all the same. False on any
// other screen and while a full-screen house ad is up (once open, its close button is what
// Esc presses).
bool OpenSettingsInMenus(Game& game);

// Where a finger would press the first button of `shortcut` it can reach right now
// (canvas units), or nothing when none can be reached.
std::optional<Vec2> ShortcutPoint(Game& game, Shortcut shortcut);

}  // namespace pt
