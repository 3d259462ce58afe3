/*
 * Turns whatever a console path names into the JSON of a reply. PathValueJson visits the variant,
 * and its object and component cases, single or in lists, end in ObjectJson, so they share one
 * shape. Nulls stay JSON null, inside lists too, which keeps each entry at its own index.
 */
#include "app/PathValue.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace pt {

namespace {

// Adding zero turns -0 into 0, which reads better in a reply.
nlohmann::json Vec3Json(const Vec3& v) { return {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f}; }

}  // namespace

nlohmann::json ObjectJson(const GameObject* object) {
    // The const GameObject& below needs a real object, so null is answered first.
    if (object == nullptr) return nullptr;
    const GameObject& o = *object;
    // World values: where the player sees the object.
    nlohmann::json j = {
        {"name", o.name},
        {"active", o.activeSelf()},
        {"activeInHierarchy", o.activeInHierarchy()},
        {"position", Vec3Json(o.transform.position())},
        {"rotation", Vec3Json(o.transform.eulerAngles())},
        {"scale", Vec3Json(o.transform.lossyScale())},
        {"sprite", nullptr},
        {"text", nullptr},
    };
    // An Image wins over a SpriteRenderer when an object has both; with neither, the key stays
    // null instead of going missing.
    if (const auto* image = o.Get<Image>()) {
        j["sprite"] = image->sprite;
    } else if (const auto* sprite = o.Get<SpriteRenderer>()) {
        j["sprite"] = sprite->sprite;
    }
    if (const auto* text = o.Get<Text>()) j["text"] = text->text;
    // Unlike "sprite" and "text", "rect" is left out when the object has no rect. Its order is
    // left, then the lower y, then right, then the higher y.
    if (o.rect() != nullptr) {
        const Rect r = ui::RectOf(o);
        j["rect"] = {r.min.x, r.min.y, r.max.x, r.max.y};
    }
    return j;
}

nlohmann::json PathValueJson(const PathValue& value) {
    struct ToJson {
        nlohmann::json operator()(const nlohmann::json& v) const { return v; }
        nlohmann::json operator()(const GameObject* o) const { return ObjectJson(o); }
        nlohmann::json operator()(const std::vector<GameObject*>& list) const {
            // Made an array explicitly: a default json value is null, so an empty list would
            // otherwise be replied as null and not [].
            nlohmann::json out = nlohmann::json::array();
            for (const GameObject* o : list) out.push_back(ObjectJson(o));
            return out;
        }
        nlohmann::json operator()(const Component* c) const {
            return c == nullptr ? nlohmann::json(nullptr) : ObjectJson(&c->gameObject());
        }
        nlohmann::json operator()(const std::vector<Component*>& list) const {
            nlohmann::json out = nlohmann::json::array();
            for (const Component* c : list) out.push_back((*this)(c));
            return out;
        }
    };
    return std::visit(ToJson{}, value);
}

}  // namespace pt
