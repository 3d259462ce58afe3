#pragma once
// Named operations: buttons and animation events call a component's public operation
// by name. Each component class lists its operations once in a static table, so clips
// and button bindings are plain data.
//
// An operation takes nothing, or a whole number that the caller gives (a button's bound
// argument: EquipWeapon(11)), or a whole number the table itself fixes: a shop whose rows
// come from a table of stems registers "Buying" + stem + "SkillPressed" once per row,
// each bound to one member function taking the row. Names are owned by the table, so they
// may be built at run time:
//
//   static const Operations<Shop> ops = [] {
//       Operations<Shop> o{{"CloseShop", &Shop::CloseShop}};
//       for (int row = 0; row < kRows; ++row) o.Add("Buying" + kStems[row] + "SkillPressed", &Shop::Buy, row);
//       return o;
//   }();
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace pt {

class Component;

// What an operation expects of its caller.
enum class OperationArg {
    None,      // called without an argument
    Required,  // the caller gives a whole number
    Fixed,     // the table binds the number; the caller gives none
};

class OperationTable {
public:
    virtual ~OperationTable() = default;
    // Calls `name` on `target`; false when the class has no such operation or the
    // argument does not fit it (one given where none is taken, none where one is needed).
    virtual bool Call(Component& target, std::string_view name, std::optional<int> arg) const = 0;
    virtual bool Has(std::string_view name) const = 0;
    // What the operation expects; nullopt when there is none of that name.
    virtual std::optional<OperationArg> ArgOf(std::string_view name) const = 0;
    // In the order they were listed.
    virtual std::vector<std::string> Names() const = 0;
};

template <class T>
class Operations final : public OperationTable {
public:
    using Plain = void (T::*)();
    using WithInt = void (T::*)(int);
    struct Entry {
        Entry(std::string n, Plain f) : name(std::move(n)), fn(f) {}
        Entry(std::string n, WithInt f) : name(std::move(n)), fn(f) {}
        // The table fixes the argument.
        Entry(std::string n, WithInt f, int bound) : name(std::move(n)), fn(f), fixed(bound) {}

        std::string name;
        std::variant<Plain, WithInt> fn;
        std::optional<int> fixed;
    };

    Operations(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Append(e);
    }

    // Adds an operation; a name listed twice is a wiring mistake and throws.
    void Add(std::string name, Plain fn) { Append(Entry(std::move(name), fn)); }
    void Add(std::string name, WithInt fn) { Append(Entry(std::move(name), fn)); }
    void Add(std::string name, WithInt fn, int bound) { Append(Entry(std::move(name), fn, bound)); }

    bool Call(Component& target, std::string_view name, std::optional<int> arg) const override {
        const Entry* e = Find(name);
        if (e == nullptr) return false;
        T& self = static_cast<T&>(target);
        if (const Plain* p = std::get_if<Plain>(&e->fn)) {
            if (arg) return false;
            (self.**p)();
            return true;
        }
        if (e->fixed.has_value() == arg.has_value()) return false;
        (self.*std::get<WithInt>(e->fn))(e->fixed ? *e->fixed : *arg);
        return true;
    }
    bool Has(std::string_view name) const override { return Find(name) != nullptr; }
    std::optional<OperationArg> ArgOf(std::string_view name) const override {
        const Entry* e = Find(name);
        if (e == nullptr) return std::nullopt;
        if (std::holds_alternative<Plain>(e->fn)) return OperationArg::None;
        return e->fixed ? OperationArg::Fixed : OperationArg::Required;
    }
    std::vector<std::string> Names() const override {
        std::vector<std::string> out;
        out.reserve(entries_.size());
        for (const Entry& e : entries_) out.push_back(e.name);
        return out;
    }

private:
    void Append(Entry e) {
        if (index_.contains(e.name)) throw std::logic_error("operation '" + e.name + "' is listed twice");
        index_.emplace(e.name, entries_.size());
        entries_.push_back(std::move(e));
    }
    const Entry* Find(std::string_view name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &entries_[it->second];
    }
    // Looked up by a view of the name, without building a string.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

// A button's or an animation event's call: which component, which operation, and the
// whole-number argument it gives (none for operations that take none or whose table
// fixes it).
struct Binding {
    Component* target = nullptr;
    std::string operation;
    std::optional<int> arg;
};

}  // namespace pt
