/*
 * Finds canvas points where a press or scroll would arrive, by putting candidate points to the
 * house ad layout and the world's hit test. Element judges one element, FirstOf goes through
 * several candidates (ButtonsBoundTo can supply them), TouchArea probes many points of one
 * rectangle, and VisibleList looks for a scroll list. None of them queues input. An answer
 * describes the world at the time of the call, so it should be used before the layout or the ads
 * change.
 */
#include "app/PointerReach.h"

#include "platform/GameObject.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollClip.h"
#include "platform/ui/UiLayout.h"
#include "render/AdOverlay.h"

namespace pt {

namespace {

// The touch area is probed on this grid, after its centre, for a spot nothing covers.
constexpr int kTouchProbeColumns = 9;
// With 9 columns this makes at most 144 probes, each of which may run a full hit test.
constexpr int kTouchProbeRows = 16;

// The component that takes a press on this element: the nearest one up the parents.
Component* PressHandlerOf(const GameObject& element) {
    // The search starts at the element itself and does not skip disabled handlers: Element reports
    // those as not interactable instead of crediting a parent further up.
    for (const GameObject* o = &element; o != nullptr; o = o->parent())
        for (const auto& c : o->components())
            if (c->HandlesPointer()) return c.get();
    return nullptr;
}

// Whether a press at `p` would stop on this object or one of its children, as the
// world's hit test sees it (before anything drawn over them is considered).
bool TakesPressAt(const GameObject& o, Vec2 p) {
    if (!o.activeInHierarchy()) return false;
    // Such a canvas rules out its whole branch, so this comes before the children are tried.
    if (const auto* c = o.Get<Canvas>(); c != nullptr && (!c->enabled() || c->ignoreTouches)) return false;
    // A child is enough: a handler with no graphic of its own still takes presses through an icon
    // or label below it.
    for (const GameObject* child : o.children())
        if (TakesPressAt(*child, p)) return true;
    for (const auto& c : o.components())
        if (const auto* g = dynamic_cast<const Graphic*>(c.get());
            g != nullptr && g->enabled() && g->raycastTarget && ui::RectOf(o).Contains(p))
            return true;
    return false;
}

// TakesPressAt only looks downwards from the handler, so a canvas higher up that ignores touches
// has to be found here. The element's own canvas is left to TakesPressAt.
bool InsideCanvasIgnoringTouches(const GameObject& element) {
    for (const GameObject* o = element.parent(); o != nullptr; o = o->parent())
        if (const auto* c = o->Get<Canvas>(); c != nullptr && c->ignoreTouches) return true;
    return false;
}

// Without an argument the first binding of the operation matches, whatever it passes. The result
// points into the caller's vector.
const Binding* BoundTo(const std::vector<Binding>& bindings, const Component* component, std::string_view operation,
                       std::optional<int> arg) {
    for (const Binding& b : bindings)
        if (b.target == component && b.operation == operation && (!arg || b.arg == arg)) return &b;
    return nullptr;
}

PointerReach::Aim Fails(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

// The ads are laid out anew on each call, so one that opened or closed since the last call is
// accounted for.
bool PointerReach::HouseAdAt(Vec2 canvas) const {
    return ads_ != nullptr && AdOverlay::Hit(AdOverlay::LayoutOf(*ads_), canvas) != AdTarget::None;
}

// The order of the checks decides which reason is given: an element that is both hidden and
// covered is reported as hidden.
PointerReach::Aim PointerReach::Element(GameObject& element, const std::string& label) const {
    if (!element.activeInHierarchy() || !ui::IsDrawn(element)) return Fails("'" + label + "' is hidden");
    const Component* handler = PressHandlerOf(element);
    if (handler == nullptr) return Fails("'" + label + "' does not take touches");
    const auto* button = dynamic_cast<const Button*>(handler);
    if (!handler->isActiveAndEnabled() || (button != nullptr && !button->interactable))
        return Fails("'" + label + "' is not interactable");
    // The middle of what shows, not of the whole element: with y from 0 to 100 and a viewport that
    // starts at 60, the point is at 80.
    const std::optional<Vec2> visible = VisibleCentre(element);
    if (!visible) return Fails("'" + label + "' is scrolled out of view");
    const Vec2 centre = *visible;
    if (HouseAdAt(centre)) return Fails("'" + label + "' is covered by the house ad");
    // Asked before the world's hit test, which would otherwise name whatever lies at that point as
    // covering an element that takes no touches at all.
    if (InsideCanvasIgnoringTouches(element) || !TakesPressAt(handler->gameObject(), centre))
        return Fails("'" + label + "' does not take touches");
    const World::PointerHit hit = world_.HitTest(centre);
    // Handlers are compared, not elements, because the press may land on a child that passes it up
    // to the same handler.
    if (hit.handler == handler) return {centre, {}};
    // Nothing found at all: the element is on no canvas, so no press can reach it.
    if (hit.element == nullptr) return Fails("'" + label + "' does not take touches");
    return Fails("'" + label + "' is covered by '" + hit.element->name + "'");
}

PointerReach::Aim PointerReach::FirstOf(const std::vector<GameObject*>& elements, const std::string& label) const {
    if (elements.empty()) return Fails("'" + label + "' has nothing to press");
    Aim first;
    bool firstDrawn = false;
    for (GameObject* e : elements) {
        Aim aim = Element(*e, label);
        if (aim.point) return aim;
        const bool drawn = e->activeInHierarchy() && ui::IsDrawn(*e);
        // The error is empty only on the first round. After that, one drawn element may replace an
        // undrawn one: for hidden, covered, covered, the second one's reason is returned.
        if (first.error.empty() || (drawn && !firstDrawn)) {
            first = std::move(aim);
            firstDrawn = drawn;
        }
    }
    return first;
}

std::optional<Vec2> PointerReach::VisibleList() const {
    for (const auto& o : world_.objects())
        for (const auto& c : o->components()) {
            if (!c->HandlesScroll() || !c->isActiveAndEnabled() || !ui::IsDrawn(*o)) continue;
            const auto* list = dynamic_cast<const ScrollClip*>(c.get());
            // A ScrollClip is aimed at through its viewport; any other scroll handler through its
            // own object's rectangle.
            const std::optional<Vec2> at = VisibleCentre(list != nullptr ? list->clipViewport() : *o);
            if (!at || HouseAdAt(*at)) continue;
            // The list hears a scroll there only when a press there would land in it.
            for (const GameObject* hit = world_.HitTest(*at).element; hit != nullptr; hit = hit->parent())
                if (hit == o.get()) return at;
        }
    return std::nullopt;
}

PointerReach::Aim PointerReach::FirstOf(const std::vector<Bound>& buttons, const std::string& label) const {
    std::vector<GameObject*> elements;
    elements.reserve(buttons.size());
    for (const Bound& b : buttons) elements.push_back(b.button);
    return FirstOf(elements, label);
}

PointerReach::Aim PointerReach::TouchArea(GameObject* area) const {
    if (area == nullptr) return Fails("there is no touch area");
    if (!area->activeInHierarchy() || !ui::IsDrawn(*area)) return Fails("the touch area is hidden");
    const Component* handler = PressHandlerOf(*area);
    const Rect rect = ui::RectOf(*area);
    auto reaches = [&](Vec2 p) {
        if (HouseAdAt(p)) return false;
        const World::PointerHit hit = world_.HitTest(p);
        // With a handler, any element that leads to it will do; without one, the hit must be the
        // area itself.
        return handler != nullptr ? hit.handler == handler : hit.element == area;
    };
    if (reaches(rect.center())) return {rect.center(), {}};
    for (int row = 0; row < kTouchProbeRows; ++row)
        for (int col = 0; col < kTouchProbeColumns; ++col) {
            // Probes sit in the middle of their cells, never on the edge: columns run from 0.5/9
            // (about 0.06) to 8.5/9 (about 0.94) of the width.
            const Vec2 cell{(static_cast<float>(col) + 0.5f) / static_cast<float>(kTouchProbeColumns),
                            (static_cast<float>(row) + 0.5f) / static_cast<float>(kTouchProbeRows)};
            const Vec2 p = rect.min + cell * rect.size();
            if (reaches(p)) return {p, {}};
        }
    // Every probe has failed by now; the reason is taken from the centre alone.
    if (HouseAdAt(rect.center())) return Fails("the touch area is covered by the house ad");
    const World::PointerHit hit = world_.HitTest(rect.center());
    return Fails(hit.element != nullptr ? "the touch area is covered by '" + hit.element->name + "'"
                                        : std::string("the touch area does not take touches"));
}

std::vector<PointerReach::Bound> PointerReach::ButtonsBoundTo(const World& world, const Component* target,
                                                              std::string_view operation, std::optional<int> arg) {
    std::vector<Bound> buttons;
    for (const Button* b : world.buttons()) {
        // Click, then press, then release: a button bound in several ways is listed once, with the
        // argument of the first match.
        const Binding* found = BoundTo(b->onClick, target, operation, arg);
        if (found == nullptr) found = BoundTo(b->onPressed, target, operation, arg);
        if (found == nullptr) found = BoundTo(b->onReleased, target, operation, arg);
        if (found != nullptr) buttons.push_back({&b->gameObject(), found->arg});
    }
    return buttons;
}

std::optional<Vec2> PointerReach::VisibleCentre(const GameObject& element) {
    Rect rect = ui::RectOf(element);
    // An element without a clip keeps its full rectangle, and the emptiness test applies only
    // after clipping.
    if (const std::optional<Rect> clip = ui::ClipOf(element)) {
        rect = ui::Intersect(rect, *clip);
        if (ui::IsEmpty(rect)) return std::nullopt;
    }
    return rect.center();
}

}  // namespace pt
