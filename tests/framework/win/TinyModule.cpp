// A library with nothing in it but itself: the services test loads copies of it from chosen folders.
extern "C" __declspec(dllexport) int VbTinyModule() { return 1; }
