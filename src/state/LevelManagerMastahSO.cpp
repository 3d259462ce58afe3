/*
 * Holds the unlock prices of the late weapons and changes the coin and gem totals. The constructor
 * fills the price table once, and UnlockPriceOfWeapon turns a weapon number into an index into it.
 * AddCoins and AddGems clamp their sums, while code that assigns the public total fields directly
 * gets no such clamping.
 */
#include "state/LevelManagerMastahSO.h"

#include <string_view>

namespace pt {

namespace {

// Prices from weapon 43 on do not fit 64 bits and are kept as decimal text. A typo
// would turn a price into Max(): unpayable, and caught by the table's tests.
Int128 PriceFromText(std::string_view text) { return Int128::ParseOr(text, Int128::Max()); }

}  // namespace

// Entries are matched to weapons by position alone, so inserting or dropping one shifts the price
// of every later weapon. The 21 integer and 23 text entries fill all 44 slots; a shorter list
// would still compile and leave the last prices at zero.
LevelManagerMastahSO::LevelManagerMastahSO()
    : unlockWeaponCostPriceArrayPart2{
        int64_t{3488971401},             // 22
        int64_t{10466914200},            // 23
        int64_t{31400742610},            // 24
        int64_t{94202227830},            // 25
        int64_t{282606683500},           // 26
        int64_t{847820050500},           // 27
        int64_t{2543460152000},          // 28
        int64_t{7630380454000},          // 29
        int64_t{22891141360000},         // 30
        int64_t{68673424090000},         // 31
        int64_t{206020272300000},        // 32
        int64_t{618060816800000},        // 33
        int64_t{1854182450000000},       // 34
        int64_t{5562547351000000},       // 35
        int64_t{16687642050000000},      // 36
        int64_t{50062926160000000},      // 37
        int64_t{150188778500000000},     // 38
        int64_t{450566335400000000},     // 39
        int64_t{1351699006000000000},    // 40
        int64_t{4055097019000000000},    // 41
        uint64_t{12165291060000000000U}, // 42: beyond the signed 64-bit range
        PriceFromText("36495873170000000000"),
        PriceFromText("109487619500000000000"),
        PriceFromText("328462858500000000000"),
        PriceFromText("985388575600000000000"),
        PriceFromText("2956165727000000000000"),
        PriceFromText("8868497180000000000000"),
        PriceFromText("26605491540000000000000"),
        PriceFromText("79816474620000000000000"),
        PriceFromText("239449423900000000000000"),
        PriceFromText("718348271600000000000000"),
        PriceFromText("2155044815000000000000000"),
        PriceFromText("6465134444000000000000000"),
        PriceFromText("19395403330000000000000000"),
        PriceFromText("58186210000000000000000000"),
        PriceFromText("174558630000000000000000000"),
        PriceFromText("523675890000000000000000000"),
        PriceFromText("1571027670000000000000000000"),
        PriceFromText("4713083010000000000000000000"),
        PriceFromText("14139249030000000000000000000"),
        PriceFromText("42417747090000000000000000000"),
        PriceFromText("127253241300000000000000000000"),
        PriceFromText("381759723800000000000000000000"),
        PriceFromText("1145279171000000000000000000000"),  // 65
      } {}

Int128 LevelManagerMastahSO::UnlockPriceOfWeapon(int weapon) const {
    // This test must come before the subtraction below, where a weapon under 22 would give a
    // negative number that the cast turns into a huge index.
    if (weapon < kFirstWeaponInPriceTable || weapon > kLastWeapon) {
        return Int128::Max();
    }
    // Weapon 22 reads entry 0 and weapon 65 reads entry 43, the last.
    return unlockWeaponCostPriceArrayPart2[static_cast<std::size_t>(weapon - kFirstWeaponInPriceTable)];
}

void LevelManagerMastahSO::AddCoins(Int128 amount) {
    i128 sum = 0;
    // Works on the raw values because Int128's own + wraps silently, which would turn a huge total
    // negative.
    if (__builtin_add_overflow(TotalCoinCountInt128SO.Raw(), amount.Raw(), &sum)) {
        // A sum can only overflow when both operands have the same sign, so the sign of the amount
        // alone tells which end was passed.
        TotalCoinCountInt128SO = amount.IsNegative() ? Int128::Min() : Int128::Max();
    } else {
        TotalCoinCountInt128SO = Int128::FromRaw(sum);
    }
}

void LevelManagerMastahSO::AddGems(int32_t amount) {
    int32_t sum = 0;
    if (__builtin_add_overflow(TotalGemCountSO, amount, &sum)) {
        // On overflow the built-in has left the wrapped result in sum, so it is replaced before
        // the total is touched: 2147483000 + 1000 gives 2147483647. A negative amount may take the
        // total below zero, as only the type's own limits stop it.
        sum = amount < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    }
    TotalGemCountSO = sum;
}

}  // namespace pt
