/*
 * Builds the menus' UI objects, each helper resting on a simpler one: MakeButton starts from
 * MakeImage, and MakeImage and MakeText start from MakeGroup, which creates the object and gives
 * it its rect. They return references to what they added, so a caller adjusts the outline, colour
 * or alignment afterwards. No state is kept here.
 */
#include "scene/UiBuild.h"

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pt::ui {

GameObject& MakeCanvas(World& world, std::string name, int sortOrder, GameObject* parent) {
    GameObject& o = world.Create(std::move(name), parent);
    o.MakeRect(RectTransform::Fill());
    o.Add<Canvas>().sortOrder = sortOrder;
    return o;
}

GameObject& MakeGroup(World& world, GameObject& parent, std::string name, const RectTransform& rect) {
    GameObject& o = world.Create(std::move(name), &parent);
    o.MakeRect(rect);
    return o;
}

Image& MakeImage(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string sprite,
                 Color color) {
    GameObject& o = MakeGroup(world, parent, std::move(name), rect);
    Image& img = o.Add<Image>();
    img.sprite = std::move(sprite);
    img.color = color;
    // Pictures let presses through unless a caller turns this back on, as MakeButton does for its
    // face.
    img.raycastTarget = false;
    return img;
}

Text& MakeText(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string text,
               float fontSize, Color color) {
    GameObject& o = MakeGroup(world, parent, std::move(name), rect);
    Text& t = o.Add<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

Button& MakeButton(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string sprite,
                   std::string label, float fontSize, Component* target, std::string operation,
                   std::optional<int> arg) {
    // The sprite name is copied, not moved, because the pressed name below is still derived from
    // it.
    Image& face = MakeImage(world, parent, std::move(name), rect, sprite);
    face.raycastTarget = true;
    Button& b = face.gameObject().Add<Button>();
    // "ui_button_blue" gives "ui_button_blue_pressed"; an empty name stays empty rather than
    // becoming a bare "_pressed".
    b.pressedSprite = sprite.empty() ? std::string() : sprite + "_pressed";
    b.onClick.push_back({target, std::move(operation), arg});
    // With an empty label no Text child is made, which leaves the face free for a caller's own
    // captions.
    if (!label.empty()) {
        Text& t = MakeText(world, face.gameObject(), "Label", RectTransform::Fill(), std::move(label), fontSize);
        t.outline = 3.0f;
    }
    return b;
}

}  // namespace pt::ui
