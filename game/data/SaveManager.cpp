/*
 * Keeps the live save targets by table and row key and moves their state to and from the medium. A
 * load reads plain rows under _saveLock, then creates and decodes the targets after the lock is
 * released. A save encodes the targets into a snapshot first, so the medium works on a copy and
 * not on live objects. Background requests pass through _worker and report back through the main
 * thread's queue, where the lifeline shows whether the manager still exists and _pendingDelegates
 * whether the delegate still waits.
 */
#include "game/data/SaveManager.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/data/SaveDataJson.h"
#include "game/data/SaveManagerDelegate.h"

#include <algorithm>

namespace {

constexpr const char* TAG = "save";
engine::SingletonRef<SaveManager> s_instance;

} // namespace

// Lets completions queued for the main thread find out whether the manager still exists.
// Read and cleared on the main thread only.
struct SaveManager::Lifeline {
    SaveManager* owner = nullptr;
};

SaveManager* SaveManager::getInstance() {
    return s_instance.getOrCreate([] { return new SaveManager; });
}

void SaveManager::destroyInstance() {
    s_instance.reset();
}

void SaveManager::waitForWorker() {
    // Looks at the existing instance instead of calling getInstance, so waiting does not create a
    // manager.
    if (SaveManager* manager = s_instance.get()) {
        manager->waitForBackgroundWork();
    }
}

SaveManager::SaveManager()
    : _medium(std::make_unique<SaveDataJson>(engine::FileUtils::getInstance()->getWritablePath() +
                                             "save.data")),
      _lifeline(std::make_shared<Lifeline>()) {
    _lifeline->owner = this;
}

// The worker, destroyed first among the members, still writes every queued request.
SaveManager::~SaveManager() {
    // Cleared before the worker is joined: completions that its last tasks post share the
    // lifeline, outlive the manager and do nothing once they find no owner.
    _lifeline->owner = nullptr;
}

void SaveManager::addSaveDataTarget(const std::string& table, int rowKey,
                                    SaveDataTargetRef target) {
    // Refusing an empty reference keeps a null target out of the table, which snapshotAllTargets
    // dereferences without a check.
    if (!target || !target.object) {
        ORCHARD_LOGW(TAG, "no target given for (%s, %d)", table.c_str(), rowKey);
        return;
    }
    _targetTable[table][rowKey] = std::move(target);
}

void SaveManager::removeSaveDataTarget(const std::string& table, int rowKey) {
    if (auto rows = _targetTable.find(table); rows != _targetTable.end()) {
        // Erasing the last row leaves the table's entry in place, so a snapshot still lists the
        // table, with no rows.
        rows->second.erase(rowKey);
    }
}

SaveDataTarget* SaveManager::getSaveDataTarget(const std::string& table, int rowKey) const {
    auto rows = _targetTable.find(table);
    if (rows == _targetTable.end()) {
        return nullptr;
    }
    auto target = rows->second.find(rowKey);
    return target == rows->second.end() ? nullptr : target->second.target;
}

void SaveManager::getSaveDataTableKeyIds(const std::string& table, std::vector<int>& keys) const {
    auto rows = _targetTable.find(table);
    if (rows == _targetTable.end()) {
        return;
    }
    keys.clear();
    for (const auto& [key, target] : rows->second) {
        keys.push_back(key);
    }
}

SaveDocumentRows SaveManager::readSaveRows(bool& saveExists) {
    _medium->initSaveMedium();
    // Taken before collectSaveRows, which ends by clearing the medium.
    saveExists = _medium->isSaveExsit();
    return collectSaveRows();
}

// The caller holds _saveLock and has filled the medium. The columns come from the table's first
// row and are asked of all its rows: if row 1 holds a and b but row 2 only a, row 2 decodes b as
// the integer -1.
SaveDocumentRows SaveManager::collectSaveRows() {
    SaveDocumentRows document;
    std::vector<std::string> tables;
    _medium->getSaveTableNames(tables);
    for (const auto& table : tables) {
        SaveTableRead& read = document.emplace_back();
        read.table = table;
        std::vector<int> keys;
        std::vector<std::string> columns;
        _medium->getSaveTableKeyIds(table, keys);
        _medium->getSaveTableColumnNames(table, columns);
        for (int key : keys) {
            engine::VariantMap row;
            for (const auto& column : columns) {
                row[column] = _medium->getSaveValue(table, key, column);
            }
            read.rows.emplace_back(key, std::move(row));
        }
    }
    _medium->clearSaveDataMedium();
    return document;
}

void SaveManager::createTargets(const SaveDocumentRows& document) {
    for (const auto& read : document) {
        // Targets already registered win over saved rows, for the table as a whole and not row by
        // row.
        if (_targetTable.count(read.table)) {
            ORCHARD_LOGW(TAG, "saved table \"%s\" already has targets; the saved rows are skipped",
                         read.table.c_str());
            continue;
        }
        if (!SaveDataTarget::isSaveDataTargetKindRegistered(read.table)) {
            ORCHARD_LOGW(TAG, "saved table \"%s\" has no target kind, skipped", read.table.c_str());
            continue;
        }
        RowTargets rows;
        for (const auto& [key, row] : read.rows) {
            SaveDataTargetRef target = SaveDataTarget::createSaveDataTarget(read.table, key);
            // A refused row is left out of the table: of rows 1 and 2 with 2 refused, only 1 is
            // kept, and later snapshots hold only 1.
            if (!target) {
                continue;
            }
            target.target->decode(row);
            rows[key] = std::move(target);
        }
        _targetTable.emplace(read.table, std::move(rows));
    }
}

bool SaveManager::loadSaveData() {
    // Lets queued saves reach the file before it is read. The wait comes before taking _saveLock,
    // because the tasks need that lock and waiting with it held would never end.
    _worker.waitIdle();
    bool saveExists = false;
    SaveDocumentRows document;
    {
        std::lock_guard<std::mutex> lock(_saveLock);
        document = readSaveRows(saveExists);
    }
    // Runs with the lock released, since a creator or decode that saved synchronously would
    // otherwise lock the same mutex twice.
    createTargets(document);
    return saveExists;
}

bool SaveManager::loadSaveDataFromText(const std::string& text) {
    _worker.waitIdle();
    SaveDocumentRows document;
    bool saveExists = false;
    {
        std::lock_guard<std::mutex> lock(_saveLock);
        _medium->initSaveMediumFromText(text);
        saveExists = _medium->isSaveExsit();
        document = collectSaveRows();
    }
    createTargets(document);
    return saveExists;
}

void SaveManager::loadSaveDataInBackground(SaveManagerDelegate* delegate) {
    if (delegate) {
        _pendingDelegates.push_back(delegate);
    }
    engine::MainThreadQueue* queue = &engine::Director::getInstance()->getMainThreadQueue();
    // The task may use this directly, because the worker finishes its queue before the medium and
    // the lock are destroyed. The completion runs later, on the main thread, and so has to go
    // through the lifeline.
    _worker.post([this, life = _lifeline, queue, delegate] {
        bool saveExists = false;
        auto document = std::make_shared<SaveDocumentRows>();
        {
            std::lock_guard<std::mutex> lock(_saveLock);
            *document = readSaveRows(saveExists);
        }
        queue->post([life, delegate, saveExists, document] {
            if (life->owner) {
                life->owner->finishBackgroundLoad(delegate, saveExists, *document);
            }
        });
    });
}

void SaveManager::finishBackgroundLoad(SaveManagerDelegate* delegate, bool saveExists,
                                       const SaveDocumentRows& document) {
    // Holds a reference, so a creator, decode or delegate that drops the manager's last other
    // reference does not destroy it during this call.
    engine::RefPtr<SaveManager> protector(this);
    createTargets(document);
    if (delegate && takePendingDelegate(delegate)) {
        delegate->onSaveManagerLoadSaveDataFinish(saveExists);
    }
}

SaveTableRows SaveManager::snapshotAllTargets() const {
    SaveTableRows rows;
    for (const auto& [table, targets] : _targetTable) {
        SaveRowMap& tableRows = rows[table];
        for (const auto& [key, target] : targets) {
            target.target->encode(tableRows[key]);
        }
    }
    return rows;
}

bool SaveManager::saveAllTargets() {
    // The snapshot is taken first, then older queued requests are written, so this state replaces
    // theirs and not the other way round.
    SaveTableRows rows = snapshotAllTargets();
    _worker.waitIdle();
    std::lock_guard<std::mutex> lock(_saveLock);
    return _medium->saveAllTargets(rows);
}

void SaveManager::saveAllTargetsInBackground(SaveManagerDelegate* delegate) {
    // Shared, so copies of the task copy a pointer and not the rows.
    auto rows = std::make_shared<const SaveTableRows>(snapshotAllTargets());
    if (delegate) {
        _pendingDelegates.push_back(delegate);
    }
    engine::MainThreadQueue* queue = &engine::Director::getInstance()->getMainThreadQueue();
    _worker.post([this, life = _lifeline, queue, delegate, rows] {
        bool written = false;
        {
            std::lock_guard<std::mutex> lock(_saveLock);
            // The medium logs a failed write; the next save writes every row again.
            written = _medium->saveAllTargets(*rows);
        }
        // Without a delegate no completion is posted, and wasLastBackgroundSaveWritten keeps the
        // result of an earlier request.
        if (delegate) {
            queue->post([life, delegate, written] {
                if (life->owner) {
                    life->owner->finishBackgroundSave(delegate, written);
                }
            });
        }
    });
}

void SaveManager::finishBackgroundSave(SaveManagerDelegate* delegate, bool written) {
    engine::RefPtr<SaveManager> protector(this);
    // Set before the delegate is told, so that it reads the result of its own request.
    _lastBackgroundSaveWritten = written;
    if (takePendingDelegate(delegate)) {
        delegate->onSaveManagerSaveAllTargetFinish();
    }
}

// Removes one entry per completion: a delegate that made two requests is listed twice and told
// twice. False means it has withdrawn, and the pointer must not be used.
bool SaveManager::takePendingDelegate(SaveManagerDelegate* delegate) {
    auto found = std::find(_pendingDelegates.begin(), _pendingDelegates.end(), delegate);
    if (found == _pendingDelegates.end()) {
        return false;
    }
    _pendingDelegates.erase(found);
    return true;
}

void SaveManager::forgetDelegate(SaveManagerDelegate* delegate) {
    // Drops all entries of the delegate at once, whereas a completion takes one.
    std::erase(_pendingDelegates, delegate);
}

void SaveManager::waitForBackgroundWork() {
    _worker.waitIdle();
}
