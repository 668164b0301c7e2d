// The few pieces of the Windows application framework that the component
// stands on: the module state, the application object and the DLL entry that
// runs the application's start-up once the component's static objects exist.
#pragma once

// The framework's per-module state; the component only needs it to exist
// first and go last.
class AfxModuleState {
public:
    AfxModuleState();
    ~AfxModuleState();
    AfxModuleState(const AfxModuleState&) = delete;
    AfxModuleState& operator=(const AfxModuleState&) = delete;
};

class CWinApp {
public:
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance() { return true; }

    // An address inside the module that owns this application object: what
    // the module-file look-up takes as the module handle.
    void* m_hInstance = nullptr;
};

// The one application object of the module, or null.
CWinApp* AfxGetApp();

// Defined last among a module's static objects: runs the application's
// start-up at load, after every static object before it is built.
class AfxDllEntry {
public:
    explicit AfxDllEntry(void* moduleAddress);
};
