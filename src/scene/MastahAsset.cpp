/*
 * Shows tools five values of the shared game state, with the 128-bit ones turned into text when
 * read.
 */
#include "scene/MastahAsset.h"

#include <nlohmann/json.hpp>

namespace pt {

void MastahAsset::Reflect(FieldVisitor& v) {
    v.Text("maxINT128ValueSO", [this] { return data.maxINT128ValueSO.ToString(); });
    v.Text("TotalCoinCountInt128SO", [this] { return data.TotalCoinCountInt128SO.ToString(); });
    v.Field("TotalGemCountSO", data.TotalGemCountSO);
    v.Field("currentLvlIntSO", data.currentLvlIntSO);
    v.Text("unlockWeaponCostPriceArrayPart2", [this] {
        // The prices go out as strings because a JSON number here holds at most 64 bits.
        nlohmann::json prices = nlohmann::json::array();
        for (const Int128& p : data.unlockWeaponCostPriceArrayPart2) prices.push_back(p.ToString());
        return prices.dump();
    }, true);
}

}  // namespace pt
