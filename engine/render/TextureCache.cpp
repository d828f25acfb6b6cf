/*
 * Loads pictures into textures and keeps them by full path, so names that lead to the same file
 * share one texture. addImage() works at once on the caller's thread. addImageAsync() notes the
 * completion in _waiting and queues a job; the worker decodes it and posts the image to the main
 * thread, where finishAsync() makes the texture and runs the completions. Only _jobs and _stopping
 * are shared with the worker under the mutex, while _textures and _waiting are touched without a
 * lock and must stay on the main thread.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Threads.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <new>

namespace engine {

namespace {
constexpr const char* kTag = "texture";
TextureCache* s_cache = nullptr;
} // namespace

TextureCache* TextureCache::getInstance() {
    if (!s_cache) {
        s_cache = new TextureCache;
        Director::getInstance()->addShutdownHook([] { TextureCache::destroyInstance(); });
    }
    return s_cache;
}

void TextureCache::destroyInstance() {
    // The pointer is cleared before the delete, and deleting null does nothing, so the shutdown
    // hook can run after an earlier destroyInstance().
    TextureCache* cache = s_cache;
    s_cache = nullptr;
    delete cache;
}

// The queue's address is fetched once here, so the worker can post results without calling the
// Director.
TextureCache::TextureCache() : _mainQueue(&Director::getInstance()->getMainThreadQueue()) {}

// Closures already posted find _alive false and do nothing. Jobs not yet started are dropped with
// their completions, but a picture being decoded is finished first, because join() waits for it.
// Setting _stopping under the mutex keeps the worker from missing it between its check and its
// sleep.
TextureCache::~TextureCache() {
    *_alive = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    if (_worker.joinable()) {
        _worker.join();
    }
}

std::string TextureCache::keyFor(const std::string& name) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(name);
    return full;
}

RefPtr<Texture2D> TextureCache::addImage(const std::string& name) {
    std::string key = keyFor(name);
    if (key.empty()) {
        ORCHARD_LOGW(kTag, "picture '%s' not found", name.c_str());
        return nullptr;
    }
    if (auto found = _textures.find(key); found != _textures.end()) {
        return found->second;
    }
    std::optional<std::string> bytes = FileUtils::getInstance()->getStringFromFile(key);
    // Failures are not cached, so a later call tries the file again.
    if (!bytes) {
        return nullptr;
    }
    RefPtr<Texture2D> texture;
    if (std::optional<Image::Header> header = Image::readPNGHeader(*bytes, name)) {
        // Decoded when first drawn: a picture made but never shown keeps only its size.
        texture = Texture2D::createDeferred(
            header->width, header->height, header->scale, [key, name]() -> std::optional<Image> {
                // The file is read a second time when the pixels are needed; the bytes read for
                // the header are not kept. The closure holds its own copies of key and name
                // because it outlives this call.
                auto again = FileUtils::getInstance()->getStringFromFile(key);
                return again ? Image::decode(*again, name) : std::nullopt;
            });
    } else if (std::optional<Image> image = Image::decode(*bytes, name)) {
        texture = Texture2D::create(std::move(*image));
    }
    if (texture) {
        _textures[key] = texture;
    }
    return texture;
}

void TextureCache::addImageAsync(const std::string& name, Completion completion) {
    std::string key = keyFor(name);
    // A shared copy of the flag lets a posted closure check it even after the cache has been
    // deleted.
    std::shared_ptr<bool> alive = _alive;
    // Looks the texture up when the closure runs, not now: one removed from the cache in between
    // is handed over as null.
    auto later = [this, alive, key](Completion done) {
        _mainQueue->post([this, alive, key, done = std::move(done)] {
            if (*alive && done) {
                done(getTextureForKey(key).get());
            }
        });
    };
    if (key.empty() || _textures.count(key)) {
        if (key.empty()) {
            ORCHARD_LOGW(kTag, "picture '%s' not found", name.c_str());
        }
        later(std::move(completion));
        return;
    }
    // Asked before the next line creates the entry. Only the first request for a key starts a job;
    // three requests before it finishes cost one decode and run three completions, in the order
    // they were made.
    bool first = _waiting.find(key) == _waiting.end();
    _waiting[key].push_back(std::move(completion));
    if (!first) {
        return;
    }
    Job job{key, key, {}, false};
    if (!std::filesystem::exists(key)) {
        // In-memory files are not reachable from the worker.
        job.bytes = FileUtils::getInstance()->getStringFromFile(key).value_or("");
        // Set even when the read gave nothing, so decode() does not look for the file on disk.
        job.haveBytes = true;
    }
    if (!kHasThreads || !startWorker()) {
        // Without a worker the decoding is still posted, so the completion runs after
        // addImageAsync() has returned, just as with a thread.
        _mainQueue->post([this, alive, job = std::move(job)]() mutable {
            if (*alive) {
                finishAsync(job.key, decode(job));
            }
        });
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

bool TextureCache::startWorker() {
    // A running worker is joinable and is kept; after a failed start the next request tries again.
    return _worker.joinable() || startThread(
                                     _worker, [this] { workerLoop(); }, "decoding pictures");
}

void TextureCache::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // The condition is tested before sleeping and after each wake-up, so a job queued
            // before the wait is not missed and a spurious wake-up does no harm.
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Tested before a job is taken, so stopping wins over jobs still queued.
            if (_stopping) {
                return;
            }
            // The job is moved out under the lock and decoded after its release, so the main
            // thread can queue more pictures meanwhile.
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Memory that runs out here must not end the program: the picture is missing and its
        // completions run with null, so the game goes on without it.
        std::optional<Image> image;
        try {
            image = decode(job);
        } catch (const std::bad_alloc&) {
            ORCHARD_LOGE(kTag, "no memory to decode picture '%s'", job.key.c_str());
        }
        try {
            postResult(job.key, std::move(image));
        } catch (const std::bad_alloc&) {
            ORCHARD_LOGE(kTag, "no memory to hand picture '%s' back", job.key.c_str());
        }
    }
}

void TextureCache::postResult(const std::string& key, std::optional<Image> image) {
    // The image moves into the closure; nothing reference-counted is touched here.
    auto shared = std::make_shared<std::optional<Image>>(std::move(image));
    std::shared_ptr<bool> alive = _alive;
    // The closure holds a pointer to the image, so copying the closure does not copy the pixels.
    _mainQueue->post([this, alive, key, shared] {
        if (*alive) {
            finishAsync(key, std::move(*shared));
        }
    });
}

std::optional<Image> TextureCache::decode(Job& job) {
    // Given bytes are moved out, so a job can be decoded only once.
    std::optional<std::string> bytes = job.haveBytes
                                           ? std::optional<std::string>(std::move(job.bytes))
                                           : FileUtils::readFile(job.path);
    return bytes ? Image::decode(*bytes, job.key) : std::nullopt;
}

void TextureCache::finishAsync(const std::string& key, std::optional<Image> image) {
    RefPtr<Texture2D> texture;
    if (image) {
        texture = Texture2D::create(std::move(*image));
        // If addImage() cached the same picture while this load ran, the new texture takes its
        // place in the cache; holders of the earlier one keep it.
        _textures[key] = texture;
        if (Renderer* renderer = Renderer::getCurrent()) {
            renderer->prepareTexture(*texture);
        }
    }
    // The list is taken out and its entry erased before any completion runs. A completion that
    // asks for the same picture again after a failure then starts a new load instead of growing
    // the list being walked.
    std::vector<Completion> done = std::move(_waiting[key]);
    _waiting.erase(key);
    for (auto& completion : done) {
        if (completion) {
            // The local reference keeps the texture alive through the loop, even if a completion
            // removes it from the cache.
            completion(texture.get());
        }
    }
}

RefPtr<Texture2D> TextureCache::getTextureForKey(const std::string& name) const {
    // The name is first tried as a key, which serves callers that pass a full path and spares the
    // file search; only then is it resolved.
    auto found = _textures.find(name);
    if (found == _textures.end()) {
        found = _textures.find(keyFor(name));
    }
    return found == _textures.end() ? nullptr : found->second;
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const {
    for (const auto& [key, cached] : _textures) {
        if (cached.get() == texture) {
            return key;
        }
    }
    return {};
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Only the cache's reference is dropped; the texture lives on while others hold it.
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeTextureForKey(const std::string& name) {
    // Covers both forms of the name: a key as it is stored, and a resource name that resolves to
    // one.
    _textures.erase(name);
    _textures.erase(keyFor(name));
}

void TextureCache::removeAllTextures() {
    // Loads under way are not cancelled; they add their textures when they finish.
    _textures.clear();
}

} // namespace engine
