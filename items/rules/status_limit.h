// The list a status limit offers follows the quality of its value: with a
// good quality (GoodQualityCondition) only OK and Value constant, with any
// other quality every limit of the LimitEnumeration.
#pragma once

#include "conditions.h"
#include "status_enumerations.h"

// A good status leaves only OK and Value constant to choose.
inline constexpr EnumeratorRow kGoodStatusLimits[] = {LimitEnumeration[0], LimitEnumeration[3]};

// The quality is read once when it is 32 and twice otherwise.
template <DDLong quality>
constexpr EnumerationChoice StatusLimitChoice = {GoodQualityCondition<quality>, kGoodStatusLimits,
                                                 LimitEnumeration};
