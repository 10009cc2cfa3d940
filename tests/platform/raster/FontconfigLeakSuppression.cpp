// fontconfig 2.14 loses a few hundred bytes while parsing its configuration files, once per
// process; LeakSanitizer would fail every suite that makes a font. Leaks of our own stay reported.

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
