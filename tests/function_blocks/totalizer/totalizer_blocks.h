// The two totalizer blocks as the tests see them: each block's own items,
// named by the IDs of the item list.
#pragma once

#include <string>
#include <vector>

#include "support/device.h"

namespace totalizer_blocks {

struct Block {
    const char* name;
    DDLong channel, unit, totalValue, statusLimit, targetMode, quality;
    DDLong reset, preset, statusLimitReset, syncUnit, syncUnitWrite, readChannel;
    const char* prefix;  // of the names the methods pass to the context: "func5" or "func6"
    const char* syncUnitName;
};

inline const Block kBlocks[] = {
    {"totalizer1", id::func5_TOT_channel, id::func5_TOT_unit_tot, id::func5_TOT_total_value,
     id::func5_TOT_total_status_limit, id::func5_TOT_target_mode, id::func5_TOT_total_status_quality,
     id::func5_reset_totalizer, id::func5_preset_totalizer, id::method_set_status_limit_func5_TOT,
     id::SyncUnitTotChannel, id::SyncUnitTotChannel_WRITE, id::post_read_func5_TOT_unit_tot, "func5",
     "SyncUnitTotChannel"},
    {"totalizer2", id::func6_TOT_channel, id::func6_TOT_unit_tot, id::func6_TOT_total_value,
     id::func6_TOT_total_status_limit, id::func6_TOT_target_mode, id::func6_TOT_total_status_quality,
     id::func6_reset_totalizer, id::func6_preset_totalizer, id::method_set_status_limit_func6_TOT,
     id::SyncUnitTot_2_Channel, id::SyncUnitTot_2_Channel_WRITE, id::post_read_func6_TOT_unit_tot, "func6",
     "SyncUnitTot_2_Channel"},
};

inline std::vector<DDLong> EnumeratorValues(const CDDVariable& variable) {
    std::vector<DDLong> values;
    for (const auto& [value, text] : Enumerators(variable)) values.push_back(value);
    return values;
}

inline std::string Name(const Block& block, const std::string& rest) { return block.prefix + rest; }

}  // namespace totalizer_blocks
