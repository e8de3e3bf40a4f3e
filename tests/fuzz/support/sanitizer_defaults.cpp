// AddressSanitizer's defaults for a fuzz target, under whatever ASAN_OPTIONS name.
//
// AddressSanitizer keeps freed blocks out of use for a while (its quarantine, 256 MB unless told)
// to catch a use after free. A target's input allocates and frees thousands of small blocks, each
// with its red zones, so that a full quarantine held 500 MB of memory after 17,000 inputs and,
// as what the inputs allocate shifts, over 1 GB after 400,000: half of libFuzzer's limit, which it
// reports as a finding. A use after free shows within one input; 64 MB holds the blocks of a few
// thousand.

extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=64";
}
