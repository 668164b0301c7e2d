// The static objects of the component, defined in one place so that they are
// built at load in this order and destroyed at unload in the reverse order.
#include "module_state.h"

#include <climits>

#include "app_framework.h"
#include "module_path.h"

namespace {

class CAttrCalcApp : public CWinApp {
public:
    CAttrCalcApp() : CWinApp(nullptr) {}
    bool InitInstance() override;
};

void ModuleAnchor() {}

}  // namespace

static AfxModuleState g_moduleState;

const CStrPP g_vendorName("Varnholm");
const CStrPP g_deviceName("Talven / M3 / PA / V1.01.00");
const CStrPP g_deviceTypeText("Flow (Vortex)");
const CStrPP g_helpFileName("QLXVNPB153C0101.html");
const CStrPP g_versionLabel("Version:");
const CStrPP g_fileVersion("1.5.153.348");
const CStrPP g_deviceTypeVersion("1.0.1");
const CStrPP g_technicalDescription("1:17;5436,1,1");
const CStrPP g_generationDate("Wed Oct 21 19:58:05 2015");

static CStrPP g_modulePathStem;
static CStrPP g_modulePath;

static CAttrCalcApp theApp;
static AfxDllEntry g_dllEntry(reinterpret_cast<void*>(&ModuleAnchor));

const CStrPP& LoadedModulePathStem() { return g_modulePathStem; }
const CStrPP& LoadedModulePath() { return g_modulePath; }

void ComputeModulePaths(const char* reportedPath, CStrPP& path, CStrPP& stem) {
    path = BuildLongModulePath(reportedPath).c_str();
    stem = path.Left(path.FindLast("."));
}

bool CAttrCalcApp::InitInstance() {
    // Room for any Linux path: a truncated one would be stored as the path.
    char buffer[PATH_MAX] = {};
    GetModuleFileNameA(m_hInstance, buffer, sizeof buffer);
    ComputeModulePaths(buffer, g_modulePath, g_modulePathStem);
    return true;
}
