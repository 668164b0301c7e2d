/*
 * Records the most recently built application object in a file-scope pointer, which only that
 * object's destructor clears. The DLL entry gives the object the module address, then runs
 * InitInstance.
 */
#include "app_framework.h"

namespace {
CWinApp* g_application = nullptr;
}

AfxModuleState::AfxModuleState() = default;
AfxModuleState::~AfxModuleState() = default;

CWinApp::CWinApp(const char*) { g_application = this; }

CWinApp::~CWinApp() {
    if (g_application == this) g_application = nullptr;
}

CWinApp* AfxGetApp() { return g_application; }

AfxDllEntry::AfxDllEntry(void* moduleAddress) {
    if (CWinApp* application = AfxGetApp()) {
        application->m_hInstance = moduleAddress;
        application->InitInstance();
    }
}
