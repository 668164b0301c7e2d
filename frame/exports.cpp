// The component's five exports; nothing else of the module is visible.
#include <cstdint>
#include <new>

#include "attribute_calculation.h"
#include "device_information.h"
#include "registration.h"

namespace {

// One entry per item ID; the converter-added timeout item is of category 3.
struct DataCategoryTable {
    std::uint16_t entries[CDDAttributeCalculation::kTableSize] = {};
    constexpr DataCategoryTable() { entries[1881] = 3; }
};
constexpr DataCategoryTable kDataCategories;

}  // namespace

#define QLX_EXPORT extern "C" __attribute__((visibility("default")))

QLX_EXPORT IDDAttributeCalculation* GetAttributeCalculation() {
    return new (std::nothrow) CDDAttributeCalculation;
}

QLX_EXPORT IDDDeviceInformation* GetInformation() { return new (std::nothrow) CDDDeviceInformation; }

QLX_EXPORT void GetAttributeCalcDataCategory(const std::uint16_t** table, int* count) {
    if (table) *table = kDataCategories.entries;
    if (count) *count = CDDAttributeCalculation::kTableSize;
}

QLX_EXPORT std::int32_t DllRegisterServer() {
    try {
        return RegisterComponent();
    } catch (...) {
        return static_cast<std::int32_t>(0x80040201);
    }
}

QLX_EXPORT std::int32_t DllUnregisterServer() {
    try {
        return UnregisterComponent();
    } catch (...) {
        return static_cast<std::int32_t>(0x80040201);
    }
}
