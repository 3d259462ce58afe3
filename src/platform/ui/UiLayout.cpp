#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollClip.h"

namespace pt::ui {

namespace {
Rect CanvasRect() { return {-kCanvasReferenceSize * 0.5f, kCanvasReferenceSize * 0.5f}; }

// Maps a point of an object's own (unscaled) layout space to canvas space: p -> offset + scale * p.
struct Affine {
    Vec2 offset{0.0f};
    Vec2 scale{1.0f};
    Vec2 Apply(Vec2 p) const { return offset + scale * p; }
};

struct Placed {
    Rect local;  // the object's rectangle in its parent's layout space
    Affine toCanvas;  // from the object's layout space (its children's) to the canvas
};

Placed Place(const GameObject& object) {
    if (IsRootCanvas(object) || object.parent() == nullptr) return {CanvasRect(), {}};
    const Placed parent = Place(*object.parent());
    const RectTransform* rt = object.rect();
    const Rect local = rt != nullptr ? rt->Resolve(parent.local) : parent.local;
    // The object's scale acts about its pivot, on itself and its children.
    const Vec2 pivot = local.min + local.size() * (rt != nullptr ? rt->pivot : Vec2(0.5f));
    const Vec2 s(object.transform.localScale.x, object.transform.localScale.y);
    const Affine own{pivot - pivot * s, s};
    const Affine combined{parent.toCanvas.Apply(own.offset), parent.toCanvas.scale * own.scale};
    return {local, combined};
}
}  // namespace

bool IsRootCanvas(const GameObject& object) {
    const GameObject* parent = object.parent();
    return object.Get<Canvas>() != nullptr && (parent == nullptr || RootCanvasOf(*parent) == nullptr);
}

Rect RectOf(const GameObject& object) {
    const Placed p = Place(object);
    const Vec2 a = p.toCanvas.Apply(p.local.min);
    const Vec2 b = p.toCanvas.Apply(p.local.max);
    return {glm::min(a, b), glm::max(a, b)};
}

Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const GameObject* o = &object; o != nullptr; o = o->parent())
        if (auto* c = o->Get<Canvas>()) found = c;
    return found;
}

bool IsDrawn(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o != nullptr; o = o->parent())
        if (auto* c = o->Get<Canvas>(); c != nullptr && !c->enabled()) return false;
    return true;
}

std::optional<ContentClip> ContentClipOf(const Component& component) {
    const auto* list = dynamic_cast<const ScrollClip*>(&component);
    if (list == nullptr || list->clippedContent() == nullptr) return std::nullopt;
    return ContentClip{list->clippedContent(), RectOf(list->clipViewport())};
}

std::optional<Rect> ClipOf(const GameObject& object) {
    // A list clips its content wherever the list sits above it: walk up, remembering
    // the path, and meet the viewport of each list whose content lies on the path.
    std::optional<Rect> clip;
    std::vector<const GameObject*> path;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        path.push_back(o);
        for (const auto& c : o->components()) {
            const auto* list = dynamic_cast<const ScrollClip*>(c.get());
            if (list == nullptr || list->clippedContent() == nullptr) continue;
            if (std::find(path.begin(), path.end(), list->clippedContent()) != path.end())
                clip = Intersect(clip, RectOf(list->clipViewport()));
        }
    }
    return clip;
}

Rect Intersect(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) { return a ? Intersect(*a, b) : b; }

bool IsEmpty(const Rect& r) { return !(r.min.x < r.max.x && r.min.y < r.max.y); }

bool Overlaps(const Rect& a, const Rect& b) { return !IsEmpty(Intersect(a, b)); }

}  // namespace pt::ui
