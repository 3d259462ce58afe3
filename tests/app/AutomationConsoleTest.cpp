// The automation console on a small hand-built world: the path grammar, what each request
// replies, clicks through the real hit test, and that no request can stop the console.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutomationConsole.h"
#include "app/ConsoleTarget.h"
#include "platform/GameObject.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "state/Int128.h"

namespace pt {
namespace {

using nlohmann::json;

// The fixture passes this to the console as its frame length. A step request without "dt" must
// advance the world by this much, which StepRunsFramesOfTheGivenTime checks.
constexpr float kConsoleFrame = 1.0f / 30.0f;
// Rows whose fields and operations are named from a stem, as the skill shops name theirs.
const std::string kStems[] = {"Fire", "Ice"};
// Six cells of 200 make a list 1200 tall. Seen through the 400-tall window it can scroll from 0 to
// 800, the bottom stop the scroll test expects.
constexpr int kCells = 6;
constexpr float kCellHeight = 200.0f;

// Stands in for a game manager: a field of every kind the console reads, and operations.
class Keeper : public Component {
public:
    // This is the name that starts a path such as Keeper.count and a handler such as Keeper.Tap.
    // FindSingleton compares against it, so changing it breaks the requests below.
    std::string_view TypeName() const override { return "Keeper"; }
    // The table is a function-local static, built on the first call and shared by every Keeper. It
    // holds member pointers and not an instance, and the returned pointer stays valid while the
    // program runs.
    const OperationTable* Ops() const override {
        static const Operations<Keeper> ops = [] {
            Operations<Keeper> o{{"Tap", &Keeper::Tap}, {"Add", &Keeper::Add}, {"Down", &Keeper::Down}, {"Up", &Keeper::Up},
                                 {"Equip", &Keeper::Equip}};
            // Each name is made from a stem and bound with its row fixed: row 0 gives
            // BuyingFireSkillPressed and row 1 gives BuyingIceSkillPressed. Both call Buy, but
            // since the row is already supplied, an invoke that adds its own "arg" is refused.
            for (int row = 0; row < 2; ++row) o.Add("Buying" + kStems[row] + "SkillPressed", &Keeper::Buy, row);
            return o;
        }();
        return &ops;
    }
    // The strings given here are what a path can name after Keeper. The tests expect exact names
    // and exact reply shapes, so a renamed or retyped entry has to be changed in their tables too.
    void Reflect(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("ready", ready);
        v.Field("title", title);
        v.Field("home", home);
        v.Field("aim", aim);
        // This is 2^127 - 1, far beyond what a 64-bit integer or a double can hold exactly. The
        // reply must carry it as a string with every digit intact.
        v.Text("coins", [] { return std::string("170141183460469231731687303715884105727"); });
        // With the last argument true the text is treated as JSON, so the reply holds an object
        // with "npa" and not a quoted string.
        v.Text("extras", [] { return std::string(R"({"npa":"1"})"); }, true);
        // Also marked as JSON, but it does not parse. The get must then still succeed and return
        // the raw text as a plain string.
        v.Text("brokenExtras", [] { return std::string("{not json"); }, true);
        v.Object("panel", panel);
        v.Object("corner", corner);
        // A null object has two expected outcomes: reading the path itself gives JSON null, while
        // going one name further, as in Keeper.nothing.Image, is an error.
        v.Object("nothing", nullptr);
        v.Objects("shields", shields);
        v.Ref("label", label);
        v.Field("levels", std::span<int32_t>(levels));
        v.Field("speeds", std::span<float>(speeds));
        v.Field("owned", std::span<bool>(owned));
        v.Field("names", std::span<std::string>(names));
        v.Decimals("prices", prices);
        v.Refs("equipButtons", equipButtons);
        for (int row = 0; row < 2; ++row) {
            std::string stem = kStems[row];
            // Lowering the first letter turns "Fire" into "fire", so row 0 is read as fireEQBool,
            // whereas the operation above keeps the capital. The cast to unsigned char is needed
            // because std::tolower is undefined for negative values.
            stem[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(stem[0])));
            v.Field(stem + "EQBool", bought[static_cast<std::size_t>(row)]);
        }
    }
    void Tap() { ++taps; }
    void Add(int n) { total += n; }
    void Down() { ++downs; }
    void Up() { ++ups; }
    void Equip(int n) { equipped = n; }
    // The row indexes bought directly, so it must be 0 or 1. The operation table binds just those
    // two values.
    void Buy(int row) { bought[static_cast<std::size_t>(row)] = true; }

    int32_t count = 7;
    float speed = 2.5f;
    bool ready = true;
    std::string title = "Stage 1";
    Vec3 home{1.0f, 2.0f, 3.0f};
    Vec2 aim{4.0f, 5.0f};
    GameObject* panel = nullptr;
    GameObject* corner = nullptr;
    std::vector<GameObject*> shields;
    Text* label = nullptr;
    int taps = 0, total = 0, downs = 0, ups = 0, equipped = 0;
    std::array<int32_t, 3> levels{1, 2, 3};
    std::array<float, 2> speeds{0.5f, 1.5f};
    std::array<bool, 3> owned{true, false, true};
    std::array<std::string, 2> names{"one", "two"};
    // The second price has 23 digits, more than 64 bits can hold, so a reply that went through a
    // 64-bit integer or a double would not match the expected string.
    std::array<Int128, 2> prices{Int128(7), Int128::Parse("12345678901234567890123").value()};
    // The entries start as null and are filled by TestTarget while it builds the list, so entry i
    // is the button inside cell i.
    std::array<Button*, kCells> equipButtons{};
    std::array<bool, 2> bought{};
};

// TestTarget puts one of these on each of its two shields. With two in the world the type name is
// not a valid start of a path, so health is reached through Keeper.shields[i].ShieldHealth.
class ShieldHealth : public Component {
public:
    std::string_view TypeName() const override { return "ShieldHealth"; }
    void Reflect(FieldVisitor& v) override { v.Field("health", health); }
    int32_t health = 0;
};

// A canvas with a panel holding a play button (bound to Keeper.Tap), an image in a corner,
// a cover that can hide them, and under everything a full-screen touch area whose press and release go to
// Keeper.Down and Keeper.Up.
class TestTarget : public ConsoleTarget {
public:
    // The keeper is made first because the buttons built after it store a pointer to it in their
    // bindings. The order in which siblings are created also matters: it decides what is drawn
    // over what, and so which element a press reaches.
    TestTarget() {
        GameObject& manager = world_.Create("Manager");
        keeper = &manager.Add<Keeper>();
        for (int i = 0; i < 2; ++i) {
            GameObject& s = world_.Create("Shield" + std::to_string(i), &manager);
            // The shields get 10 and 20, so a path that picks the wrong entry shows up as a wrong
            // number.
            s.Add<ShieldHealth>().health = 10 * (i + 1);
            keeper->shields.push_back(&s);
        }

        GameObject& under = world_.Create("UnderCanvas");
        // The negative order puts this canvas beneath the main one, so the touch area gets a press
        // only where nothing above it takes the press.
        under.Add<Canvas>().sortOrder = -1;
        touch = &world_.Create("TouchArea", &under);
        touch->MakeRect(RectTransform::Fill());
        touch->Add<Image>();
        Button& touchButton = touch->Add<Button>();
        // Down and Up hang on the press and the release, not on a click. Even half a touch that
        // falls through to this area therefore changes a counter the tests can see.
        touchButton.onPressed.push_back({keeper, "Down", {}});
        touchButton.onReleased.push_back({keeper, "Up", {}});

        GameObject& canvas = world_.Create("Canvas");
        canvas.Add<Canvas>();
        panel = &world_.Create("Panel", &canvas);
        // The panel is 400 by 200 in the middle of the screen and so lies over the centre of the
        // touch area. A touch request has to find a free point beside it.
        panel->MakeRect(RectTransform::At({0, 0}, {400, 200}));
        panel->Add<Image>().sprite = "panel";
        play = &world_.Create("PlayButton", panel);
        play->MakeRect(RectTransform::At({0, 0}, {200, 100}));
        play->Add<Image>().sprite = "play";
        play->Add<Button>().onClick.push_back({keeper, "Tap", {}});
        // The caption fills the play button and has no Button of its own. A click aimed at
        // Keeper.label must therefore end up at the button that is its parent.
        GameObject& caption = world_.Create("Caption", play);
        caption.MakeRect(RectTransform::Fill());
        keeper->label = &caption.Add<Text>();
        keeper->label->text = "PLAY";
        GameObject& corner = world_.Create("Corner", &canvas);
        corner.MakeRect(RectTransform::At({-400, 800}, {100, 100}));
        corner.Add<Image>();
        keeper->corner = &corner;
        // Created after the panel and the corner but before the list window, the cover is drawn
        // over the first two and under the list. It starts inactive, and the tests switch it on to
        // block the play button and the touch area.
        cover = &world_.Create("Cover", &canvas);
        cover->MakeRect(RectTransform::Fill());
        cover->Add<Image>();
        cover->SetActive(false);
        keeper->panel = panel;

        // A 400-tall window at the bottom onto six 200-tall cells: cells 0 and 1 in view.
        GameObject& window = world_.Create("ListWindow", &canvas);
        // Centred at -600 and 400 tall, the window spans -800 to -400. The panel spans -100 to
        // 100, so the two do not overlap.
        window.MakeRect(RectTransform::At({0, -600}, {600, 400}));
        window.Add<Image>();
        list = &world_.Create("List", &window);
        // Anchor and pivot are both at the top centre, so y 0 shows the top of the list. Raising
        // anchoredPosition.y moves the list up and brings lower cells into view.
        list->MakeRect(RectTransform::Anchored({0.5f, 1.0f}, {0, 0}, {600, kCellHeight * kCells}, {0.5f, 1.0f}));
        window.Add<ScrollView>().content = list;
        for (int i = 0; i < kCells; ++i) {
            GameObject& cell = world_.Create("Cell" + std::to_string(i), list);
            // Cells hang down from the top of the list: cell 3 sits at -600 and covers 600 to 800
            // below the top. A window scrolled to y shows the stretch from y to y + 400.
            cell.MakeRect(RectTransform::Anchored({0.5f, 1.0f}, {0, -kCellHeight * static_cast<float>(i)}, {600, kCellHeight}, {0.5f, 1.0f}));
            GameObject& equip = world_.Create("EquipButton" + std::to_string(i), &cell);
            equip.MakeRect(RectTransform::At({0, 0}, {200, 100}));
            equip.Add<Image>();
            Button& b = equip.Add<Button>();
            // The argument counts from 1 while cells and equipButtons count from 0, so cell 3 is
            // pressed with "arg" 4. Since equipped starts at 0, a button that fired can be told
            // from none having fired.
            b.onClick.push_back({keeper, "Equip", i + 1});
            keeper->equipButtons[static_cast<std::size_t>(i)] = &b;
        }
        // Booting comes after the whole world is built and runs no frame: frameCount is still 0
        // afterwards. The keeper does not count as started until the first step, which is why
        // invoke is refused before then.
        world_.Boot();
    }

    World& world() override { return world_; }
    // Both clocks get the same dt, with the ad network going first. A step request therefore moves
    // ad loading and the ad's closing delay along with the game.
    void Frame(float dt) override {
        adNetwork.Update(dt);
        world_.Frame(dt);
    }
    // Nothing is really paused here. The call is only recorded, so a test can check how often and
    // in which order the console asked for it.
    void Pause(bool pause) override { log.push_back(pause ? "pause" : "resume"); }
    std::string Screen() const override { return "battle"; }
    // Walks the components of every object and gives up at the second match, so null means either
    // none or more than one. A path starting at ShieldHealth fails for the second reason, one
    // starting at Nobody for the first.
    Component* FindSingleton(std::string_view typeName) const override {
        Component* found = nullptr;
        for (const auto& o : world_.objects())
            for (const auto& c : o->components())
                if (c->TypeName() == typeName) {
                    if (found != nullptr) return nullptr;
                    found = c.get();
                }
        return found;
    }
    // A component is kept when looking up its own type name leads back to itself, which drops
    // types that occur more than once. Each lookup walks the world again, which is fine for a
    // world this small.
    std::vector<Component*> Singletons() const override {
        std::vector<Component*> out;
        for (const auto& o : world_.objects())
            for (const auto& c : o->components())
                if (FindSingleton(c->TypeName()) == c.get()) out.push_back(c.get());
        return out;
    }
    GameObject* touchArea() const override { return touch; }
    SimulatedAdNetwork* ads() override { return &adNetwork; }
    // The settings are recorded and not passed to adNetwork, so the house ad test configures the
    // network directly. std::to_string writes six decimals, hence "ads nofill 2.000000" in the
    // expected log.
    void ConfigureAds(bool fill, float delay) override {
        log.push_back("ads " + std::string(fill ? "fill " : "nofill ") + std::to_string(delay));
    }
    // An empty string means success and any other text is the error for the reply. One fixed file
    // name is made to fail so that the error path can be tested without touching the disk.
    std::string Screenshot(const std::filesystem::path& file) override {
        log.push_back("shot " + file.string());
        return file == "unwritable.png" ? "cannot write unwritable.png" : "";
    }

    // These raw pointers lead into objects held by world_, so they are good only while the target
    // lives.
    Keeper* keeper = nullptr;
    GameObject* panel = nullptr;
    GameObject* play = nullptr;
    GameObject* cover = nullptr;
    GameObject* touch = nullptr;
    GameObject* list = nullptr;
    std::vector<std::string> log;
    SimulatedAdNetwork adNetwork;

private:
    World world_;
};

class AutomationConsoleTest : public ::testing::Test {
protected:
    // json::parse throws when the reply is not valid JSON, so each request sent this way also
    // checks that the console answered with well-formed JSON.
    json Send(const std::string& line) { return json::parse(console.Handle(line)); }
    // The error a request gets, or "" when it succeeds.
    std::string ErrorOf(const std::string& line) {
        // A reply without "ok", or a failed one without "error", makes at() throw and fails the
        // test. Comparing the result with "" is thus a check that the request succeeded.
        const json reply = Send(line);
        return reply.at("ok").get<bool>() ? "" : reply.at("error").get<std::string>();
    }

    // The target is declared before the console because the console is built on it, and members
    // are destroyed in reverse order. GoogleTest creates a new fixture for each test, so no test
    // sees another's counters or log.
    TestTarget target;
    AutomationConsole console{target, kConsoleFrame};
};

TEST_F(AutomationConsoleTest, GetFollowsFieldsEntriesAndComponents) {
    // The braces follow the JSON library's rule for initializer lists: a list of pairs that each
    // start with a string becomes an object, as for extras, while plain numbers become an array,
    // as for home.
    const struct {
        const char* path;
        json value;
    } cases[] = {
        {"Keeper.count", 7},
        {"Keeper.speed", 2.5},
        {"Keeper.ready", true},
        {"Keeper.title", "Stage 1"},
        {"Keeper.home", {1.0, 2.0, 3.0}},
        {"Keeper.aim", {4.0, 5.0}},
        {"Keeper.coins", "170141183460469231731687303715884105727"},
        {"Keeper.extras", {{"npa", "1"}}},
        {"Keeper.brokenExtras", "{not json"},
        {"Keeper.nothing", nullptr},
        {"Keeper.shields[1].ShieldHealth.health", 20},
        {"Keeper.label.text", "PLAY"},
        // A component leads to the other components of its object, by class name.
        {"Keeper.label.Text.fontSize", 48.0},
        {"Keeper.panel.Image.sprite", "panel"},
    };
    for (const auto& c : cases) {
        const json reply = Send(json{{"op", "get"}, {"path", c.path}}.dump());
        // The whole reply is compared, so an unexpected extra key fails as well as a wrong value.
        EXPECT_EQ(reply, (json{{"ok", true}, {"value", c.value}})) << c.path;
    }
}

TEST_F(AutomationConsoleTest, GetReadsArraysWholeAndByEntryAndFieldsNamedFromAStem) {
    // Setting one row makes the two stem-named fields differ, so fireEQBool and iceEQBool cannot
    // be swapped without a failure.
    target.keeper->bought[1] = true;
    const struct {
        const char* path;
        json value;
    } cases[] = {
        {"Keeper.levels", {1, 2, 3}},
        {"Keeper.levels[2]", 3},
        {"Keeper.speeds[1]", 1.5},
        {"Keeper.owned", {true, false, true}},
        {"Keeper.owned[1]", false},
        {"Keeper.names[0]", "one"},
        {"Keeper.prices", {"7", "12345678901234567890123"}},
        {"Keeper.prices[1]", "12345678901234567890123"},
        {"Keeper.fireEQBool", false},
        {"Keeper.iceEQBool", true},
    };
    for (const auto& c : cases) {
        const json reply = Send(json{{"op", "get"}, {"path", c.path}}.dump());
        EXPECT_EQ(reply, (json{{"ok", true}, {"value", c.value}})) << c.path;
    }
    // A component reference is described by the object it sits on, which is why a Button answers
    // with the name EquipButton3.
    EXPECT_EQ(Send(R"({"op":"get","path":"Keeper.equipButtons[3]"})").at("value").at("name"), "EquipButton3");
    EXPECT_EQ(Send(R"({"op":"get","path":"Keeper.equipButtons"})").at("value").size(), static_cast<std::size_t>(kCells));
    EXPECT_EQ(Send(R"({"op":"get","path":"Keeper.equipButtons[3].Image.sprite"})").at("value"), "");

    // The first three use an index equal to the length, the smallest one out of range. With 3
    // levels, [2] is the last entry and [3] must be refused.
    const struct {
        const char* path;
        const char* error;
    } errors[] = {
        {"Keeper.levels[3]", "'Keeper.levels' has 3 entries, no [3]"},
        {"Keeper.prices[2]", "'Keeper.prices' has 2 entries, no [2]"},
        {"Keeper.equipButtons[6]", "'Keeper.equipButtons' has 6 entries, no [6]"},
        {"Keeper.equipButtons.Image", "'Keeper.equipButtons' is a list: pick an entry with [index]"},
        {"Keeper.levels[0].more", "'Keeper.levels[0]' is a value and has no field 'more'"},
    };
    for (const auto& c : errors) EXPECT_EQ(ErrorOf(json{{"op", "get"}, {"path", c.path}}.dump()), c.error) << c.path;
}

TEST_F(AutomationConsoleTest, ClickByHandlerNamesTheArgumentOfTheButtonItMeans) {
    // The cases share one target and run in order, so equipped carries over. The second case sets
    // it to 1, and the failing requests after it must leave that 1 alone. Without "arg" only the
    // two buttons in view count as candidates, not all six.
    const struct {
        const char* request;
        const char* error;  // "" when it clicks
        int equipped;
    } cases[] = {
        {R"({"op":"click","handler":"Keeper.Equip","arg":2})", "", 2},
        {R"({"op":"click","handler":"Keeper.Equip","arg":1})", "", 1},
        {R"({"op":"click","handler":"Keeper.Equip","arg":4})", "'Keeper.Equip(4)' is scrolled out of view", 1},
        {R"({"op":"click","handler":"Keeper.Equip","arg":9})", "no button is bound to Keeper.Equip(9)", 1},
        {R"({"op":"click","handler":"Keeper.Equip"})",
         "2 buttons bound to Keeper.Equip can be pressed, with args 1, 2: give \"arg\"", 1},
        {R"({"op":"click","handler":"Keeper.Tap","arg":1})", "'Keeper.Tap' takes no \"arg\"", 1},
        {R"({"op":"click","target":"Keeper.panel","arg":1})", "\"arg\" goes with \"handler\"", 1},
        {R"({"op":"click","handler":"Keeper.Equip","arg":"2"})", "\"arg\" must be a whole number in -2147483648..2147483647", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf(c.request), c.error) << c.request;
        EXPECT_EQ(target.keeper->equipped, c.equipped) << c.request;
    }
    // Scrolled down by three cells, cell 3 is in view and cell 1 is not.
    target.list->rect()->anchoredPosition.y = 3 * kCellHeight;
    // At y 600 the window shows 600 to 1000 of the list, which is cells 3 and 4. Their arguments
    // are 4 and 5.
    EXPECT_EQ(ErrorOf(R"({"op":"click","handler":"Keeper.Equip","arg":4})"), "");
    EXPECT_EQ(target.keeper->equipped, 4);
    EXPECT_EQ(ErrorOf(R"({"op":"click","handler":"Keeper.Equip","arg":2})"), "'Keeper.Equip(2)' is scrolled out of view");
    EXPECT_EQ(ErrorOf(R"({"op":"click","target":"Keeper.equipButtons[1]"})"), "'Keeper.equipButtons[1]' is scrolled out of view");
    EXPECT_EQ(ErrorOf(R"({"op":"click","target":"Keeper.equipButtons[4]"})"), "");
    EXPECT_EQ(target.keeper->equipped, 5);
}

TEST_F(AutomationConsoleTest, InvokeChecksTheArgumentAgainstTheOperation) {
    // The first case must set only the Ice row. The second names the Fire row but is refused for
    // its extra argument, so bought[0] has to stay false.
    const struct {
        const char* request;
        const char* error;
    } cases[] = {
        {R"({"op":"invoke","handler":"Keeper.BuyingIceSkillPressed"})", ""},
        {R"({"op":"invoke","handler":"Keeper.BuyingFireSkillPressed","arg":1})", "'Keeper.BuyingFireSkillPressed' takes no \"arg\""},
        {R"({"op":"invoke","handler":"Keeper.Equip"})", "'Keeper.Equip' needs a whole-number \"arg\""},
        {R"({"op":"invoke","handler":"Keeper.Tap","arg":3})", "'Keeper.Tap' takes no \"arg\""},
    };
    Send(R"({"op":"step"})");  // the keeper starts
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.request), c.error) << c.request;
    EXPECT_EQ(target.keeper->bought, (std::array<bool, 2>{false, true})) << "each name calls its own row";
    // The request for Tap with an argument was refused, so the operation must not have run with
    // the argument ignored.
    EXPECT_EQ(target.keeper->taps, 0);
}

TEST_F(AutomationConsoleTest, ListAnswersWhatAPlayerCouldPressNow) {
    auto listed = [&] {
        const json reply = Send(R"({"op":"list"})");
        EXPECT_EQ(reply.at("screen"), "battle");
        return reply.at("buttons");
    };
    const json all = listed();
    // The touch area comes first, from the lower canvas. "arg" appears only where the binding has
    // one, and "target" is null for the touch area and the play button because no Keeper field
    // refers to them.
    const json expected = json::parse(R"([
        {"object":"TouchArea","handler":"Keeper.Down","target":null},
        {"object":"PlayButton","handler":"Keeper.Tap","target":null},
        {"object":"EquipButton0","handler":"Keeper.Equip","arg":1,"target":"Keeper.equipButtons[0]"},
        {"object":"EquipButton1","handler":"Keeper.Equip","arg":2,"target":"Keeper.equipButtons[1]"}
    ])");
    EXPECT_EQ(all, expected) << "cells 2 to 5 are scrolled out of view";

    // This gives y 900. Cell 4 covers 800 to 1000 and its button 850 to 950, so just the lower
    // half of the button shows, and that is enough for it to be listed.
    target.list->rect()->anchoredPosition.y = 5 * kCellHeight - 100.0f;  // cell 4 half in view, cell 5 whole
    // A button that is not interactable drops out of the list even though it is still visible.
    target.play->Get<Button>()->interactable = false;
    auto objects = [&] {
        std::vector<std::string> out;
        for (const json& b : listed()) out.push_back(b.at("object"));
        return out;
    };
    EXPECT_EQ(objects(), (std::vector<std::string>{"TouchArea", "EquipButton4", "EquipButton5"}));

    target.cover->SetActive(true);
    EXPECT_EQ(objects(), (std::vector<std::string>{"EquipButton4", "EquipButton5"}))
        << "the cover hides the touch area, not the list drawn over it";
    EXPECT_EQ(target.world().time.frameCount, 0) << "listing runs no frame";
}

TEST_F(AutomationConsoleTest, ScrollAndDragMoveTheListShownAsTheWheelAndAFingerWould) {
    auto y = [&] { return target.list->rect()->anchoredPosition.y; };
    EXPECT_EQ(ErrorOf(R"({"op":"scroll","notches":-2})"), "");
    // Two notches move the list by 240, so one notch is worth 120 here. A negative count scrolls
    // down, which raises y.
    EXPECT_FLOAT_EQ(y(), 240.0f) << "two notches towards the player: further down";
    EXPECT_EQ(ErrorOf(R"({"op":"scroll","pages":1})"), "");
    EXPECT_FLOAT_EQ(y(), 0.0f) << "a page up, stopped at the top";
    EXPECT_EQ(ErrorOf(R"({"op":"scroll","pages":-9,"target":"Keeper.equipButtons[0]"})"), "");
    // Nine pages would go far past the end, so y stops at 1200 - 400 = 800.
    EXPECT_FLOAT_EQ(y(), 800.0f) << "over a named element; stopped at the bottom";

    target.list->rect()->anchoredPosition.y = 0.0f;
    // A positive dy moves the finger up and carries the list with it, so y grows and lower cells
    // appear, the same direction as negative notches.
    EXPECT_EQ(ErrorOf(R"({"op":"drag","dy":150,"frames":3})"), "");
    const float dragged = y();
    EXPECT_GT(dragged, 100.0f) << "the list follows the finger up";
    Send(R"({"op":"step","frames":30})");
    EXPECT_GT(y(), dragged) << "and a quick drag glides on";
    EXPECT_EQ(target.keeper->equipped, 0) << "a drag is no tap";

    const struct {
        const char* request;
        const char* error;
    } errors[] = {
        {R"({"op":"scroll"})", "give \"notches\" or \"pages\" (positive: towards the top)"},
        {R"({"op":"scroll","notches":1.5})", "\"notches\" must be a whole number in -1000..1000"},
        {R"({"op":"drag"})", "missing \"dy\""},
        {R"({"op":"drag","dy":10,"frames":0})", "\"frames\" must be in 1..300"},
        {R"({"op":"scroll","notches":1,"target":"Keeper.count"})", "'Keeper.count' is not an object"},
    };
    for (const auto& c : errors) EXPECT_EQ(ErrorOf(c.request), c.error) << c.request;
    // The parent of the list is the window that holds the ScrollView, and hiding it leaves nothing
    // to scroll. This comes last because the requests above need the list shown.
    target.list->parent()->SetActive(false);
    EXPECT_EQ(ErrorOf(R"({"op":"scroll","notches":1})"), "no list is shown that can be scrolled");
}

TEST_F(AutomationConsoleTest, GetDescribesObjects) {
    target.panel->transform.localScale = {2.0f, 2.0f, 1.0f};
    const json panel = Send(R"({"op":"get","path":"Keeper.panel"})").at("value");
    EXPECT_EQ(panel.at("name"), "Panel");
    EXPECT_EQ(panel.at("active"), true);
    EXPECT_EQ(panel.at("activeInHierarchy"), true);
    EXPECT_EQ(panel.at("scale"), json({2.0, 2.0, 1.0}));
    EXPECT_EQ(panel.at("sprite"), "panel");
    // The panel has no Text of its own. The caption two levels below it must not be reported as
    // the panel's text.
    EXPECT_EQ(panel.at("text"), nullptr);

    // A component names its object; its text and sprite come from the object's own parts.
    const json label = Send(R"({"op":"get","path":"Keeper.label"})").at("value");
    EXPECT_EQ(label.at("name"), "Caption");
    EXPECT_EQ(label.at("text"), "PLAY");

    // Hiding the panel leaves the caption's own flag alone: "active" stays true while
    // "activeInHierarchy" turns false. A hidden object can still be read by its path.
    target.panel->SetActive(false);
    const json shields = Send(R"({"op":"get","path":"Keeper.shields"})").at("value");
    // An assertion that stops the test is used here because the next line indexes the array.
    ASSERT_EQ(shields.size(), 2u);
    EXPECT_EQ(shields[0].at("name"), "Shield0");
    const json hiddenLabel = Send(R"({"op":"get","path":"Keeper.label"})").at("value");
    EXPECT_EQ(hiddenLabel.at("active"), true);
    EXPECT_EQ(hiddenLabel.at("activeInHierarchy"), false);
}

TEST_F(AutomationConsoleTest, BadPathsSayWhatIsWrong) {
    // Each message names the part of the path that was reached before it failed. The 20-digit
    // index does not fit in 64 bits, so it is reported as a malformed index and not as one out of
    // range.
    const struct {
        const char* path;
        const char* error;
    } cases[] = {
        {"", "bad path: empty"},
        {"Keeper.", "bad path: expected a name at ''"},
        {"Keeper..count", "bad path: expected a name at ''"},
        {"Keeper.shields[x]", "bad path: the index after 'shields' is not a number"},
        {"Keeper.shields[]", "bad path: expected [index] after 'shields'"},
        {"Keeper.shields[1", "bad path: expected [index] after 'shields'"},
        {"Keeper.shields[99999999999999999999]", "bad path: expected [index] after 'shields'"},
        {"Keeper[0]", "bad path: it starts at a component, 'Keeper' has no entries"},
        {"Nobody.count", "no single component named 'Nobody'"},
        // Two of them: not a single component.
        {"ShieldHealth.health", "no single component named 'ShieldHealth'"},
        {"Keeper.missing", "'Keeper' (Keeper) has no field or component 'missing'"},
        {"Keeper.count.more", "'Keeper.count' is a value and has no field 'more'"},
        {"Keeper.count[0]", "'Keeper.count' is not a list"},
        {"Keeper.shields.ShieldHealth", "'Keeper.shields' is a list: pick an entry with [index]"},
        {"Keeper.shields[2]", "'Keeper.shields' has 2 entries, no [2]"},
        {"Keeper.shields[0].Button", "'Keeper.shields[0]' (object 'Shield0') has no component 'Button'"},
        {"Keeper.nothing.Image", "'Keeper.nothing' is null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(json{{"op", "get"}, {"path", c.path}}.dump()), c.error) << c.path;
}

TEST_F(AutomationConsoleTest, MalformedRequestsAreErrorsAndTheConsoleGoesOn) {
    // Several numbers are picked to catch careless conversion. 1e400 is too large for a double and
    // fails while parsing, 18446744073709551615 is 2^64 - 1 and would turn into -1 as a signed
    // 64-bit value, and 4294967296 is 2^32, which would be cut to 0 in an int.
    const struct {
        const char* request;
        const char* error;
    } cases[] = {
        {"", "bad JSON"},
        {"{", "bad JSON"},
        {"\xff\xfe", "bad JSON"},
        {R"({"op":"step","frames":1e400})", "bad JSON"},
        {"[1,2]", "a request is a JSON object"},
        {"42", "a request is a JSON object"},
        {R"({"frames":1})", "missing \"op\""},
        {R"({"op":7})", "\"op\" must be a string"},
        {R"({"op":"fly"})", "unknown op 'fly'"},
        {R"({"op":"step","frames":-1})", "\"frames\" must be in 0..100000"},
        {R"({"op":"step","frames":100001})", "\"frames\" must be in 0..100000"},
        {R"({"op":"step","frames":18446744073709551615})", "\"frames\" must be in 0..100000"},
        {R"({"op":"step","frames":1.5})", "\"frames\" must be a whole number in 0..100000"},
        {R"({"op":"step","frames":"3"})", "\"frames\" must be a whole number in 0..100000"},
        {R"({"op":"step","dt":0})", "\"dt\" must be in (0, 1]"},
        {R"({"op":"step","dt":"fast"})", "\"dt\" must be a number"},
        {R"({"op":"get"})", "missing \"path\""},
        {R"({"op":"get","path":["Keeper"]})", "\"path\" must be a string"},
        {R"({"op":"invoke","handler":"Keeper"})", "a handler is Component.Operation, got 'Keeper'"},
        {R"({"op":"invoke","handler":"Keeper.Tap.More"})", "a handler is Component.Operation, got 'Keeper.Tap.More'"},
        {R"({"op":"invoke","handler":"Keeper.Fly"})", "'Keeper' has no operation 'Fly'"},
        {R"({"op":"invoke","handler":"Keeper.Add","arg":4294967296})", "\"arg\" must be in -2147483648..2147483647"},
        {R"({"op":"touch","phase":"sideways"})", "\"phase\" is \"down\" or \"up\""},
        {R"({"op":"touch","phase":"up"})", "the touch area is not pressed"},
        {R"({"op":"release"})", "nothing is pressed"},
        {R"({"op":"click"})", "give either \"target\" or \"handler\""},
        {R"({"op":"click","target":"Keeper.panel","handler":"Keeper.Tap"})", "give either \"target\" or \"handler\""},
        {R"({"op":"click","target":"Keeper.count"})", "'Keeper.count' is not an object"},
        {R"({"op":"click","handler":"Keeper.Add"})", "no button is bound to Keeper.Add"},
        {R"({"op":"ads","delay":1})", "missing \"fill\""},
        {R"({"op":"ads","fill":true,"delay":-1})", "\"delay\" must be in [0, 3600]"},
        {R"({"op":"pause","value":"yes"})", "\"value\" must be true or false"},
        {R"({"op":"screenshot","file":""})", "\"file\" is empty"},
        {R"({"op":"screenshot","file":"unwritable.png"})", "cannot write unwritable.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.request), c.error) << c.request;
    EXPECT_EQ(target.world().time.frameCount, 0) << "no failed request runs a frame";
    // After all those errors the same console still works, and its first frame is number 1, so
    // none of them advanced the world.
    EXPECT_EQ(Send(R"({"op":"step"})"), (json{{"ok", true}, {"frame", 1}}));
}

TEST_F(AutomationConsoleTest, StepRunsFramesOfTheGivenTime) {
    // "frame" in the reply is the running total, not the number of frames just run. That is why
    // stepping 0 frames further down answers 3 again.
    EXPECT_EQ(Send(R"({"op":"step","frames":3,"dt":0.05})"), (json{{"ok", true}, {"frame", 3}}));
    EXPECT_NEAR(target.world().time.unscaledTime, 0.15, 1e-6);
    EXPECT_EQ(Send(R"({"op":"step","frames":0})"), (json{{"ok", true}, {"frame", 3}}));
    // The 0.05 given earlier holds for that request alone. A step without "dt" goes back to
    // kConsoleFrame.
    Send(R"({"op":"step"})");
    EXPECT_NEAR(target.world().time.unscaledTime, 0.15 + static_cast<double>(kConsoleFrame), 1e-6);
}

TEST_F(AutomationConsoleTest, ClickGoesThroughTheHitTestByPathOrHandler) {
    // A successful click runs one frame, so the counter reads 1 here and 2 after the next click.
    EXPECT_EQ(Send(R"({"op":"click","target":"Keeper.label"})"), (json{{"ok", true}, {"frame", 1}}))
        << "a press on the caption reaches the button it sits on";
    EXPECT_EQ(Send(R"({"op":"click","handler":"Keeper.Tap"})"), (json{{"ok", true}, {"frame", 2}}));
    EXPECT_EQ(target.keeper->taps, 2);
    EXPECT_EQ(target.keeper->downs, 0) << "the touch area under the button hears nothing";
}

TEST_F(AutomationConsoleTest, ClickOnHiddenCoveredOrDeadElementsIsAnErrorAndDoesNothing) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing and change
        // only the target handed to them.
        void (*setUp)(TestTarget&);
        const char* request;
        const char* error;
    } cases[] = {
        {"parent inactive", [](TestTarget& t) { t.panel->SetActive(false); }, R"({"op":"click","handler":"Keeper.Tap"})",
         "'Keeper.Tap' is hidden"},
        {"canvas not drawn", [](TestTarget& t) { t.panel->parent()->Get<Canvas>()->SetEnabled(false); },
         R"({"op":"click","target":"Keeper.label"})", "'Keeper.label' is hidden"},
        {"covered", [](TestTarget& t) { t.cover->SetActive(true); }, R"({"op":"click","handler":"Keeper.Tap"})",
         "'Keeper.Tap' is covered by 'Cover'"},
        {"not interactable", [](TestTarget& t) { t.play->Get<Button>()->interactable = false; },
         R"({"op":"press","target":"Keeper.label"})", "'Keeper.label' is not interactable"},
        {"button disabled", [](TestTarget& t) { t.play->Get<Button>()->SetEnabled(false); },
         R"({"op":"click","handler":"Keeper.Tap"})", "'Keeper.Tap' is not interactable"},
        {"panel has no handler", [](TestTarget&) {}, R"({"op":"click","target":"Keeper.panel"})",
         "'Keeper.panel' does not take touches"},
        {"canvas ignores touches", [](TestTarget& t) { t.panel->parent()->Get<Canvas>()->ignoreTouches = true; },
         R"({"op":"click","handler":"Keeper.Tap"})", "'Keeper.Tap' does not take touches"},
        {"no touchable graphic", [](TestTarget& t) { t.play->Get<Image>()->raycastTarget = false; },
         R"({"op":"click","handler":"Keeper.Tap"})", "'Keeper.Tap' does not take touches"},
    };
    for (const auto& c : cases) {
        // Each case gets its own world and console, since the set-up leaves the target altered and
        // would spoil the next case.
        TestTarget t;
        c.setUp(t);
        AutomationConsole con{t, kConsoleFrame};
        const json reply = json::parse(con.Handle(c.request));
        EXPECT_EQ(reply, (json{{"ok", false}, {"error", c.error}})) << c.name;
        // Adding downs catches a press that missed the button and fell through to the touch area
        // beneath it.
        EXPECT_EQ(t.keeper->taps + t.keeper->downs, 0) << c.name;
        EXPECT_EQ(t.world().time.frameCount, 0) << c.name;
    }
}

TEST_F(AutomationConsoleTest, PressAndReleaseAreTheTwoHalvesOfAClick) {
    Send(R"({"op":"press","handler":"Keeper.Tap"})");
    // The button stays held between the two requests, and the tap is counted on release, so taps
    // is still 0 here.
    EXPECT_TRUE(target.play->Get<Button>()->isPressed());
    EXPECT_EQ(target.keeper->taps, 0);
    Send(R"({"op":"release"})");
    EXPECT_EQ(target.keeper->taps, 1);

    // Letting go over another element is no click.
    Send(R"({"op":"press","handler":"Keeper.Tap"})");
    // The corner lies away from the play button. The button must still let go of its pressed
    // state, although Tap does not run.
    Send(R"({"op":"release","target":"Keeper.corner"})");
    EXPECT_EQ(target.keeper->taps, 1);
    EXPECT_FALSE(target.play->Get<Button>()->isPressed());
}

TEST_F(AutomationConsoleTest, TouchPressesTheTouchAreaWhereNothingCoversIt) {
    // The panel covers the touch area's centre; the touch goes down beside it.
    EXPECT_EQ(Send(R"({"op":"touch","phase":"down"})"), (json{{"ok", true}, {"frame", 1}}));
    EXPECT_EQ(target.keeper->downs, 1);
    EXPECT_EQ(target.keeper->ups, 0);
    EXPECT_EQ(Send(R"({"op":"touch","phase":"up"})"), (json{{"ok", true}, {"frame", 2}}));
    EXPECT_EQ(target.keeper->ups, 1);
    EXPECT_EQ(target.keeper->taps, 0);

    target.cover->SetActive(true);
    EXPECT_EQ(ErrorOf(R"({"op":"touch","phase":"down"})"), "the touch area is covered by 'Cover'");
    // The cover is taken away again so that the next error can come only from the hidden canvas.
    target.cover->SetActive(false);
    target.touch->parent()->SetActive(false);
    EXPECT_EQ(ErrorOf(R"({"op":"touch","phase":"down"})"), "the touch area is hidden");
}

TEST_F(AutomationConsoleTest, InvokeScreenAdsPauseAndScreenshotReachTheTarget) {
    // No frame has run yet, so the keeper has not started and the operation is refused. The step
    // below is what lets the later calls through.
    EXPECT_EQ(ErrorOf(R"({"op":"invoke","handler":"Keeper.Tap"})"),
              "'Keeper.Tap' cannot run yet: 'Keeper' has not started (step a frame, or show its object)");
    EXPECT_EQ(target.keeper->taps, 0);
    Send(R"({"op":"step"})");
    // The reply has no "frame", unlike that of a click: an invoke calls the operation directly and
    // leaves frames to step requests.
    EXPECT_EQ(Send(R"({"op":"invoke","handler":"Keeper.Add","arg":5})"), (json{{"ok", true}}));
    EXPECT_EQ(Send(R"({"op":"invoke","handler":"Keeper.Tap"})"), (json{{"ok", true}}));
    EXPECT_EQ(target.keeper->total, 5);
    EXPECT_EQ(target.keeper->taps, 1);
    EXPECT_EQ(Send(R"({"op":"screen"})"), (json{{"ok", true}, {"screen", "battle"}, {"ad", nullptr}}));
    Send(R"({"op":"ads","fill":false,"delay":2})");
    // Leaving out "delay" means 0, which is the "ads fill 0.000000" entry in the log below.
    Send(R"({"op":"ads","fill":true})");
    Send(R"({"op":"pause","value":true})");
    Send(R"({"op":"pause","value":false})");
    Send(R"({"op":"screenshot","file":"a.png"})");
    EXPECT_EQ(target.log, (std::vector<std::string>{"ads nofill 2.000000", "ads fill 0.000000", "pause", "resume",
                                                     "shot a.png"}));
}

TEST_F(AutomationConsoleTest, AFullScreenHouseAdTakesThePressesUntilItIsClosed) {
    SimulatedAdNetwork& ads = target.adNetwork;
    // With fill on and no delay, the one step after LoadAd is enough for the ad to be ready to
    // show.
    ads.Configure(true, 0.0f);
    const InterstitialId id = ads.CreateInterstitial("unit", {});
    ads.LoadAd(id, AdRequest::Builder().Build());
    Send(R"({"op":"step"})");
    ads.Show(id);
    EXPECT_EQ(Send(R"({"op":"screen"})").at("ad"), "interstitial");

    // While the ad is up the game's elements are reported as covered, even though nothing in the
    // world itself lies over them.
    EXPECT_EQ(ErrorOf(R"({"op":"click","handler":"Keeper.Tap"})"), "'Keeper.Tap' is covered by the house ad");
    EXPECT_EQ(ErrorOf(R"({"op":"touch","phase":"down"})"), "the touch area is covered by the house ad");
    EXPECT_EQ(ErrorOf(R"({"op":"click","ad":"close"})"), "the ad's close button is not shown yet");
    EXPECT_EQ(ErrorOf(R"({"op":"click","ad":"banner"})"), "the banner is covered by the full-screen ad");
    EXPECT_EQ(ErrorOf(R"({"op":"click","ad":"close","target":"Keeper.panel"})"),
              "give either \"ad\", \"target\" or \"handler\"");
    EXPECT_EQ(ErrorOf(R"({"op":"click","ad":"skip"})"), "\"ad\" is \"close\", \"body\" or \"banner\"");

    // At 1/30 of a second each, 100 frames are about 3.3 seconds.
    Send(R"({"op":"step","frames":100})");  // past the seconds before it may be closed
    EXPECT_EQ(ErrorOf(R"({"op":"click","ad":"close"})"), "");
    EXPECT_EQ(Send(R"({"op":"screen"})").at("ad"), nullptr);
    EXPECT_EQ(ErrorOf(R"({"op":"click","ad":"close"})"), "no full-screen ad is up");
    EXPECT_EQ(ErrorOf(R"({"op":"click","ad":"banner"})"), "no banner is shown");
    EXPECT_EQ(ErrorOf(R"({"op":"click","handler":"Keeper.Tap"})"), "");
    // The count is 1 because only the click after closing got through. The refused one was not
    // stored and replayed later.
    EXPECT_EQ(target.keeper->taps, 1);
    // The press that closed the ad must not also land on the touch area behind it.
    EXPECT_EQ(target.keeper->downs, 0);
}

TEST_F(AutomationConsoleTest, RunAnswersEachLineAndQuitsThroughThePauseHandler) {
    // The carriage return at the end of the first line is tolerated, and the empty line and the
    // line of spaces get no reply. The step after quit must not be answered either, so six lines
    // before the end yield only three replies.
    std::istringstream in("{\"op\":\"step\",\"frames\":2}\r\n\n   \nnot json\n{\"op\":\"quit\"}\n{\"op\":\"step\"}\n");
    std::ostringstream out;
    console.Run(in, out);
    // The keys come out in alphabetical order because the JSON library's default object type is
    // sorted, so "frame" and "error" stand before "ok".
    EXPECT_EQ(out.str(),
              "{\"frame\":2,\"ok\":true}\n{\"error\":\"bad JSON\",\"ok\":false}\n{\"ok\":true}\n");
    EXPECT_TRUE(console.quitRequested());
    // Quitting pauses the target once, and nothing after that reaches it.
    EXPECT_EQ(target.log, (std::vector<std::string>{"pause"}));
}

TEST_F(AutomationConsoleTest, EndOfInputQuitsAndAnAlreadyPausedGameIsNotPausedTwice) {
    // The single request has no newline after it and must still be carried out. The input then
    // ends without a quit.
    std::istringstream in(R"({"op":"pause","value":true})");
    std::ostringstream out;
    console.Run(in, out);
    EXPECT_TRUE(console.quitRequested());
    // The one entry comes from the request. Quitting at the end of input would add a second if the
    // console did not remember that the game is already paused.
    EXPECT_EQ(target.log, (std::vector<std::string>{"pause"}));
}

}  // namespace
}  // namespace pt
