#pragma once

#include "engine/base/Ref.h"
#include "game/data/SaveDataTargetRef.h"
#include "game/data/SaveDataTypes.h"
#include "game/data/SerialTaskThread.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class SaveDataJson;
class SaveManagerDelegate;

// Everything that survives a restart: save targets by table name and row key, written
// together to "save.data" in the writable folder and recreated from it at launch.
//
// Targets are touched on the main thread only. Requests are snapshotted on the main thread
// when they are made and written on one worker thread in the order they were made, so the file
// always ends with the latest request's state.
class SaveManager : public engine::Ref {
public:
    static SaveManager* getInstance();
    // Writes every request already made, then joins the worker; pending completions are dropped.
    static void destroyInstance();
    // Blocks until every load and save already asked of the worker is done; the program's
    // end waits here, so no write is cut short and no worker outlives the main thread's queue.
    static void waitForWorker();

    // Registers the target (also a Ref, which the manager retains) under (table, key); a
    // different target under the same key is replaced and released.
    template <typename T>
    void addSaveDataTarget(const std::string& table, int rowKey, T* target) {
        addSaveDataTarget(table, rowKey, SaveDataTargetRef::of(target));
    }
    void addSaveDataTarget(const std::string& table, int rowKey, SaveDataTargetRef target);
    void removeSaveDataTarget(const std::string& table, int rowKey);
    SaveDataTarget* getSaveDataTarget(const std::string& table, int rowKey) const;
    template <typename T>
    T* getSaveDataTargetAs(const std::string& table, int rowKey) const {
        return dynamic_cast<T*>(getSaveDataTarget(table, rowKey));
    }
    // Replaces `keys` with the table's row keys (no defined order); an unknown table leaves
    // it unchanged.
    void getSaveDataTableKeyIds(const std::string& table, std::vector<int>& keys) const;

    // Both return whether a save existed (a usable save or its backup).
    bool loadSaveData();
    // Test and tool entry point: loads a save text held in memory instead of the file.
    bool loadSaveDataFromText(const std::string& text);
    // The worker reads and parses; the targets are made on the main thread, where the
    // delegate (not owned) is told.
    void loadSaveDataInBackground(SaveManagerDelegate* delegate);

    // Returns whether the file was written.
    [[nodiscard]] bool saveAllTargets();
    // The delegate (may be null, not owned) of this request is told when it is done, and can
    // then ask wasLastBackgroundSaveWritten() whether the file was written.
    void saveAllTargetsInBackground(SaveManagerDelegate* delegate);
    bool wasLastBackgroundSaveWritten() const { return _lastBackgroundSaveWritten; }

    // A delegate that goes away before its requests finish withdraws from them here.
    void forgetDelegate(SaveManagerDelegate* delegate);
    // Blocks until every background request made so far has finished on the worker.
    void waitForBackgroundWork();

    // Every target's row as of now (the main-thread part of a save request).
    SaveTableRows snapshotAllTargets() const;
    SaveDataJson& getMedium() { return *_medium; }

private:
    struct Lifeline;
    using RowTargets = std::unordered_map<int, SaveDataTargetRef>;

    SaveManager();
    ~SaveManager() override;

    SaveDocumentRows readSaveRows(bool& saveExists);
    SaveDocumentRows collectSaveRows();
    void createTargets(const SaveDocumentRows& document);
    void finishBackgroundLoad(SaveManagerDelegate* delegate, bool saveExists,
                              const SaveDocumentRows& document);
    void finishBackgroundSave(SaveManagerDelegate* delegate, bool written);
    bool takePendingDelegate(SaveManagerDelegate* delegate);

    std::map<std::string, RowTargets, std::less<>> _targetTable;
    // Serialises every use of the medium, from the worker and from the calling thread.
    std::mutex _saveLock;
    std::unique_ptr<SaveDataJson> _medium;
    // One entry per background request that has a delegate still to tell.
    std::vector<SaveManagerDelegate*> _pendingDelegates;
    std::shared_ptr<Lifeline> _lifeline;
    bool _lastBackgroundSaveWritten = true;
    SerialTaskThread _worker;
};
