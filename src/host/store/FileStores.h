#pragma once

#include "runtime/ports/Store.h"

#include <functional>
#include <map>
#include <memory>

namespace vumo {

/// The stores as files in one directory: NAME.json holds an object from key to number, text or list, with null in a
/// list's empty slots, and NAME.json.good the content before the last flush. Any other value reads as missing, as does
/// a list or object in a list; every value is written back as it was read until its key is set. A file that cannot be
/// read is set aside under its own name with .damaged added, in place of the copy of that file that was set aside
/// before, and the last good one is used. What stands in a save's way is set aside likewise: a directory under one of
/// its names, or anything but a file as NAME.json or its good copy. A flush makes its file afresh in place of whatever
/// was at NAME.json.new, and follows no link. No file is written that would be too large to read: keys that are not the
/// game's are left out, the largest first.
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

    /// Hears of a flush that fails, when the last flush of that store had not failed.
    std::function<void()> onCannotWrite;
    /// Asked before each step; false makes that step fail, as a full or dying disk would.
    std::function<bool(Step)> allows = [](Step) { return true; };

private:
    class File;

    bool write(const std::string& path, const std::string& content);
    void reportFailure(const std::string& path, const char* reason);

    std::string directory;
    int lock = -1;
    std::map<std::string, std::unique_ptr<File>> files;
};

} // namespace vumo
