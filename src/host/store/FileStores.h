#pragma once

#include "runtime/ports/Store.h"

#include <functional>
#include <map>
#include <memory>

namespace vumo {

/// The stores as files in one directory: NAME.json holds an object from key to number, text or list, with null in a
/// list's empty slots, and NAME.json.good the content before the last flush. A file that cannot be read is set aside as
/// NAME.json.damaged, and the last good one is used.
class FileStores : public Stores {
public:
    /// The steps of a flush, in their order.
    enum class Step { Create, Write, Sync, KeepLastGood, Replace, SyncDirectory };

    /// Another copy of the game on the same directory is an error.
    explicit FileStores(std::string dataDirectory);
    ~FileStores() override;
    FileStores(const FileStores&) = delete;
    FileStores& operator=(const FileStores&) = delete;

    Store& open(const std::string& name) override;

    /// Hears of the first flush that fails.
    std::function<void()> onCannotWrite;
    /// Asked before each step; false makes that step fail, as a full or dying disk would.
    std::function<bool(Step)> allows = [](Step) { return true; };

private:
    class File;

    bool write(const std::string& path, const std::string& content);
    void reportFailure(const std::string& path);

    std::string directory;
    int lock = -1;
    bool hasFailed = false;
    std::map<std::string, std::unique_ptr<File>> files;
};

} // namespace vumo
