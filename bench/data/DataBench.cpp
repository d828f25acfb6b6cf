// Loading the static tables against parsing the same JSON with rapidjson alone, and the two
// halves of a save request (the main thread's snapshot and the writer's work).
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/io/FileUtils.h"
#include "game/data/Base64Codec.h"
#include "game/data/PrototypeDataManager.h"
#include "game/data/SaveDataJson.h"
#include "game/data/SaveDataTarget.h"
#include "game/data/SaveDataTargetRef.h"
#include "game/data/SaveManager.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// About 1 MB of level and map-element rows, as the content will look.
const std::string& plainJson() {
    static const std::string json = [] {
        std::string text = R"({"Level":{"columnNames":["keyId","levelType","unlockStar",)"
                           R"("starScore","targetType","targetList","levelLimit","refreshList"])";
        int key = 10001;
        while (text.size() < 700 * 1024) {
            text += ",\"" + std::to_string(key) + "\":[" + std::to_string(key) + ",4," +
                    std::to_string((key - 10001) * 2) +
                    R"(,"5000,10000,15000",1,"1100:0:25,1103:0:25,2130:1:12","0,25",)"
                    R"("0:10,1:10,2:10,3:10,4:10,5:10"])";
            ++key;
        }
        text += R"(},"MapElement":{"columnNames":["keyId","elementId","description"])";
        key = 10001;
        while (text.size() < 1024 * 1024) {
            text += ",\"" + std::to_string(key) + "\":[" + std::to_string(key) +
                    R"(,"2131,2110","ice under a vine"])";
            ++key;
        }
        return text + "}}";
    }();
    return json;
}

const std::string& encodedFile() {
    static const std::string text = Base64Codec::dataFileCodec().encode(plainJson());
    return text;
}

void BM_RapidjsonParsePlain(benchmark::State& state) {
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(plainJson().data(), plainJson().size());
        benchmark::DoNotOptimize(document.IsObject());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(plainJson().size()));
}
BENCHMARK(BM_RapidjsonParsePlain)->Unit(benchmark::kMillisecond);

void BM_Base64DecodeDataFile(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Base64Codec::dataFileCodec().decode(encodedFile()));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(plainJson().size()));
}
BENCHMARK(BM_Base64DecodeDataFile)->Unit(benchmark::kMillisecond);

// Decode, parse and every record made; bytes counted as the plain JSON, so the throughput
// compares directly with the plain parse above.
void BM_LoadDataFile(benchmark::State& state) {
    for (auto _ : state) {
        PrototypeDataManager::getInstance()->loadFromEncodedString(encodedFile());
        benchmark::DoNotOptimize(
            PrototypeDataManager::getInstance()->getDataEntity("Level", 10001));
        state.PauseTiming();
        PrototypeDataManager::destoryInstance();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(plainJson().size()));
}
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

// The same from the file on disk, as the launch does it.
void BM_LoadDataFileFromDisk(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "orchard-data-bench";
    std::filesystem::create_directories(folder);
    std::string path = (folder / "Prototype.data").string();
    if (!engine::FileUtils::getInstance()->writeStringToFile(encodedFile(), path)) {
        state.SkipWithError("the data file could not be written");
        return;
    }
    for (auto _ : state) {
        PrototypeDataManager::getInstance()->initDataMap(path);
        state.PauseTiming();
        PrototypeDataManager::destoryInstance();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(plainJson().size()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadDataFileFromDisk)->Unit(benchmark::kMillisecond);

// Both in every iteration, so that a busy machine slows them alike: the counter
// "parse_per_load" is the load's throughput as a fraction of the plain parse's.
void BM_LoadVersusPlainParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Clock::duration parse{};
    Clock::duration load{};
    for (auto _ : state) {
        auto start = Clock::now();
        {
            rapidjson::Document document;
            document.Parse(plainJson().data(), plainJson().size());
            benchmark::DoNotOptimize(document.IsObject());
        }
        auto middle = Clock::now();
        PrototypeDataManager::getInstance()->loadFromEncodedString(encodedFile());
        auto end = Clock::now();
        parse += middle - start;
        load += end - middle;
        PrototypeDataManager::destoryInstance();
    }
    state.counters["parse_per_load"] =
        std::chrono::duration<double>(parse).count() / std::chrono::duration<double>(load).count();
}
BENCHMARK(BM_LoadVersusPlainParse)->Unit(benchmark::kMillisecond);

class LevelRow : public engine::Ref, public SaveDataTarget {
public:
    explicit LevelRow(int key) : _star(key % 4), _maxScore(key * 3) {}
    void decode(const engine::VariantMap& row) override {
        _star = row.at("star").asInt();
        _maxScore = row.at("maxScore").asInt();
    }
    void encode(engine::VariantMap& row) override {
        row["star"] = _star;
        row["maxScore"] = _maxScore;
    }

private:
    int _star;
    int _maxScore;
};

// 1,000 levels, a player and three items, saved into a temporary folder.
class SaveSetUp {
public:
    SaveSetUp() : _folder(std::filesystem::temp_directory_path() / "orchard-save-bench") {
        std::filesystem::create_directories(_folder);
        engine::FileUtils::getInstance()->setWritablePath(_folder.string());
        for (int key = 10001; key <= 11000; ++key) {
            manager()->addSaveDataTarget("Level", key, engine::makeRef<LevelRow>(key).get());
        }
        for (int key = 10001; key <= 10003; ++key) {
            manager()->addSaveDataTarget("Item", key, engine::makeRef<LevelRow>(key).get());
        }
        manager()->addSaveDataTarget("Player", 10001, engine::makeRef<LevelRow>(1).get());
    }
    ~SaveSetUp() {
        SaveManager::destroyInstance();
        engine::Director::destroyInstance();
        std::filesystem::remove_all(_folder);
    }
    SaveManager* manager() { return SaveManager::getInstance(); }

private:
    std::filesystem::path _folder;
};

// What a save request costs the main thread: every target's snapshot and the hand-over.
void BM_SaveRequestMainThread(benchmark::State& state) {
    SaveSetUp setUp;
    for (auto _ : state) {
        setUp.manager()->saveAllTargetsInBackground(nullptr);
        state.PauseTiming();
        setUp.manager()->waitForBackgroundWork();
        engine::Director::getInstance()->getMainThreadQueue().runPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveRequestMainThread)->Unit(benchmark::kMicrosecond);

// The writer's part without the disk: compact JSON and base64.
void BM_SaveEncode(benchmark::State& state) {
    SaveSetUp setUp;
    SaveTableRows rows = setUp.manager()->snapshotAllTargets();
    for (auto _ : state) {
        benchmark::DoNotOptimize(setUp.manager()->getMedium().encodeRows(rows));
    }
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMicrosecond);

// The writer's whole part: encoding, the backup and the atomic replace, each flushed to disk.
void BM_SaveWriter(benchmark::State& state) {
    SaveSetUp setUp;
    SaveTableRows rows = setUp.manager()->snapshotAllTargets();
    for (auto _ : state) {
        benchmark::DoNotOptimize(setUp.manager()->getMedium().saveAllTargets(rows));
    }
}
BENCHMARK(BM_SaveWriter)->Unit(benchmark::kMicrosecond);

} // namespace
