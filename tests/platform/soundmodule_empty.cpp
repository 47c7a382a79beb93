// A shared module without the sound module's entry points, for
// soundmodule_test.cpp.
extern "C" __attribute__((visibility("default"))) int tessaline_autre_chose()
{
    return 0;
}
