// The GL driver and the font cache keep memory until the process ends, and the driver is
// unloaded before the leak check can name it: under the sanitizers these tests check memory
// errors but not leaks. Only read by sanitized builds.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
