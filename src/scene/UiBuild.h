#pragma once
// Small helpers that keep the scene's UI code short: a canvas, an image, a label, a button.
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"

namespace pt {

class World;
class Image;
class Text;
class Button;
class Component;

namespace ui {

// The menus' palette: the gold-to-orange gradient of titles, the soft lilac of secondary
// labels, and the dim behind a shop's modal panel.
constexpr Color kTitleTop = Rgb(0xFFF3A0);
constexpr Color kTitleBottom = Rgb(0xFF9D2E);
constexpr Color kSoftText = Rgb(0xC9D3FF);
constexpr Color kPanelDim = Rgb(0x050716, 0.75f);
// The anchor at the middle of the top edge.
constexpr Vec2 kTop{0.5f, 1.0f};

GameObject& MakeCanvas(World& world, std::string name, int sortOrder, GameObject* parent = nullptr);
// A plain UI object (a group) laid out in its parent.
GameObject& MakeGroup(World& world, GameObject& parent, std::string name, const RectTransform& rect);
Image& MakeImage(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string sprite,
                 Color color = kWhite);
Text& MakeText(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string text,
               float fontSize, Color color = kWhite);
// A button face with a label; the click calls `operation` on `target`.
Button& MakeButton(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string sprite,
                   std::string label, float fontSize, Component* target, std::string operation,
                   std::optional<int> arg = std::nullopt);

}  // namespace ui
}  // namespace pt
