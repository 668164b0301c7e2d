// The device-information object: constant facts about the device type.
#pragma once

#include "dd_component.h"

// Property names and values, entry by entry, each list ended by an empty text.
struct PropertyTable {
    const char* const* names;
    const char* const* values;
};

// The names of the properties that have a value, in table order, joined by ",".
CStrPP PropertyNames(const PropertyTable& table);
// The value of the first property of that name; the empty text when none.
CStrPP PropertyValue(const PropertyTable& table, const CStrPP& name);

class CDDDeviceInformation : public IDDDeviceInformation {
public:
    int GetIdentityScheme() override { return 1; }
    int GetManufacturerId() override { return 17; }
    int GetLogoIconId() override { return 101; }
    int GetLogoBitmapId() override { return 103; }
    CStrPP GetVendorName() override;
    int GetDeviceTypeId() override { return 0x153C; }
    int GetDeviceIconId() override { return 102; }
    int GetDeviceBitmapId() override { return 104; }
    CStrPP GetDeviceName() override;
    CStrPP GetDeviceTypeText() override;
    int GetDeviceClassId() override { return 11; }
    CStrPP GetHelpFileName() override;
    CStrPP GetStandardMenuName(int function) override;
    CStrPP GetPropertyNames() override;
    CStrPP GetPropertyValue(CStrPP& name) override;
    CStrPP GetSpecialItemName(int role) override;
    CStrPP GetModulePathStem() override;
    CStrPP GetModulePath() override;
    CStrPP GetVersionLabel() override;
    CStrPP GetFileVersion() override;
    CStrPP GetDeviceTypeVersion() override;
    CStrPP GetTechnicalDescription() override;
    CStrPP GetGenerationDate() override;
};
