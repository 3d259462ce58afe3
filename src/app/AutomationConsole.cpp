/*
 * Answers automation requests, each a JSON object on a line of its own, by driving the game
 * through a ConsoleTarget. Run reads the lines and writes the replies; Handle parses one request,
 * looks its op up in a table and calls the handler, turning whatever is thrown on the way into an
 * error reply. Handlers that act as a finger turn the request into a canvas point (Candidates,
 * then Aim), queue pointer events there and run a frame, while others such as Invoke and Ads call
 * the game directly. The console remembers between requests where a press and a touch went down,
 * and whether the game is paused or quitting, so a release or a quit depends on what came before
 * it.
 */
#include "app/AutomationConsole.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <utility>

#include "app/ConsoleTarget.h"
#include "app/FieldPath.h"
#include "app/HouseAdPress.h"
#include "app/PathIndex.h"
#include "app/PointerReach.h"
#include "platform/AtomicFile.h"
#include "platform/GameObject.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

namespace pt {

namespace {

using nlohmann::json;

// A request is held to the same cap as a data file.
constexpr std::size_t kMaxRequestBytes = kMaxDataFileBytes;
constexpr int64_t kMaxStepFrames = 100'000;  // about an hour of play per request
constexpr double kMaxFrameDt = 1.0;
constexpr double kMaxAdDelaySeconds = 3600.0;
// An ambiguous click names this many of the arguments it could mean.
constexpr std::size_t kListedArgs = 8;
// A scroll request moves at most this far at once; a drag lasts at most this many frames
// and goes at most this far (canvas units: the canvas is 1920 tall).
constexpr int64_t kMaxScrollSteps = 1000;
constexpr int64_t kMaxDragFrames = 300;
constexpr double kMaxDragDistance = 10000.0;
constexpr int64_t kDefaultDragFrames = 6;

// A request that cannot be done; its message becomes the error reply.
struct RequestError {
    std::string message;
};

// RequestError does not derive from std::exception, so Handle can tell a refused request from a
// failure inside the game. As this never returns, callers use a pointer right after its null
// check, and a function may end in Fail without a return value.
[[noreturn]] void Fail(std::string message) { throw RequestError{std::move(message)}; }

// Null means the key is absent. A key present with a JSON null gives a non-null pointer and so
// fails the callers' type checks instead of taking the fallback. The pointer looks into r and
// lasts no longer than r does.
const json* Member(const json& r, const char* key) {
    auto it = r.find(key);
    return it == r.end() ? nullptr : &*it;
}

std::string RequiredString(const json& r, const char* key) {
    const json* v = Member(r, key);
    if (v == nullptr) Fail(std::string("missing \"") + key + "\"");
    if (!v->is_string()) Fail(std::string("\"") + key + "\" must be a string");
    return v->get<std::string>();
}

bool RequiredBool(const json& r, const char* key) {
    const json* v = Member(r, key);
    if (v == nullptr) Fail(std::string("missing \"") + key + "\"");
    if (!v->is_boolean()) Fail(std::string("\"") + key + "\" must be true or false");
    return v->get<bool>();
}

// The fallback is returned as it is, without a range check. hi must not be negative, because it is
// cast to unsigned below.
int64_t OptionalInteger(const json& r, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    const json* v = Member(r, key);
    if (v == nullptr) return fallback;
    const std::string range = std::to_string(lo) + ".." + std::to_string(hi);
    if (!v->is_number_integer()) Fail(std::string("\"") + key + "\" must be a whole number in " + range);
    // Numbers above the int64_t range have to be refused before the conversion:
    // 18446744073709551615 would turn into -1 and pass a range such as -1000..1000.
    if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(hi))
        Fail(std::string("\"") + key + "\" must be in " + range);
    const int64_t n = v->get<int64_t>();
    if (n < lo || n > hi) Fail(std::string("\"") + key + "\" must be in " + range);
    return n;
}

// 0, 1, 3600: as short as the number allows.
std::string Shortest(double x) {
    // A stream's default format drops trailing zeros, so 3600.0 prints as "3600" where
    // std::to_string gives "3600.000000". It keeps six significant digits, enough for the limits
    // used here.
    std::ostringstream out;
    out << x;
    return out.str();
}

// loOpen leaves lo itself out of the range: a "dt" of 0 is refused, while a "delay" of 0 is
// accepted. The error text shows the difference as "(" or "[". The fallback is not held to the
// range.
double OptionalNumber(const json& r, const char* key, double fallback, double lo, double hi, bool loOpen) {
    const json* v = Member(r, key);
    if (v == nullptr) return fallback;
    if (!v->is_number()) Fail(std::string("\"") + key + "\" must be a number");
    const double x = v->get<double>();
    const bool aboveLo = loOpen ? x > lo : x >= lo;
    if (!std::isfinite(x) || !aboveLo || x > hi)
        Fail(std::string("\"") + key + "\" must be in " + (loOpen ? "(" : "[") + Shortest(lo) + ", " + Shortest(hi) + "]");
    return x;
}

json Ok() { return {{"ok", true}}; }

// One line of input, keeping at most kMaxRequestBytes of it (the rest is read past, never
// held); false at the end of the input, or when a signal interrupts the wait.
bool ReadLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // Taking bytes straight from the buffer lets an overlong line be consumed without being
    // stored, which std::getline into a string would not do.
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const std::streambuf::int_type c = buffer->sbumpc();
        if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
            // sbumpc does not touch the stream's state, so the end is recorded by hand. A last
            // line without a newline still counts: "abc" at the end of the input returns true, and
            // the next call returns false.
            in.setstate(std::ios::eofbit);
            return !line.empty() || tooLong;
        }
        const char ch = std::streambuf::traits_type::to_char_type(c);
        if (ch == '\n') return true;
        // A line of exactly kMaxRequestBytes is kept whole; one byte more sets tooLong, and the
        // loop goes on to the newline so that the next call starts on a fresh request.
        if (line.size() < kMaxRequestBytes) {
            line.push_back(ch);
        } else {
            tooLong = true;
        }
    }
}

}  // namespace

AutomationConsole::AutomationConsole(ConsoleTarget& target, float frameDt) : target_(target), frameDt_(frameDt) {}

// Gives one reply for any input, without letting an exception out of the handlers. It can be
// called without Run, and it does not look at quit_, so it still answers after a quit.
std::string AutomationConsole::Handle(std::string_view line) {
    using Op = Reply (AutomationConsole::*)(const Request&);
    static const std::pair<std::string_view, Op> kOps[] = {
        {"step", &AutomationConsole::Step},
        {"click", &AutomationConsole::Click},
        {"press", &AutomationConsole::Press},
        {"release", &AutomationConsole::Release},
        {"touch", &AutomationConsole::Touch},
        {"get", &AutomationConsole::Get},
        {"screen", &AutomationConsole::Screen},
        {"invoke", &AutomationConsole::Invoke},
        {"screenshot", &AutomationConsole::Screenshot},
        {"ads", &AutomationConsole::Ads},
        {"pause", &AutomationConsole::Pause},
        {"quit", &AutomationConsole::Quit},
        {"list", &AutomationConsole::List},
        {"scroll", &AutomationConsole::Scroll},
        {"drag", &AutomationConsole::Drag},
    };
    json reply;
    try {
        // Run refuses overlong lines itself; this covers callers that hand a line over directly.
        if (line.size() > kMaxRequestBytes) Fail("request longer than " + std::to_string(kMaxRequestBytes) + " bytes");
        // With exceptions turned off, malformed text comes back as a discarded value, which gets
        // its own message instead of "internal error".
        const json request = json::parse(line, nullptr, false);
        if (request.is_discarded()) Fail("bad JSON");
        if (!request.is_object()) Fail("a request is a JSON object");
        const std::string op = RequiredString(request, "op");
        Op handler = nullptr;
        for (const auto& [name, fn] : kOps)
            if (name == op) handler = fn;
        if (handler == nullptr) Fail("unknown op '" + op + "'");
        reply = (this->*handler)(request);
    } catch (const RequestError& e) {
        reply = {{"ok", false}, {"error", e.message}};
    } catch (const std::exception& e) {
        // The game itself threw: report it and keep answering.
        reply = {{"ok", false}, {"error", std::string("internal error: ") + e.what()}};
    } catch (...) {
        reply = {{"ok", false}, {"error", "internal error"}};
    }
    // Invalid UTF-8, for instance in an object's name, is replaced here; the default handler would
    // throw, and this line is outside the try. Without indentation, and with newlines in strings
    // escaped, the reply stays on one line.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

void AutomationConsole::Run(std::istream& in, std::ostream& out, const std::function<bool()>& stopWhen) {
    std::string line;
    bool tooLong = false;
    const auto stop = [&stopWhen] { return stopWhen && stopWhen(); };
    // The wait for input can be long, so stopWhen is asked again after the read; a line that
    // arrives once it says stop is dropped without a reply. An empty stopWhen means there is no
    // such condition.
    while (!quit_ && !stop() && ReadLine(in, line, tooLong) && !stop()) {
        if (tooLong) {
            // Only the start of the line was kept, and that part fits the limit, so Handle could
            // not tell that the request had been cut short.
            const json error = {{"ok", false}, {"error", "request longer than " + std::to_string(kMaxRequestBytes) + " bytes"}};
            out << error.dump() << '\n' << std::flush;
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines get no reply, so a client that pairs replies with requests must not count
        // them.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // The flush matters when the client waits for this reply before it sends its next request.
        out << Handle(line) << '\n' << std::flush;
    }
    // The end of the input, or a stop, ends the session as a quit request would, so the game is
    // paused first. After a quit request this has already been done.
    if (!quit_) Quit(json::object());
}

// Runs one frame at the default length, so the reply to an input comes after the game has had a
// frame to act on it. The count is read from the world because a target may choose to skip a
// frame.
AutomationConsole::Reply AutomationConsole::RunFrame() {
    target_.Frame(frameDt_);
    return {{"ok", true}, {"frame", target_.world().time.frameCount}};
}

AutomationConsole::Reply AutomationConsole::Step(const Request& r) {
    // Zero frames is allowed: nothing runs, and the reply tells the current frame number.
    const int64_t frames = OptionalInteger(r, "frames", 1, 0, kMaxStepFrames);
    const auto dt = static_cast<float>(OptionalNumber(r, "dt", static_cast<double>(frameDt_), 0.0, kMaxFrameDt, true));
    for (int64_t i = 0; i < frames; ++i) target_.Frame(dt);
    return {{"ok", true}, {"frame", target_.world().time.frameCount}};
}

// Splits "Component.Operation" and finds both halves in the game. A result means that the
// component exists and has the operation, which callers rely on when they look up its argument.
// Whether an argument is wanted is left to them.
AutomationConsole::NamedHandler AutomationConsole::HandlerNamed(const Request& r) const {
    const std::string name = RequiredString(r, "handler");
    const std::size_t dot = name.find('.');
    // Exactly one dot with text on both sides: "A.B" passes, while "A", ".B", "A." and "A.B.C" are
    // refused.
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size() || name.find('.', dot + 1) != std::string::npos)
        Fail("a handler is Component.Operation, got '" + name + "'");
    const std::string type = name.substr(0, dot);
    std::string operation = name.substr(dot + 1);
    Component* c = target_.FindSingleton(type);
    if (c == nullptr) Fail("no single component named '" + type + "'");
    if (c->Ops() == nullptr || !c->Ops()->Has(operation)) Fail("'" + type + "' has no operation '" + operation + "'");
    std::optional<int> arg;
    // Presence is tested first so that a missing "arg" stays distinct from an "arg" of 0.
    if (r.contains("arg"))
        arg = static_cast<int>(OptionalInteger(r, "arg", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return {name, c, std::move(operation), arg};
}

// Lists the elements a request could mean, whether or not a press can reach them, and sets label
// to the name used in error messages. The list is never empty: when nothing matches it fails, so
// callers may take the front.
std::vector<PointerReach::Bound> AutomationConsole::Candidates(const Request& r, std::string& label) const {
    const bool byTarget = r.contains("target");
    // True both when the two are given and when neither is.
    if (byTarget == r.contains("handler")) Fail("give either \"target\" or \"handler\"");
    if (byTarget) {
        if (r.contains("arg")) Fail("\"arg\" goes with \"handler\"");
        label = RequiredString(r, "target");
        FieldPath::Resolution found = FieldPath::Resolve(label, target_);
        if (!found.value) Fail(found.error);
        // A path may name an object or a component; a component stands for the object it sits on.
        // A null pointer of either type falls through to the error below.
        if (auto* o = std::get_if<GameObject*>(&*found.value); o != nullptr && *o != nullptr) return {{*o, {}}};
        if (auto* c = std::get_if<Component*>(&*found.value); c != nullptr && *c != nullptr) return {{&(*c)->gameObject(), {}}};
        Fail("'" + label + "' is not an object");
    }
    const NamedHandler h = HandlerNamed(r);
    label = h.name;
    if (h.arg) {
        if (h.component->Ops()->ArgOf(h.operation) != OperationArg::Required) Fail("'" + label + "' takes no \"arg\"");
        label += "(" + std::to_string(*h.arg) + ")";
    }
    std::vector<PointerReach::Bound> buttons = PointerReach::ButtonsBoundTo(target_.world(), h.component, h.operation, h.arg);
    if (buttons.empty()) Fail("no button is bound to " + label);
    return buttons;
}

PointerReach AutomationConsole::Reach() const { return PointerReach(target_.world(), target_.ads()); }

// Finds the one point to press. The first candidate a press can reach wins, unless reachable
// candidates carry different arguments, in which case the request is refused.
Vec2 AutomationConsole::Aim(const Request& r) const {
    std::string label;
    const std::vector<PointerReach::Bound> buttons = Candidates(r, label);
    const PointerReach reach = Reach();
    // Buttons that share a handler but give it different arguments are different
    // buttons: a request must say which.
    std::optional<Vec2> first;
    std::optional<int> firstArg;
    std::vector<int> args;
    for (const PointerReach::Bound& b : buttons) {
        const PointerReach::Aim aim = reach.Element(*b.button, label);
        // Elements that cannot be reached are passed over, so a hidden or covered button does not
        // make a request ambiguous.
        if (!aim.point) continue;
        if (!first) {
            first = aim.point;
            firstArg = b.arg;
        }
        // Counts distinct arguments, not buttons: reachable buttons with 3, 5 and 3 give two,
        // which is refused, while 3 and 3 give one and the first is pressed.
        if (b.arg && std::find(args.begin(), args.end(), *b.arg) == args.end()) args.push_back(*b.arg);
    }
    if (args.size() > 1) {
        std::string list;
        for (std::size_t i = 0; i < args.size() && i < kListedArgs; ++i) list += (i == 0 ? "" : ", ") + std::to_string(args[i]);
        if (args.size() > kListedArgs) list += ", ...";
        Fail(std::to_string(args.size()) + " buttons bound to " + label + " can be pressed, with args " + list +
             ": give \"arg\"");
    }
    if (first) return *first;
    // Nothing was reachable, so this call mainly supplies the reason for the error reply.
    const PointerReach::Aim aim = reach.FirstOf(buttons, label);
    if (!aim.point) Fail(aim.error);
    return *aim.point;
}

// Presses a house ad by its part instead of by a point. Each condition is tested before the press,
// so a refused request leaves the ad as it was. No pointer event is queued, and a press still held
// stays held.
AutomationConsole::Reply AutomationConsole::ClickHouseAd(const Request& r) {
    if (r.contains("target") || r.contains("handler")) Fail("give either \"ad\", \"target\" or \"handler\"");
    const std::string which = RequiredString(r, "ad");
    SimulatedAdNetwork* ads = target_.ads();
    if (ads == nullptr) Fail("there are no house ads");
    const AdOverlay::Layout layout = AdOverlay::LayoutOf(*ads);
    const bool interstitial = layout.fullScreen == AdOverlay::FullScreen::Interstitial;
    AdTarget hit = AdTarget::None;
    if (which == "close" || which == "body") {
        if (layout.fullScreen == AdOverlay::FullScreen::None) Fail("no full-screen ad is up");
        if (which == "body") {
            hit = interstitial ? AdTarget::InterstitialBody : AdTarget::RewardedBody;
        } else {
            if (!layout.closeShown) Fail("the ad's close button is not shown yet");
            hit = interstitial ? AdTarget::InterstitialClose : AdTarget::RewardedClose;
        }
    } else if (which == "banner") {
        if (layout.fullScreen != AdOverlay::FullScreen::None) Fail("the banner is covered by the full-screen ad");
        if (!layout.banner) Fail("no banner is shown");
        hit = AdTarget::Banner;
    } else {
        Fail("\"ad\" is \"close\", \"body\" or \"banner\"");
    }
    PressHouseAd(*ads, hit);
    return RunFrame();
}

AutomationConsole::Reply AutomationConsole::Click(const Request& r) {
    if (r.contains("ad")) return ClickHouseAd(r);
    const Vec2 at = Aim(r);
    target_.world().QueuePointer({PointerPhase::Down, at});
    // Both events are queued before the single frame runs, at the same point, so the finger does
    // not move between them.
    target_.world().QueuePointer({PointerPhase::Up, at});
    // The finger is up now, so a later release without a target must not reuse the point of an
    // earlier press.
    pressAt_.reset();
    return RunFrame();
}

AutomationConsole::Reply AutomationConsole::Press(const Request& r) {
    const Vec2 at = Aim(r);
    target_.world().QueuePointer({PointerPhase::Down, at});
    // Aim throws when there is nothing to press, so a failed press leaves the remembered point
    // alone. A second press replaces it.
    pressAt_ = at;
    return RunFrame();
}

AutomationConsole::Reply AutomationConsole::Release(const Request& r) {
    // With a target the finger lets go over it (wherever the press was); without one it
    // lets go where it went down.
    Vec2 at{0.0f};
    if (r.contains("target") || r.contains("handler")) {
        std::string label;
        // Takes the first candidate without asking whether a press could reach it or whether the
        // arguments differ: a finger may lift over something covered.
        const GameObject& over = *Candidates(r, label).front().button;
        // When no part of the element is visible, the centre of its full rectangle is used.
        at = PointerReach::VisibleCentre(over).value_or(ui::RectOf(over).center());
    } else if (pressAt_) {
        at = *pressAt_;
    } else {
        Fail("nothing is pressed");
    }
    target_.world().QueuePointer({PointerPhase::Up, at});
    pressAt_.reset();
    return RunFrame();
}

// Works on the touch area with a remembered point of its own, apart from the one press and release
// share.
AutomationConsole::Reply AutomationConsole::Touch(const Request& r) {
    const std::string phase = RequiredString(r, "phase");
    if (phase == "down") {
        const PointerReach::Aim aim = Reach().TouchArea(target_.touchArea());
        if (!aim.point) Fail(aim.error);
        target_.world().QueuePointer({PointerPhase::Down, *aim.point});
        touchAt_ = aim.point;
        return RunFrame();
    }
    if (phase == "up") {
        if (!touchAt_) Fail("the touch area is not pressed");
        // The finger lifts where it went down. Aiming again could fail if something has covered
        // the area since.
        target_.world().QueuePointer({PointerPhase::Up, *touchAt_});
        touchAt_.reset();
        return RunFrame();
    }
    Fail("\"phase\" is \"down\" or \"up\"");
}

AutomationConsole::Reply AutomationConsole::Get(const Request& r) {
    const FieldPath::Resolution found = FieldPath::Resolve(RequiredString(r, "path"), target_);
    if (!found.value) Fail(found.error);
    return {{"ok", true}, {"value", PathValueJson(*found.value)}};
}

AutomationConsole::Reply AutomationConsole::Screen(const Request&) {
    // A full-screen house ad over the game is part of what the player sees.
    json ad = nullptr;
    if (const SimulatedAdNetwork* ads = target_.ads()) {
        const AdOverlay::FullScreen shown = AdOverlay::LayoutOf(*ads).fullScreen;
        if (shown != AdOverlay::FullScreen::None) ad = shown == AdOverlay::FullScreen::Interstitial ? "interstitial" : "rewarded";
    }
    Reply reply{{"ok", true}, {"screen", target_.Screen()}, {"ad", ad}};
    // "panel" is left out when there is none, unlike "ad", which is then null.
    if (const std::string panel = target_.Panel(); !panel.empty()) reply["panel"] = panel;
    return reply;
}

// Runs the operation directly on its component: no pointer, no test that a button is reachable,
// and no frame afterwards. A script that needs the effect of a frame must step one itself.
AutomationConsole::Reply AutomationConsole::Invoke(const Request& r) {
    const NamedHandler h = HandlerNamed(r);
    // The dereference relies on HandlerNamed having confirmed that the operation exists.
    const OperationArg wants = *h.component->Ops()->ArgOf(h.operation);
    if (wants == OperationArg::Required && !h.arg) Fail("'" + h.name + "' needs a whole-number \"arg\"");
    if (wants != OperationArg::Required && h.arg) Fail("'" + h.name + "' takes no \"arg\"");
    // Before its start a component has not set itself up (the first frame starts those
    // that are shown, showing an object starts its own): its operations would act on
    // nothing.
    if (!h.component->started())
        Fail("'" + h.name + "' cannot run yet: '" + std::string(h.component->TypeName()) +
             "' has not started (step a frame, or show its object)");
    if (!h.component->Call(h.operation, h.arg)) Fail("'" + h.name + "' does not take that argument");
    return Ok();
}

// A named element goes through Aim and so follows the rules of a click; without one, the list now
// visible is used.
Vec2 AutomationConsole::ListPoint(const Request& r) const {
    if (r.contains("target") || r.contains("handler")) return Aim(r);
    const std::optional<Vec2> at = Reach().VisibleList();
    if (!at) Fail("no list is shown that can be scrolled");
    return *at;
}

AutomationConsole::Reply AutomationConsole::Scroll(const Request& r) {
    const auto notches = static_cast<float>(OptionalInteger(r, "notches", 0, -kMaxScrollSteps, kMaxScrollSteps));
    const auto pages = static_cast<int>(OptionalInteger(r, "pages", 0, -kMaxScrollSteps, kMaxScrollSteps));
    // Either amount may be left out, and both may be given together. Explicit zeros are refused
    // like missing ones, since nothing would move.
    if (notches == 0.0f && pages == 0) Fail("give \"notches\" or \"pages\" (positive: towards the top)");
    const Vec2 at = ListPoint(r);
    target_.world().QueuePointer({PointerPhase::Scroll, at, notches, pages});
    return RunFrame();
}

AutomationConsole::Reply AutomationConsole::Drag(const Request& r) {
    // Tested here because OptionalNumber would quietly turn a missing "dy" into 0.
    if (!r.contains("dy")) Fail("missing \"dy\"");
    const auto dy = static_cast<float>(OptionalNumber(r, "dy", 0.0, -kMaxDragDistance, kMaxDragDistance, false));
    const int64_t frames = OptionalInteger(r, "frames", kDefaultDragFrames, 1, kMaxDragFrames);
    const Vec2 from = ListPoint(r);
    // A finger down, moved a step each frame, lifted where it stopped: a quick one flings.
    target_.world().QueuePointer({PointerPhase::Down, from});
    RunFrame();
    // Each position is worked out from the start point, so rounding does not build up. With dy 300
    // and 6 frames the moves land at 50, 100 and so on to 300; with the frames for down and up,
    // the request runs 8 frames.
    for (int64_t i = 1; i <= frames; ++i) {
        target_.world().QueuePointer({PointerPhase::Move, from + Vec2(0.0f, dy * static_cast<float>(i) / static_cast<float>(frames))});
        RunFrame();
    }
    target_.world().QueuePointer({PointerPhase::Up, from + Vec2(0.0f, dy)});
    pressAt_.reset();
    return RunFrame();
}

AutomationConsole::Reply AutomationConsole::List(const Request&) {
    // What a player could press right now: every button a press can reach, named as a
    // click request would name it.
    const PointerReach reach = Reach();
    const PathIndex paths(target_);
    json buttons = json::array();
    for (const auto& o : target_.world().objects()) {
        const auto* button = o->Get<Button>();
        if (button == nullptr) continue;
        // A button is named by its first onClick binding, or by its first onPressed one if it has
        // none; further bindings are not listed. A button with neither, or whose binding has no
        // target, is skipped.
        const Binding* call = !button->onClick.empty() ? &button->onClick.front()
                              : !button->onPressed.empty() ? &button->onPressed.front()
                                                           : nullptr;
        if (call == nullptr || call->target == nullptr) continue;
        // The battle's touch area counts where nothing covers it, not only at its centre.
        const bool reachable = o.get() == target_.touchArea() ? reach.TouchArea(o.get()).point.has_value()
                                                              : reach.Element(*o, o->name).point.has_value();
        if (!reachable) continue;
        json entry = {{"object", o->name}, {"handler", std::string(call->target->TypeName()) + "." + call->operation}};
        const std::string path = paths.PathOf(*o);
        // A null "target" means that no path leads to the object; the entry's "handler" is still
        // given.
        entry["target"] = path.empty() ? json(nullptr) : json(path);
        if (call->arg) entry["arg"] = *call->arg;
        buttons.push_back(std::move(entry));
    }
    return {{"ok", true}, {"screen", target_.Screen()}, {"buttons", std::move(buttons)}};
}

AutomationConsole::Reply AutomationConsole::Screenshot(const Request& r) {
    const std::string file = RequiredString(r, "file");
    if (file.empty()) Fail("\"file\" is empty");
    // The target reports success as an empty string.
    if (std::string error = target_.Screenshot(file); !error.empty()) Fail(error);
    return Ok();
}

// Each request sets both values: leaving out "delay" sets it to 0 instead of keeping the earlier
// one.
AutomationConsole::Reply AutomationConsole::Ads(const Request& r) {
    const bool fill = RequiredBool(r, "fill");
    const double delay = OptionalNumber(r, "delay", 0.0, 0.0, kMaxAdDelaySeconds, false);
    target_.ConfigureAds(fill, static_cast<float>(delay));
    return Ok();
}

AutomationConsole::Reply AutomationConsole::Pause(const Request& r) {
    // Remembered so that Quit does not pause a game that is already paused.
    paused_ = RequiredBool(r, "value");
    target_.Pause(paused_);
    return Ok();
}

AutomationConsole::Reply AutomationConsole::Quit(const Request&) {
    // The app goes to the background before it ends, so the game saves.
    if (!paused_) target_.Pause(true);
    paused_ = true;
    // Run tests this before its next read, so the reply to the quit request is still written.
    quit_ = true;
    return Ok();
}

}  // namespace pt
