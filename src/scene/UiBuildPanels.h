#pragma once
// The game's panel look, shared by the splash's consent steps, the settings menu and its
// consent panels, and the rate prompt: a gradient title, a body text, and a modal card
// over a dimmed screen that swallows every press.
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"

namespace pt {

class World;
class Text;
class Component;

namespace ui {

// A title in the warm gradient with a dark outline.
Text& MakeTitle(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string text, float size);
// A panel's running text: regular weight, soft light blue, wrapped in its box.
Text& MakeBodyText(World& world, GameObject& parent, const RectTransform& rect, std::string text);

struct ModalPanel {
    GameObject* root;  // shown and hidden as the panel
    GameObject* card;  // where the panel's content goes
};
// A full-screen dim of `dimAlpha` with a card of `cardSize` in the middle, under `parent`.
ModalPanel MakeModalPanel(World& world, GameObject& parent, std::string name, Vec2 cardSize, float dimAlpha);

// A consent question: a title, a text, a yes and a no answer and a privacy-policy link,
// each calling its operation on the panel's target.
struct ConsentPanelDef {
    std::string name;
    std::string title;
    std::string body;
    std::string yes;
    std::string yesOperation;
    std::string no;
    std::string noOperation;
    std::string policyOperation;
};
// Built hidden; the buttons are YesButton, NoButton and PrivacyPolicyButton on the card.
GameObject& MakeConsentPanel(World& world, GameObject& parent, const ConsentPanelDef& def, Component* target);

// A button drawn as its bare label, such as a link to a page.
GameObject& MakeTextButton(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string label,
                           float fontSize, Component* target, std::string operation);

}  // namespace ui
}  // namespace pt
