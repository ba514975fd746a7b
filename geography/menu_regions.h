// The region whose entry in the region menu lists a prefecture: the region a person means
// when they name only where they call from. 新潟県 and 沖縄県 are regions of their own and
// 北海道 is one; 山梨県 and 長野県 belong to 関東・甲信地域.
#pragma once

#include "geography/geography.h"

namespace tarivo {

Region menuRegionOf(Prefecture prefecture);

}  // namespace tarivo
