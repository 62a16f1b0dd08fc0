// Built into every program of a sanitized build, so that it runs beside the Java machine without any set-up.
// A finding aborts, which gives a test that has captured standard error the chance to show the report.
#ifdef __SANITIZE_ADDRESS__

/// The Java machine raises and handles segmentation faults as part of its normal work. Following the thread-local
/// storage of libraries that are loaded late relies on a guess, which now and then crashes the leak check.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:intercept_tls_get_addr=0:abort_on_error=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:abort_on_error=1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// What these libraries keep for the life of the process is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libzip.so\n"
           "leak:libjimage.so\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa.so\n"
           "leak:libdbus-1.so\n";
}

#endif
