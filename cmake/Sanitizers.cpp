// Linked into the sanitizer build only.

// The graphics driver stays loaded, so that what its globals hold is still reachable when leaks are looked for, and
// what is reported is ours.
extern "C" int dlclose(void*) {
    return 0;
}

// The address sanitizer of this compiler guesses the extent of a loaded library's thread-local block from the bytes in
// front of it. Where glibc's block happens to begin 16 bytes past a page boundary, as the graphics driver's does now
// and then, it takes the allocator's own chunk header for glibc's and records a range that lies nowhere, and the leak
// check at the exit dies reading it ("Tracer caught signal 11"). The blocks are ordinary allocations that each thread's
// descriptor leads to, so the leak check still sees what they hold without the guess. ASAN_OPTIONS can set it back.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Without a session bus, libdbus tries to start one for the X display, and when that fails it drops the buffer that it
// read the helper's error into (1 KB, once). Nothing the game or SDL may call frees it, and its stack stops inside
// libdbus, which keeps no frame pointers; so what is let pass is an allocation made within libdbus itself, and no more.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
