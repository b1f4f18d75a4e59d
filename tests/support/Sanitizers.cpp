// What every test program that draws asks of the sanitizers' runtime.

#ifdef __SANITIZE_ADDRESS__

/// The leak check follows the thread-local blocks that the GL driver allocates. Where such a block starts 16 bytes into
/// a page, the check takes the 16 bytes before it for a header of an old C library, scans from a wild address and dies,
/// so that whether a test program passes would hang on its memory layout. Unfollowed, those blocks are merely no
/// roots: the check may then report more, never less.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
