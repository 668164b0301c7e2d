// A tiny module that carries the resource section, for the platform tests:
// they read its file and look up its path through this function.
extern "C" __attribute__((visibility("default"))) int qlx_resource_test_anchor() { return 1; }
