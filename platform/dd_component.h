// The component's side of the contract: the interfaces a host drives and the
// exported functions it looks up by name.  Shared by the component and hosts.
#pragma once

#include <cstdint>

#include "dd_host.h"

// The host drives the device model through this interface only, so the order
// of its operations is part of the contract.
class IDDAttributeCalculation {
public:
    virtual ~IDDAttributeCalculation() = default;
    virtual void Init(IDDCalculationHost* host) = 0;
    virtual bool IsReady() = 0;
    virtual void Exit() = 0;
    virtual void CreateObjects() = 0;
    virtual CDDObject* CalculateArray(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateBlock(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateCollection(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateCommand(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateConnection(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateDomain(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateEditDisplay(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateItemArray(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateMenu(int context, CDDObject* object) = 0;
    virtual bool CalculateMenuValidity(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateMethod(int context, CDDObject* object) = 0;
    virtual bool CalculateMethodValidity(int context, CDDObject* object) = 0;
    virtual int ExecuteMethod(int context, CDDMethod* method, int parameter, bool abortFlag) = 0;
    virtual CDDObject* CalculateProgram(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateRecord(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateRefresh(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateUnit(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateVariable(int context, CDDObject* object) = 0;
    virtual bool CalculateVariableValidity(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateVariableList(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateWriteAsOne(int context, CDDObject* object) = 0;
    virtual CDDObject* CalculateResponseCodes(int context, CDDObject* object) = 0;
};

// Constant facts about the device type; every text is a new string.
class IDDDeviceInformation {
public:
    virtual ~IDDDeviceInformation() = default;
    virtual int GetIdentityScheme() = 0;
    virtual int GetManufacturerId() = 0;
    virtual int GetLogoIconId() = 0;
    virtual int GetLogoBitmapId() = 0;
    virtual CStrPP GetVendorName() = 0;
    virtual int GetDeviceTypeId() = 0;
    virtual int GetDeviceIconId() = 0;
    virtual int GetDeviceBitmapId() = 0;
    virtual CStrPP GetDeviceName() = 0;
    virtual CStrPP GetDeviceTypeText() = 0;
    virtual int GetDeviceClassId() = 0;
    virtual CStrPP GetHelpFileName() = 0;
    virtual CStrPP GetStandardMenuName(int function) = 0;
    virtual CStrPP GetPropertyNames() = 0;
    virtual CStrPP GetPropertyValue(CStrPP& name) = 0;
    virtual CStrPP GetSpecialItemName(int role) = 0;
    virtual CStrPP GetModulePathStem() = 0;
    virtual CStrPP GetModulePath() = 0;
    virtual CStrPP GetVersionLabel() = 0;
    virtual CStrPP GetFileVersion() = 0;
    virtual CStrPP GetDeviceTypeVersion() = 0;
    virtual CStrPP GetTechnicalDescription() = 0;
    virtual CStrPP GetGenerationDate() = 0;
};

// The component's exports, as a host looks them up with dlsym.
extern "C" {
using GetAttributeCalculationFn = IDDAttributeCalculation* (*)();
using GetInformationFn = IDDDeviceInformation* (*)();
using GetAttributeCalcDataCategoryFn = void (*)(const std::uint16_t** table, int* count);
using DllRegisterServerFn = std::int32_t (*)();
using DllUnregisterServerFn = std::int32_t (*)();
}

// File name of the built component and of the library it links.
#define QLX_COMPONENT_NAME "QLXVNPB153C0101"
