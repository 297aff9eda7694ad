// libFuzzer target, built twice: any bytes through the MS-NRBF reader (and
// what it accepts through the writer and back), or with GUICHET_FUZZ_DECODER
// through the progress record decoder (and what it accepts through the
// encoder and back).

#include "tests/fuzz/properties.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

#ifdef GUICHET_FUZZ_DECODER
constexpr auto kCheck = &guichet::fuzz::decoderFault;
constexpr const char* kTarget = "progress decoder";
#else
constexpr auto kCheck = &guichet::fuzz::readerFault;
constexpr const char* kTarget = "nrbf reader";
#endif

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto fault = kCheck({data, size})) {
        std::fprintf(stderr, "%s: %s\n", kTarget, fault->c_str());
        std::abort();
    }
    return 0;
}
