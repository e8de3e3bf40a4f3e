# LeakSanitizer checks for leaks as each program of the sanitizer build ends. The sanitizers' own
# record of the threads' dynamic TLS, kept by intercepting __tls_get_addr, can hold the stale
# entry of a library that was unloaded, and the leak checker's tracer then crashed on it ("Tracer
# caught signal 11", google/sanitizers#1322) after every check of the test had passed. Without it
# the tracer reaches those blocks as the heap memory they are, through the threads' own pointers.
set(TADHKIR_ASAN_OPTIONS "detect_leaks=1:halt_on_error=1:intercept_tls_get_addr=0")

# Every test, and every fuzz target's run over its corpus, runs with a pinned environment: Qt's
# offscreen platform for widget tests, a fixed language, and the sanitizer options of the
# sanitizer build.
set(TADHKIR_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "LANG=C.UTF-8"
    "LC_ALL=C.UTF-8"
    "ASAN_OPTIONS=${TADHKIR_ASAN_OPTIONS}:abort_on_error=0"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
)
