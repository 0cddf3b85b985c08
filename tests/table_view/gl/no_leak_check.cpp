// Mesa and SDL keep allocations to the end of the process that LeakSanitizer cannot trace (their
// driver modules are unloaded by then); the table's own leaks are caught by the other test program.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
