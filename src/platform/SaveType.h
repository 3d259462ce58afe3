#pragma once
// The value types of the save store, apart from the store itself so that the key list
// can name them without pulling in the file and JSON machinery.

namespace pt {

enum class SaveType { Int, Bool, String };

}  // namespace pt
