/*
 * Composes the basic UI helpers into styled titles, body texts, modal panels and whole consent
 * panels. A modal panel is a root holding a full-screen dim and a card; the consent panel fills
 * that card and hands back the root, so one object shows or hides everything.
 */
#include "scene/UiBuildPanels.h"

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/UiBuild.h"

namespace pt::ui {

namespace {
constexpr Color kBodyText = Rgb(0xE8ECFF);
// The same colour as kPanelDim but without its alpha, since each modal panel brings its own
// dimAlpha.
constexpr unsigned kDimRgb = 0x050716;
constexpr float kTitleOutline = 5.0f;
constexpr float kBodySize = 40.0f;
// A consent panel's card and where its parts sit on it.
constexpr Vec2 kConsentCard{940, 1100};
constexpr float kConsentDim = 0.92f;
}  // namespace

Text& MakeTitle(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string text, float size) {
    Text& t = MakeText(world, parent, std::move(name), rect, std::move(text), size);
    t.gradient = true;
    t.gradientTop = kTitleTop;
    t.gradientBottom = kTitleBottom;
    t.outline = kTitleOutline;
    return t;
}

Text& MakeBodyText(World& world, GameObject& parent, const RectTransform& rect, std::string text) {
    Text& t = MakeText(world, parent, "Body", rect, std::move(text), kBodySize, kBodyText);
    t.bold = false;
    return t;
}

ModalPanel MakeModalPanel(World& world, GameObject& parent, std::string name, Vec2 cardSize, float dimAlpha) {
    GameObject& root = MakeGroup(world, parent, std::move(name), RectTransform::Fill());
    Image& dim = MakeImage(world, root, "Dim", RectTransform::Fill(), "", Rgb(kDimRgb, dimAlpha));
    dim.raycastTarget = true;  // nothing behind the panel can be pressed
    Image& card = MakeImage(world, root, "Card", RectTransform::At({0, 0}, cardSize), "ui_panel");
    // The card keeps MakeImage's raycastTarget of false, so it takes no presses itself; buttons
    // placed on it do.
    return {&root, &card.gameObject()};
}

GameObject& MakeConsentPanel(World& world, GameObject& parent, const ConsentPanelDef& def, Component* target) {
    const ModalPanel panel = MakeModalPanel(world, parent, def.name, kConsentCard, kConsentDim);
    GameObject& c = *panel.card;
    // Positions count from the card's centre, so its 1100 height runs from 550 down to -550. The
    // yes button spans -95 to -245, the no button -285 to -415 and the policy link -445 to -515,
    // which leaves 35 units below. Check these gaps when moving or resizing a part.
    MakeTitle(world, c, "Title", RectTransform::At({0, 400}, {960, 118}), def.title, 84.0f);
    MakeBodyText(world, c, RectTransform::At({0, 130}, {820, 300}), def.body);
    MakeButton(world, c, "YesButton", RectTransform::At({0, -170}, {700, 150}), "ui_button_green", def.yes, 52.0f, target,
               def.yesOperation);
    MakeButton(world, c, "NoButton", RectTransform::At({0, -350}, {700, 130}), "ui_button_blue", def.no, 46.0f, target,
               def.noOperation);
    MakeTextButton(world, c, "PrivacyPolicyButton", RectTransform::At({0, -480}, {600, 70}), "PRIVACY POLICY", 36.0f, target,
                   def.policyOperation);
    // Hidden through the root, so the dim stops taking presses along with the card; showing the
    // panel means activating the returned object.
    panel.root->SetActive(false);
    return *panel.root;
}

GameObject& MakeTextButton(World& world, GameObject& parent, std::string name, const RectTransform& rect, std::string label,
                           float fontSize, Component* target, std::string operation) {
    Button& b = MakeButton(world, parent, std::move(name), rect, "", std::move(label), fontSize, target, std::move(operation));
    // MakeButton adds an Image even for an empty sprite. Zero alpha hides that face, while its
    // raycastTarget stays true, so the whole rect can be pressed and not just the letters.
    b.gameObject().Get<Image>()->color = Rgb(0x000000, 0.0f);
    return b.gameObject();
}

}  // namespace pt::ui
