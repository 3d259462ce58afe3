// Named operations: what each kind takes, rows bound in the table under names built at
// run time, and a name listed twice refused when the table is made.
#include "platform/Operations.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace pt {
namespace {

// The position of each stem is the row number bound to its operation, so "CoinMult" at index 1
// makes "BuyingCoinMultSkillPressed" log "buy 1". Reordering the stems changes the expected calls
// and the expected name order.
const std::string kStems[] = {"DMGMult", "CoinMult", "CoinObstacles"};

class Shop final : public Component {
public:
    std::string_view TypeName() const override { return "Shop"; }
    const OperationTable* Ops() const override {
        // Built by the lambda on the first call and then shared by every Shop, so the table holds
        // member pointers only and the instance comes from the Call being made.
        static const Operations<Shop> ops = [] {
            Operations<Shop> o{{"Close", &Shop::Close}, {"EquipWeapon", &Shop::EquipWeapon}};
            for (int row = 0; row < 3; ++row) o.Add("Buying" + kStems[row] + "SkillPressed", &Shop::Buy, row);
            return o;
        }();
        return &ops;
    }
    void Close() { calls.push_back("close"); }
    void EquipWeapon(int n) { calls.push_back("equip " + std::to_string(n)); }
    void Buy(int row) { calls.push_back("buy " + std::to_string(row)); }
    std::vector<std::string> calls;
};

TEST(OperationsTest, EachKindTakesTheArgumentItExpectsAndNoOther) {
    const struct {
        const char* name;
        std::optional<int> arg;
        bool called;
        const char* call;
        std::optional<OperationArg> kind;
    } cases[] = {
        {"Close", std::nullopt, true, "close", OperationArg::None},
        {"Close", 3, false, "", OperationArg::None},
        {"EquipWeapon", 11, true, "equip 11", OperationArg::Required},
        {"EquipWeapon", std::nullopt, false, "", OperationArg::Required},
        {"BuyingCoinMultSkillPressed", std::nullopt, true, "buy 1", OperationArg::Fixed},
        {"BuyingCoinObstaclesSkillPressed", std::nullopt, true, "buy 2", OperationArg::Fixed},
        {"BuyingDMGMultSkillPressed", 2, false, "", OperationArg::Fixed},
        {"BuyingSkillPressed", std::nullopt, false, "", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new Shop for each case keeps calls down to this one call; a refused call must leave it
        // empty, not just return false.
        Shop shop;
        EXPECT_EQ(shop.Call(c.name, c.arg), c.called) << c.name;
        EXPECT_EQ(shop.calls, c.called ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.name;
        EXPECT_EQ(shop.Ops()->ArgOf(c.name), c.kind) << c.name;
    }
    // Names come back in the order they were added: first the braced list, then the rows from the
    // loop.
    EXPECT_EQ(Shop().Ops()->Names(), (std::vector<std::string>{"Close", "EquipWeapon", "BuyingDMGMultSkillPressed",
                                                               "BuyingCoinMultSkillPressed", "BuyingCoinObstaclesSkillPressed"}));
}

TEST(OperationsTest, ANameListedTwiceIsRefused) {
    // The two methods take different arguments, so the clash is on the name alone. The outer
    // parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_THROW((Operations<Shop>{{"Close", &Shop::Close}, {"Close", &Shop::EquipWeapon}}), std::logic_error);
    Operations<Shop> ops{{"Close", &Shop::Close}};
    EXPECT_THROW(ops.Add("Close", &Shop::Buy, 0), std::logic_error);
}

}  // namespace
}  // namespace pt
