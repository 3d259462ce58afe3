// The weapon shop's pure rules: which padlocks a stage opens, what a level is worth, what
// the next level costs, and how the labels write the numbers.
#include <cmath>

#include "shop/weapons/WeaponSRManager.h"
#include "state/NumberDisplay.h"

namespace pt {

namespace {

// The padlock markers in their order; a marker never goes down this list.
constexpr std::array<int32_t, 7> kPadlockMarkers{3, 5, 8, 12, 15, 20, 280};
// The stage each marker is earned at.
constexpr std::array<int32_t, 7> kMarkerStages{0, 5, 8, 12, 15, 20, 280};
// The last weapon markers 3 to 15 open (marker 20 counts with the stage, 280 opens all).
constexpr std::array<int32_t, 5> kMarkerLastWeapon{2, 3, 4, 5, 6};
constexpr int32_t kStageCountedMarker = 20;
// From stage 20 one more weapon opens every ten stages.
constexpr int32_t kStagesPerWeapon = 10;
constexpr int32_t kCountedWeaponsAtTen = 5;

// Below this an upgrade label shows the whole number.
constexpr Int128 kWholeLabelLimit = 1000;

int MarkerRank(int32_t marker) {
    for (std::size_t i = 0; i < kPadlockMarkers.size(); ++i)
        if (kPadlockMarkers[i] == marker) return static_cast<int>(i);
    return -1;
}

int32_t Wrapping(uint32_t value) { return static_cast<int32_t>(value); }

}  // namespace

int32_t WeaponSRManager::StageMarker(int32_t stage) {
    int32_t marker = kPadlockMarkers.front();
    for (std::size_t i = 0; i < kPadlockMarkers.size(); ++i)
        if (stage >= kMarkerStages[i]) marker = kPadlockMarkers[i];
    return marker;
}

WeaponSRManager::Padlocks WeaponSRManager::PadlockRule(int32_t stage, int32_t storedMarker) {
    const int storedRank = MarkerRank(storedMarker);
    // A marker the game never writes opens nothing and stays as it is.
    if (storedRank < 0) return {storedMarker, 1};
    const int32_t own = StageMarker(stage);
    const int32_t marker = storedRank >= MarkerRank(own) ? storedMarker : own;

    int32_t last = 1;
    if (marker == kPadlockMarkers.back()) {
        last = kWeapons;
    } else if (marker == kStageCountedMarker) {
        // Division truncating toward zero, as the game counts: stages 1 to 19 give 5.
        const int32_t counted = (stage - kStagesPerWeapon) / kStagesPerWeapon + kCountedWeaponsAtTen;
        last = std::clamp(1 + counted, 1, kWeapons);
    } else {
        last = kMarkerLastWeapon[static_cast<std::size_t>(MarkerRank(marker))];
    }
    return {marker, last};
}

int32_t WeaponSRManager::OpeningStage(int n) {
    for (std::size_t i = 0; i < kMarkerLastWeapon.size(); ++i)
        if (n <= kMarkerLastWeapon[i]) return kMarkerStages[i];
    // Weapon 7 at stage 20, then one every ten stages, up to weapon 32 at 270.
    const int32_t counted = (n - 1 - kCountedWeaponsAtTen) * kStagesPerWeapon + kStagesPerWeapon;
    return std::min(counted, kMarkerStages.back());
}

int32_t WeaponSRManager::PowerStep(int n) {
    if (n <= 10) return n;
    if (n <= 20) return 2 * n - 10;
    if (n <= 30) return 5 * n - 70;
    if (n <= 40) return 20 * n - 520;
    if (n <= 50) return 40 * n - 1340;
    if (n <= 60) return 50 * n - 700;
    return 100 * n - 4900;
}

int32_t WeaponSRManager::AmmoStep(int n) { return (n - 1) / 10 + 1; }

std::optional<int32_t> WeaponSRManager::AmountAt(int32_t base, int32_t step, int32_t level) {
    const int32_t amount =
        Wrapping(static_cast<uint32_t>(base) + static_cast<uint32_t>(step) * static_cast<uint32_t>(level));
    if (amount < 0) return std::nullopt;
    return amount;
}

float WeaponSRManager::PriceIncrement(int n, int32_t level) {
    const int32_t spread = n * (2 * n + 7);
    return (static_cast<float>(level - 1) / 10.0f + 1.0f) * static_cast<float>(spread);
}

std::optional<Int128> WeaponSRManager::UpgradePrice(int32_t basePrice, int n, int32_t level, bool negativeIncrementIsMaxxed) {
    if (level == 0) return Int128(basePrice);
    const float increment = PriceIncrement(n, level);
    if (negativeIncrementIsMaxxed && increment < 0.0f) return std::nullopt;
    // Nearest whole number, halves to the even one (the default rounding mode).
    const float rounded = std::nearbyint(increment);
    // An increment beyond 32 bits converts to the most negative number, as the processor
    // converts it, so the sum below comes out negative: maxed.
    constexpr float kBeyond32Bits = 2147483648.0f;
    const uint32_t whole = rounded >= kBeyond32Bits || rounded < -kBeyond32Bits
                                   ? 0x80000000u
                                   : static_cast<uint32_t>(static_cast<int32_t>(rounded));
    const int32_t price = Wrapping(whole + static_cast<uint32_t>(basePrice));
    if (price < 0) return std::nullopt;
    return Int128(price);
}

Int128 WeaponSRManager::PowerWithDamageBonus(Int128 power, bool equipped, int32_t level) {
    if (!equipped || level <= 0 || power <= Int128(0)) return power;
    const Int128 largest = Int128::Max();
    if (power > largest / Int128(level)) return largest;
    const Int128 bonus = power * Int128(level) / Int128(10);
    return power > largest - bonus ? largest : power + bonus;
}

Int128 WeaponSRManager::CriticalPower(Int128 power) {
    const Int128 largest = Int128::Max();
    return power > largest / Int128(2) ? largest : Int128(2) * power;
}

std::string WeaponSRManager::UpgradeLabel(const Int128& value) {
    if (value < kWholeLabelLimit) return FormatDecimals(value.ToFloat(), 0);
    const CoinUnit unit = CoinUnitOf(value);
    return FormatThreeDecimals(value.ToFloat() / unit.divisor) + unit.suffix;
}

std::string WeaponSRManager::UpdateTextFormat(Int128 ValueToFormat) {
    format3Bool = ValueToFormat >= kWholeLabelLimit;
    if (!format3Bool) {
        returningFloat = ValueToFormat.ToFloat();
        ValueSuffix.clear();
    } else {
        const CoinUnit unit = CoinUnitOf(ValueToFormat);
        returningFloat = ValueToFormat.ToFloat() / unit.divisor;
        ValueSuffix = std::string(1, unit.suffix);
    }
    return UpgradeLabel(ValueToFormat);
}

}  // namespace pt
