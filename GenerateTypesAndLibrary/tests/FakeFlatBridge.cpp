// Stand-in for FlatBridge.dll: igGetVersion in the variant the test needs.
#include <stdexcept>

#if defined(FAKE_GOOD)
extern "C" const char* igGetVersion() { return "1.92.3"; }
#elif defined(FAKE_NULL)
extern "C" const char* igGetVersion() { return nullptr; }
#elif defined(FAKE_THROWS)
extern "C" const char* igGetVersion() { throw std::runtime_error("no version"); }
#else
extern "C" const char* igGetVersionOther() { return "1.92.3"; }
#endif
