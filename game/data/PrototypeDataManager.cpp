/*
 * Loads the prototype tables into records and looks them up by table name and row key. Each load
 * runs a source through LoadVisitor, which builds the records in a map of its own, and
 * adoptTables() then merges that map into the manager. A background load does the first part on a
 * worker thread and posts the merge to the main thread, so the manager's table map is not touched
 * by the worker. The LoadJob shared by both sides carries the tables across and tells whether the
 * manager still exists.
 */
#include "game/data/PrototypeDataManager.h"

#include "engine/base/SingletonRef.h"
#include "engine/base/Threads.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/data/PrototypeDataJson.h"
#include "game/data/PrototypeDataManagerDelegate.h"

#include <algorithm>

namespace {

constexpr const char* TAG = "data";
engine::SingletonRef<PrototypeDataManager> s_instance;

// Turns the rows of every table that has a record class into records.
class LoadVisitor : public PrototypeDataSource::TableVisitor {
public:
    PrototypeDataManager::TableMap tables;

    bool beginTable(const std::string& table, const std::vector<std::string>& columns) override {
        _rows = nullptr;
        const auto& classMap = PrototypeData::initPrototypeDataClassMap();
        auto entry = classMap.find(table);
        if (entry == classMap.end()) {
            // "Constant" lands here too: the constants are fixed in code.
            ORCHARD_LOGD(TAG, "table \"%s\" has no record class, skipped", table.c_str());
            return false;
        }
        if (tables.count(table)) {
            ORCHARD_LOGW(TAG, "table \"%s\" appears twice; the first one stays", table.c_str());
            return false;
        }
        // The entry is created even if no row follows, so an empty first table also wins over a
        // later one of the same name.
        _rows = &tables[table];
        _entry = &entry->second;
        layOut(columns);
        return true;
    }

    void row(int rowKey, const PrototypeDataSource::RowCells& row) override {
        // The cells are reused from row to row. Every field in `_present` is overwritten each
        // time, so no value carries over, and the record is built before the borrowed views
        // expire.
        for (const auto& [field, position] : _present) {
            _cells->view(field) = row.cell(position);
        }
        // Within one table a repeated key replaces the earlier record, whereas a repeated table is
        // refused.
        _rows->insert_or_assign(rowKey, _entry->createFromCells(*_cells));
    }

    void restart() override {
        tables.clear();
        _rows = nullptr;
    }

private:
    // Where each field of the record finds its cell in the table's rows.
    void layOut(const std::vector<std::string>& columns) {
        const PrototypeColumnList& fields = _entry->columns;
        _cells = std::make_unique<RecordCells>(fields.size());
        _present.clear();
        // Matches by name, so column order in the data is free and unknown columns are ignored.
        // With fields drop, rate and columns id, rate, only the pair (1, 1) is stored, and drop is
        // not marked present.
        for (size_t field = 0; field < fields.size(); ++field) {
            auto found = std::find(columns.begin(), columns.end(), fields[field].name);
            if (found != columns.end()) {
                _cells->markPresent(field);
                _present.emplace_back(field, static_cast<size_t>(found - columns.begin()));
            }
        }
    }

    PrototypeDataManager::RowMap* _rows = nullptr;
    const PrototypeData::ClassEntry* _entry = nullptr;
    std::unique_ptr<RecordCells> _cells;
    std::vector<std::pair<size_t, size_t>> _present;
};

} // namespace

// What a background load hands over. `owner` is read and cleared on the main thread only.
struct PrototypeDataManager::LoadJob {
    PrototypeDataManager* owner = nullptr;
    TableMap tables;
};

PrototypeDataManager* PrototypeDataManager::getInstance() {
    return s_instance.getOrCreate([] { return new PrototypeDataManager; });
}

void PrototypeDataManager::destoryInstance() {
    s_instance.reset();
}

void PrototypeDataManager::waitForBackgroundLoad() {
    // Reads the instance without creating one. The wait covers only the worker: its tables become
    // visible later, when the main thread runs the posted merge.
    if (PrototypeDataManager* manager = s_instance.get()) {
        manager->joinLoadThread();
    }
}

PrototypeDataManager::PrototypeDataManager() : _dataSource(std::make_unique<PrototypeDataJson>()) {}

PrototypeDataManager::~PrototypeDataManager() {
    // The worker uses `_dataSource` through a raw pointer, so it has to end before the members are
    // destroyed. Its posted result may still be queued; clearing the owner makes that callback do
    // nothing.
    joinLoadThread();
    if (_job) {
        _job->owner = nullptr;
    }
}

void PrototypeDataManager::joinLoadThread() {
    if (_loadThread.joinable()) {
        _loadThread.join();
    }
}

// Uses nothing of the manager, which lets the worker thread call it. The source is cleared
// afterwards to free the text; the tables live on in the returned map.
PrototypeDataManager::TableMap PrototypeDataManager::doLoadData(PrototypeDataSource& source) {
    LoadVisitor visitor;
    source.visitAllTables(visitor);
    source.clearDataSource();
    return std::move(visitor.tables);
}

void PrototypeDataManager::adoptTables(TableMap tables) {
    for (auto& [name, rows] : tables) {
        // Whole tables are kept or dropped, never merged row by row: if "Level" is loaded with 3
        // rows, a second "Level" with 5 leaves the 3.
        if (!_tableMap.emplace(name, std::move(rows)).second) {
            ORCHARD_LOGW(TAG, "table \"%s\" is already loaded; the earlier one stays",
                         name.c_str());
        }
    }
}

void PrototypeDataManager::initDataMap(const std::string& fileName) {
    // Both kinds of load share `_dataSource`, so this one must not start while a worker may be
    // using it.
    if (isLoadingInBackground()) {
        ORCHARD_LOGW(TAG, "a background load is running; %s not loaded", fileName.c_str());
        return;
    }
    _fileName = fileName;
    auto text = engine::FileUtils::getInstance()->getStringFromFile(fileName);
    _dataSource->setEncoded(true);
    // A file that cannot be read becomes empty text, which adds no tables.
    _dataSource->initDataSourceFromText(text ? std::string_view(*text) : std::string_view());
    adoptTables(doLoadData(*_dataSource));
}

void PrototypeDataManager::initDataMapBackground(PrototypeDataManagerDelegate* delegate,
                                                 const std::string& fileName) {
    if (isLoadingInBackground()) {
        ORCHARD_LOGW(TAG, "a background load is running; %s not loaded", fileName.c_str());
        return;
    }
    _fileName = fileName;
    _delegate = delegate;
    _job = std::make_shared<LoadJob>();
    _job->owner = this;
    // Everything the worker needs is settled here, on the main thread.
    std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename(fileName);
    engine::MainThreadQueue* queue = &engine::Director::getInstance()->getMainThreadQueue();
    PrototypeDataJson* source = _dataSource.get();
    source->setEncoded(true);
    auto load = [job = _job, source, fullPath, fileName, queue]() mutable {
        if (fullPath.empty()) {
            ORCHARD_LOGW(TAG, "data file \"%s\" not found", fileName.c_str());
            source->initDataSourceFromText("");
        } else {
            source->initDataSource(fullPath);
        }
        // The tables are stored before the post, and the job is moved into the callback, so the
        // worker no longer touches them once the main thread can.
        job->tables = doLoadData(*source);
        queue->post([job = std::move(job)] {
            if (job->owner) {
                job->owner->onLoadDataThreadOver(job);
            }
        });
    };
    // Without threads, or when one cannot be started, the same work is queued on the main thread
    // and its result takes the same route back.
    if (!engine::kHasThreads || !engine::startThread(_loadThread, load, "loading the data")) {
        queue->post(std::move(load));
    }
}

void PrototypeDataManager::onLoadDataThreadOver(const std::shared_ptr<LoadJob>& job) {
    // Keeps the manager alive to the end of this method, even if the delegate destroys the
    // instance.
    engine::RefPtr<PrototypeDataManager> protector(this);
    joinLoadThread();
    adoptTables(std::move(job->tables));
    _job.reset();
    // The delegate is cleared before the call, so it is told once, and one set during the callback
    // is not wiped out afterwards.
    if (PrototypeDataManagerDelegate* delegate = std::exchange(_delegate, nullptr)) {
        delegate->onPrototypeDataLoaded();
    }
}

void PrototypeDataManager::loadFromJsonString(const std::string& json, const std::string& name) {
    // A local source keeps this load apart from `_dataSource` and its settings.
    PrototypeDataJson source;
    source.setSourceName(name);
    source.setEncoded(false);
    source.initDataSourceFromText(json);
    adoptTables(doLoadData(source));
}

void PrototypeDataManager::loadFromEncodedString(const std::string& text) {
    // The source is encoded from construction, so no flag needs to be set.
    PrototypeDataJson source;
    source.initDataSourceFromText(text);
    adoptTables(doLoadData(source));
}

// Gives null for an unknown table or key. The pointer is borrowed: the table map holds the
// reference.
PrototypeData* PrototypeDataManager::getDataEntity(const std::string& table, int rowKey) const {
    auto rows = _tableMap.find(table);
    if (rows == _tableMap.end()) {
        return nullptr;
    }
    auto record = rows->second.find(rowKey);
    return record == rows->second.end() ? nullptr : record->second.get();
}

std::vector<int>
PrototypeDataManager::getAllDataEntityKeyIdsInTable(const std::string& table) const {
    std::vector<int> keys;
    if (auto rows = _tableMap.find(table); rows != _tableMap.end()) {
        keys.reserve(rows->second.size());
        for (const auto& [key, record] : rows->second) {
            keys.push_back(key);
        }
    }
    return keys;
}

int PrototypeDataManager::getDataEntityCountInTable(const std::string& table) const {
    // An unknown table and an empty one both count as 0.
    auto rows = _tableMap.find(table);
    return rows == _tableMap.end() ? 0 : static_cast<int>(rows->second.size());
}
