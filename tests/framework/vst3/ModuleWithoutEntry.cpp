// Exports one C function returning zero, with no module entry.
extern "C" int vst3_test_not_a_plugin() { return 0; }
