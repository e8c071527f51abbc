// A stand-in engine library for the loader test.
extern "C" __attribute__((visibility("default"))) int probeAnswer()
{
    return 42;
}
