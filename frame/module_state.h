// The component's static state: the nine information strings and the module
// path found at load.  Written once at load, read-only afterwards.
#pragma once

#include "dd_library.h"

extern const CStrPP g_vendorName;
extern const CStrPP g_deviceName;
extern const CStrPP g_deviceTypeText;
extern const CStrPP g_helpFileName;
extern const CStrPP g_versionLabel;
extern const CStrPP g_fileVersion;
extern const CStrPP g_deviceTypeVersion;
extern const CStrPP g_technicalDescription;
extern const CStrPP g_generationDate;

const CStrPP& LoadedModulePathStem();
const CStrPP& LoadedModulePath();

// The start-up's work, given the path the loader reports: the path with each
// component in its stored form (or as reported where a look-up fails), and the
// same path cut before its last ".".
void ComputeModulePaths(const char* reportedPath, CStrPP& path, CStrPP& stem);
