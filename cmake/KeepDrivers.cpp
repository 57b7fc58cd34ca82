// Linked into the sanitizer build only. The graphics driver stays loaded, so that what its globals hold is still
// reachable when leaks are looked for, and what is reported is ours.
extern "C" int dlclose(void*) {
    return 0;
}
