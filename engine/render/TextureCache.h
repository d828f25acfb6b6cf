#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue;

// Textures by resource name, loaded once. Asynchronous loads decode on one worker thread;
// the texture is made, cached and handed to its completions on the main thread, at the start
// of a later frame (also when it was cached already, so a completion never runs inside the
// caller). A picture that cannot be read completes with null. The worker is joined when the
// cache goes away, which happens with the Director.
class TextureCache {
public:
    using Completion = std::function<void(Texture2D* texture)>;

    static TextureCache* getInstance();
    static void destroyInstance();

    // Null (and a log line) when the picture is missing or unreadable. A PNG is decoded when
    // its pixels are first needed (drawn), not here; one whose pixels turn out damaged then
    // draws nothing, with a log line.
    RefPtr<Texture2D> addImage(const std::string& name);
    void addImageAsync(const std::string& name, Completion completion);
    RefPtr<Texture2D> getTextureForKey(const std::string& name) const;
    // The key a cached texture is kept under (its full path), empty for one not cached here;
    // for tools that tell draw calls apart by picture.
    std::string getKeyForTexture(const Texture2D* texture) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }
    // Loads still waiting for their completion.
    size_t getPendingCount() const { return _waiting.size(); }

private:
    struct Job {
        std::string key;
        std::string path;
        std::string bytes; // Read on the main thread when the file is not on disk.
        bool haveBytes = false;
    };

    TextureCache();
    ~TextureCache();
    std::string keyFor(const std::string& name) const;
    // False when no thread can be had: the pictures are decoded on the main thread then.
    bool startWorker();
    void workerLoop();
    // Reads (when it has no bytes yet) and decodes the job's picture, taking its bytes; any
    // thread.
    static std::optional<Image> decode(Job& job);
    // From the worker: the result goes to the main thread's queue.
    void postResult(const std::string& key, std::optional<Image> image);
    void finishAsync(const std::string& key, std::optional<Image> image);

    std::map<std::string, RefPtr<Texture2D>> _textures;
    std::map<std::string, std::vector<Completion>> _waiting;
    MainThreadQueue* _mainQueue = nullptr;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    bool _stopping = false;
    std::thread _worker;
    // Cleared when the cache dies; posted closures check it before they touch the cache.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace engine
