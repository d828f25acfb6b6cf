#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/data/PrototypeData.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class PrototypeDataManagerDelegate;
class PrototypeDataJson;
class PrototypeDataSource;

// The static tables, one record per row, looked up by table name and row key. Loaded once at
// launch from "data/Prototype.data"; lookups find nothing until the load has been handed over.
class PrototypeDataManager : public engine::Ref {
public:
    static PrototypeDataManager* getInstance();
    // Waits for a running background load; its result is dropped and its delegate not told.
    static void destoryInstance();
    // Blocks until a running background load has finished (its hand-over stays queued for
    // the main thread); the program's end waits here.
    static void waitForBackgroundLoad();

    // Loads at once on the calling thread.
    void initDataMap(const std::string& fileName);
    // Loads on a worker thread and hands the records over on the main thread, where the
    // delegate (not owned) is told once. A load already running refuses the request.
    void initDataMapBackground(PrototypeDataManagerDelegate* delegate, const std::string& fileName);
    bool isLoadingInBackground() const { return _loadThread.joinable(); }

    PrototypeData* getDataEntity(const std::string& table, int rowKey) const;
    // Every row key of the table, in no defined order; empty for an unknown table.
    std::vector<int> getAllDataEntityKeyIdsInTable(const std::string& table) const;
    int getDataEntityCountInTable(const std::string& table) const;

    // Test and tool entry points: fill the store synchronously from a document in memory,
    // plain JSON or base64 text with the data alphabet.
    // `source` names the document in the log lines about it (its file, say).
    void loadFromJsonString(const std::string& json, const std::string& source = "");
    void loadFromEncodedString(const std::string& text);

    using RowMap = std::unordered_map<int, engine::RefPtr<PrototypeData>>;
    using TableMap = std::map<std::string, RowMap, std::less<>>;
    // Reads every known table of a source into records; touches nothing shared, so it runs
    // on any thread.
    static TableMap doLoadData(PrototypeDataSource& source);

private:
    struct LoadJob;

    PrototypeDataManager();
    ~PrototypeDataManager() override;

    void adoptTables(TableMap tables);
    void onLoadDataThreadOver(const std::shared_ptr<LoadJob>& job);
    void joinLoadThread();

    std::string _fileName;
    TableMap _tableMap;
    PrototypeDataManagerDelegate* _delegate = nullptr;
    std::unique_ptr<PrototypeDataJson> _dataSource;
    std::thread _loadThread;
    std::shared_ptr<LoadJob> _job;
};
