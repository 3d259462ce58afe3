#pragma once
// Named operations: buttons and animation events call a component's public operation
// by name. Each component class lists its operations once in a static table, so clips
// and button bindings are plain data.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pt {

class Component;

class OperationTable {
public:
    virtual ~OperationTable() = default;
    // Calls `name` on `target`; false when the class has no such operation or the
    // argument does not fit its signature.
    virtual bool Call(Component& target, std::string_view name, std::optional<int> arg) const = 0;
    virtual bool Has(std::string_view name) const = 0;
    virtual std::vector<std::string> Names() const = 0;
};

template <class T>
class Operations final : public OperationTable {
public:
    using Plain = void (T::*)();
    using WithInt = void (T::*)(int);
    struct Entry {
        std::string_view name;
        std::variant<Plain, WithInt> fn;
    };

    Operations(std::initializer_list<Entry> entries) : entries_(entries) {}

    bool Call(Component& target, std::string_view name, std::optional<int> arg) const override {
        const Entry* e = Find(name);
        if (e == nullptr) return false;
        T& self = static_cast<T&>(target);
        if (const Plain* p = std::get_if<Plain>(&e->fn)) {
            (self.**p)();
            return true;
        }
        (self.*std::get<WithInt>(e->fn))(arg.value_or(0));
        return true;
    }
    bool Has(std::string_view name) const override { return Find(name) != nullptr; }
    std::vector<std::string> Names() const override {
        std::vector<std::string> out;
        for (const Entry& e : entries_) out.emplace_back(e.name);
        return out;
    }

private:
    const Entry* Find(std::string_view name) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        return it == entries_.end() ? nullptr : &*it;
    }
    std::vector<Entry> entries_;
};

// A button's or an animation event's call: which component, which operation, and the
// optional whole-number argument.
struct Binding {
    Component* target = nullptr;
    std::string operation;
    std::optional<int> arg;
};

}  // namespace pt
