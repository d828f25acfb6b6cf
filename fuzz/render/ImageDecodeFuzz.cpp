// Pictures come from the resource folder and may be damaged: decoding any bytes must end in
// an image or a refusal, never a crash.
#include "engine/base/Log.h"
#include "engine/render/Image.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::setLogLevel(engine::LogLevel::Error);
        // SDL keeps its error text in per-thread storage that only SDL_Quit frees.
        std::atexit(SDL_Quit);
        return true;
    }();
    (void)quiet;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::optional<engine::Image> image = engine::Image::decode(bytes, "fuzz");
    if (image) {
        // Every pixel of a decoded picture is readable.
        volatile uint32_t last = image->getPixel(image->getWidth() - 1, image->getHeight() - 1);
        (void)last;
    }
    return 0;
}
