#include "battle/player/CoinManager.h"

namespace pt {

void CoinManager::Reflect(FieldVisitor& v) { v.Field("additionalAmtPlusOne", additionalAmtPlusOne); }

}  // namespace pt
