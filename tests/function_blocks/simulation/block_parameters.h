// What the simulation, target-mode and quality tests share: the items of each
// function block, the access states, and the two quality lists by value.
#pragma once

#include <string>
#include <vector>

#include "support/device.h"

namespace block_parameters {

// The quality lists, ordered Good, Uncertain, Bad and ascending in each class.
inline const std::vector<DDLong> kAllQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                                  20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7};
inline const std::vector<DDLong> kManualQualities = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18,
                                                     19, 20, 21, 22, 23, 0,  1,  3,  4,  6,  7};

inline constexpr DDLong kTargetModes[] = {id::func1_AI_target_mode, id::func2_AI_target_mode,
                                          id::func3_AI_target_mode, id::func4_AI_target_mode,
                                          id::func5_TOT_target_mode, id::func6_TOT_target_mode};

// Every target mode at `mode`, and the access state and write locking given.
inline void SetDevice(Device& device, int mode, int accessState, int writeLocking) {
    for (DDLong targetMode : kTargetModes) device.Set(targetMode, mode);
    device.Set(id::HMISTATELOCKING, accessState);
    device.Set(id::phys_write_locking, writeLocking);
}

inline std::vector<DDLong> EnumeratorValues(const CDDVariable& variable) {
    std::vector<DDLong> values;
    for (const auto& [value, text] : Enumerators(variable)) values.push_back(value);
    return values;
}

inline bool EveryEnumeratorHelpEmpty(const CDDVariable& variable) {
    const CDDEnumeratorSet* set = variable.getTypeInfo()->getEnumeratorSet();
    for (int i = 0; i < set->getCount(); ++i)
        if (!set->getItem(i)->getHelp().str().empty()) return false;
    return true;
}

// The methods of the post-edit list, or null where no list was set.
inline std::unique_ptr<std::vector<DDLong>> PostEditMethods(const CDDVariable& variable) {
    const CDDDefinitionList* list = variable.getPostEditActions();
    if (!list) return nullptr;
    auto ids = std::make_unique<std::vector<DDLong>>();
    for (int i = 0; i < list->getCount(); ++i) ids->push_back(list->getItem(i)->getID());
    return ids;
}

inline std::vector<int> ClassBitsSet(const CDDVariable& variable) {
    std::vector<int> codes;
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
        if (variable.getClass()->getClassInfo(code)) codes.push_back(code);
    return codes;
}

}  // namespace block_parameters
