/*
 * Walks every component of every object in a world and collects one line of text for each wiring
 * mistake. UnboundOperations compares button bindings with the operation table of their target and
 * asks animators for the events nothing answers. UnsetReferences lets each component list its own
 * fields to an UnsetFinder, which notes the null ones. Both only add to a local list and return
 * it, empty when nothing is wrong.
 */
#include "platform/WiringCheck.h"

#include <span>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Operations.h"
#include "platform/Reflect.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"

namespace pt {

namespace {

std::string Where(const GameObject& object, const Component& c) {
    return "'" + object.name + "' " + std::string(c.TypeName());
}

// Reports at most one mistake per binding, in the order no target, unknown operation, wrong
// argument. The later checks need what the earlier ones establish.
void CheckBindings(const GameObject& object, const Button& button, std::string_view list,
                   const std::vector<Binding>& bindings, std::vector<std::string>& out) {
    for (const Binding& b : bindings) {
        const std::string at = Where(object, button) + "." + std::string(list) + " '" + b.operation + "'";
        if (b.target == nullptr) {
            out.push_back(at + ": no target");
            continue;
        }
        const OperationTable* ops = b.target->Ops();
        // A target without an operation table ends up the same as one whose table lacks the name:
        // wants stays empty.
        const std::optional<OperationArg> wants = ops != nullptr ? ops->ArgOf(b.operation) : std::nullopt;
        if (!wants) {
            out.push_back(at + ": not an operation of " + std::string(b.target->TypeName()) + " on '" +
                          b.target->gameObject().name + "'");
        } else if ((*wants == OperationArg::Required) != b.arg.has_value()) {
            // Reached only when need and supply differ, so b.arg alone tells which way: set means
            // an argument that is not required, empty means a required one is missing.
            out.push_back(at + (b.arg ? ": given an argument it does not take" : ": needs an argument"));
        }
    }
}

// Notes each unset reference among the fields a component lists.
class UnsetFinder final : public ReferenceVisitor {
public:
    // Keeps a reference to the caller's list, which must outlive the finder; one finder serves one
    // component, as where_ is fixed here.
    UnsetFinder(std::string where, std::vector<std::string>& out) : where_(std::move(where)), out_(out) {}
    void Object(std::string_view name, GameObject* object) override {
        if (object == nullptr) Unset(name);
    }
    void Objects(std::string_view name, std::span<GameObject* const> objects) override {
        // Reports each empty slot by its index, so a null second entry of a list named doors reads
        // doors[1]. An empty list yields nothing.
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i] == nullptr) Unset(std::string(name) + "[" + std::to_string(i) + "]");
    }
    void Ref(std::string_view name, Component* component) override {
        if (component == nullptr) Unset(name);
    }
    void Refs(std::string_view name, std::size_t count, std::function<Component*(std::size_t)> at) override {
        for (std::size_t i = 0; i < count; ++i)
            if (at(i) == nullptr) Unset(std::string(name) + "[" + std::to_string(i) + "]");
    }

private:
    void Unset(std::string_view name) { out_.push_back(where_ + "." + std::string(name) + ": unset"); }
    std::string where_;
    std::vector<std::string>& out_;
};

}  // namespace

std::vector<std::string> UnboundOperations(const World& world) {
    std::vector<std::string> out;
    for (const auto& object : world.objects()) {
        for (const auto& c : object->components()) {
            // The cast also accepts classes derived from Button, whose three lists are then
            // checked too.
            if (const auto* button = dynamic_cast<const Button*>(c.get())) {
                CheckBindings(*object, *button, "onPressed", button->onPressed, out);
                CheckBindings(*object, *button, "onReleased", button->onReleased, out);
                CheckBindings(*object, *button, "onClick", button->onClick, out);
            }
            if (const auto* animator = dynamic_cast<const Animator*>(c.get()))
                for (const std::string& operation : animator->UnansweredEvents())
                    out.push_back(Where(*object, *animator) + " event '" + operation +
                                  "': not an operation of any component on its object");
        }
    }
    return out;
}

std::vector<std::string> UnsetReferences(const World& world) {
    std::vector<std::string> out;
    for (const auto& object : world.objects()) {
        for (const auto& c : object->components()) {
            UnsetFinder finder(Where(*object, *c), out);
            // The component drives the check by calling back into finder for its fields, so a
            // field it does not list goes unnoticed.
            c->Reflect(finder);
        }
    }
    return out;
}

}  // namespace pt
