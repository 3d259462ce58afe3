#pragma once
// Drives the game over JSON lines: one request per line in, one reply per line out, for
// black-box tests and tools. Every request gets a reply; a request that cannot be done
// (bad JSON, a wrong type, an unknown op or path, a hidden or covered button, an
// operation of a component that has not started, a line over the size cap) gets
// {"ok":false,"error":"..."} and the console goes on.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PointerReach.h"
#include "platform/Math.h"

namespace pt {

class Component;
class ConsoleTarget;
class GameObject;

class AutomationConsole {
public:
    // `frameDt`: the frame time of steps that give none, and of the frame each click,
    // press, release and touch runs so the game handles it.
    AutomationConsole(ConsoleTarget& target, float frameDt);

    // One request line in, one reply line out (no newline).
    std::string Handle(std::string_view line);

    // Answers requests until quit, or until the input ends or `stopWhen` says so (both
    // count as quit: the app goes to the background first). Each reply is flushed as it
    // is written. A line longer than a request may be is skipped unread, with an error.
    void Run(std::istream& in, std::ostream& out, const std::function<bool()>& stopWhen = {});

    bool quitRequested() const { return quit_; }

private:
    using Reply = nlohmann::json;
    using Request = nlohmann::json;

    Reply Step(const Request& r);
    Reply Click(const Request& r);
    Reply Press(const Request& r);
    Reply Release(const Request& r);
    Reply Touch(const Request& r);
    Reply Get(const Request& r);
    Reply Screen(const Request& r);
    Reply Invoke(const Request& r);
    Reply Screenshot(const Request& r);
    Reply Ads(const Request& r);
    Reply Pause(const Request& r);
    Reply Quit(const Request& r);
    Reply List(const Request& r);
    Reply Scroll(const Request& r);
    Reply Drag(const Request& r);
    // Where a scroll or a drag starts: over the element the request names, else over the
    // list the wheel and the list keys reach.
    Vec2 ListPoint(const Request& r) const;

    struct NamedHandler {
        std::string name;  // as the request gave it: "Comp.Operation"
        Component* component;
        std::string operation;
        std::optional<int> arg;  // the request's "arg"
    };
    NamedHandler HandlerNamed(const Request& r) const;
    // The elements a click request names: the one at its target path, or every button
    // bound to its handler (with its argument, when the request gives one).
    std::vector<PointerReach::Bound> Candidates(const Request& r, std::string& label) const;
    PointerReach Reach() const;
    // Where a press on the element the request names reaches it.
    Vec2 Aim(const Request& r) const;
    Reply ClickHouseAd(const Request& r);
    Reply RunFrame();

    ConsoleTarget& target_;
    float frameDt_;
    bool paused_ = false;
    bool quit_ = false;
    std::optional<Vec2> pressAt_;  // the press a release lets go of
    std::optional<Vec2> touchAt_;  // the battle touch in progress
};

}  // namespace pt
