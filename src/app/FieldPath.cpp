/*
 * Resolves a dotted console path to a value, an object or a component. The whole text is first
 * parsed into segments, so a syntax error is reported before anything is looked up. Resolve then
 * starts at a singleton and walks on: Follow moves to a named member and Pick to a list entry,
 * both replacing the same current value. Errors travel as strings, where an empty one means
 * success, and each names the part of the path reached so far.
 */
#include "app/FieldPath.h"

#include <cctype>
#include <vector>

#include "app/ConsoleTarget.h"
#include "app/FieldFinder.h"
#include "platform/GameObject.h"

namespace pt {

namespace {

// Nine digits reach at most 999999999, which fits even a 32-bit size_t, so the sum in ParseSegment
// cannot overflow.
constexpr std::size_t kMaxIndexDigits = 9;

// One step between dots: "Name[12]" gives the name and index 12, plain "Name" leaves the index
// unset.
struct Segment {
    std::string name;
    std::optional<std::size_t> index;
};

// The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// "Name" or "Name[12]"; an error message when the text is neither.
std::string ParseSegment(std::string_view text, Segment& out) {
    std::size_t n = 0;
    while (n < text.size() && IsNameChar(text[n])) ++n;
    if (n == 0) return "bad path: expected a name at '" + std::string(text) + "'";
    out.name = std::string(text.substr(0, n));
    std::string_view rest = text.substr(n);
    if (rest.empty()) return {};
    // The shortest index is "[0]", three characters, and the two added to the digit limit are the
    // brackets. This turns away "[]", "[1" and "[1]x".
    if (rest.front() != '[' || rest.back() != ']' || rest.size() < 3 || rest.size() > kMaxIndexDigits + 2)
        return "bad path: expected [index] after '" + out.name + "'";
    std::size_t index = 0;
    for (char c : rest.substr(1, rest.size() - 2)) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return "bad path: the index after '" + out.name + "' is not a number";
        // For "12" the index goes 0, 1, then 1 * 10 + 2 = 12.
        index = index * 10 + static_cast<std::size_t>(c - '0');
    }
    out.index = index;
    return {};
}

// Splits at each dot. Empty pieces, as in "A..B" or "A.", fail in ParseSegment for want of a name.
std::string ParsePath(std::string_view text, std::vector<Segment>& out) {
    if (text.empty()) return "bad path: empty";
    for (;;) {
        // With no dot left this is npos, and substr then takes the rest of the text as the last
        // segment.
        const std::size_t dot = text.find('.');
        Segment s;
        if (std::string error = ParseSegment(text.substr(0, dot), s); !error.empty()) return error;
        out.push_back(std::move(s));
        if (dot == std::string_view::npos) return {};
        text = text.substr(dot + 1);
    }
}

// The first component of that class wins when an object has several.
Component* ComponentNamed(const GameObject& o, std::string_view typeName) {
    for (const auto& c : o.components())
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

// Moves `current` on to its member `name`; an error message when it has none.
std::string Follow(PathValue& current, const std::string& name, const std::string& where) {
    // A component's own fields come before its siblings, so a field hides a component of the same
    // name.
    if (auto* component = std::get_if<Component*>(&current)) {
        Component* c = *component;
        if (c == nullptr) return "'" + where + "' is null";
        FieldFinder finder(name);
        c->Reflect(finder);
        if (finder.found()) {
            // Copied out, because the finder and its result end with this block.
            current = *finder.found();
            return {};
        }
        // Not a field of its own: another component on the same object.
        if (Component* sibling = ComponentNamed(c->gameObject(), name)) {
            current = sibling;
            return {};
        }
        return "'" + where + "' (" + std::string(c->TypeName()) + ") has no field or component '" + name + "'";
    }
    if (auto* object = std::get_if<GameObject*>(&current)) {
        GameObject* o = *object;
        if (o == nullptr) return "'" + where + "' is null";
        if (Component* c = ComponentNamed(*o, name)) {
            current = c;
            return {};
        }
        return "'" + where + "' (object '" + o->name + "') has no component '" + name + "'";
    }
    // A list has no members of its own; the index has to come in the same segment, as in
    // "List[0].Name".
    if (std::holds_alternative<std::vector<GameObject*>>(current) || std::holds_alternative<std::vector<Component*>>(current))
        return "'" + where + "' is a list: pick an entry with [index]";
    return "'" + where + "' is a value and has no field '" + name + "'";
}

std::string OutOfRange(const std::string& where, std::size_t size, std::size_t index) {
    return "'" + where + "' has " + std::to_string(size) + " entries, no [" + std::to_string(index) + "]";
}

// Moves `current` on to its entry `index`; an error message when it is no list or too short.
std::string Pick(PathValue& current, std::size_t index, const std::string& where) {
    if (auto* objects = std::get_if<std::vector<GameObject*>>(&current)) {
        if (index >= objects->size()) return OutOfRange(where, objects->size(), index);
        // The entry is taken out before the assignment, which destroys the list it was read from.
        GameObject* entry = (*objects)[index];
        current = entry;
        return {};
    }
    if (auto* components = std::get_if<std::vector<Component*>>(&current)) {
        if (index >= components->size()) return OutOfRange(where, components->size(), index);
        Component* entry = (*components)[index];
        current = entry;
        return {};
    }
    if (auto* value = std::get_if<nlohmann::json>(&current); value != nullptr && value->is_array()) {
        if (index >= value->size()) return OutOfRange(where, value->size(), index);
        // A copy for the same reason: assigning to current would destroy the array that holds the
        // entry.
        nlohmann::json entry = (*value)[index];
        current = std::move(entry);
        return {};
    }
    return "'" + where + "' is not a list";
}

}  // namespace

FieldPath::Resolution FieldPath::Resolve(std::string_view path, const ConsoleTarget& target) {
    std::vector<Segment> segments;
    if (std::string error = ParsePath(path, segments); !error.empty()) return {std::nullopt, error};
    const Segment& first = segments.front();
    if (first.index) return {std::nullopt, "bad path: it starts at a component, '" + first.name + "' has no entries"};
    Component* start = target.FindSingleton(first.name);
    if (start == nullptr) return {std::nullopt, "no single component named '" + first.name + "'"};

    PathValue current = start;
    std::string where = first.name;
    // Segment 0 was the singleton. The name is always followed before the index is applied, so
    // "List[2]" first finds List and then its third entry.
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        if (std::string error = Follow(current, s.name, where); !error.empty()) return {std::nullopt, error};
        where += "." + s.name;
        if (!s.index) continue;
        if (std::string error = Pick(current, *s.index, where); !error.empty()) return {std::nullopt, error};
        // Appended piece by piece: GCC 12 at -O3 takes "[" + std::string for an overlapping copy.
        where.append("[").append(std::to_string(*s.index)).append("]");
    }
    // A path may end at a null object or component: that is a result here, and only a further step
    // through it is an error.
    return {current, {}};
}

}  // namespace pt
