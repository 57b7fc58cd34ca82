#include "host/store/FileStores.h"

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vumo {

namespace {

using Json = nlohmann::json;

/// The largest file that is read. The writer keeps to it too, or the next start would refuse what it wrote.
constexpr std::size_t LARGEST_FILE = 4 << 20;

std::string encoded(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A list inside a list reads as missing, so it is written as such.
std::string encoded(const StoreValue& value, bool inList = false) {
    if (const double* number = value.number()) {
        const bool isWhole = std::abs(*number) < 0x1p53 && *number == std::floor(*number);
        return isWhole ? std::to_string(static_cast<std::int64_t>(*number)) : Json(*number).dump();
    }
    if (const std::string* text = value.text())
        return encoded(*text);
    if (!value.list() || inList)
        return "null";
    std::string list = "[";
    for (const StoreValue& element : *value.list())
        list += (list.size() > 1 ? "," : "") + encoded(element, true);
    return list + "]";
}

/// A value, and its key and value as the file holds them.
struct Entry {
    StoreValue value;
    std::string json;
};

using Entries = std::map<std::string, Entry>;

std::string jsonOf(const std::string& key, std::string_view valueJson) {
    return encoded(key) + ":" + std::string(valueJson);
}

/// Reads an object from key to number, text or flat list; every other value, and a list or object in a list, reads as
/// missing. Each value keeps the text that it was read in, spaces left out, so that what the game does not understand
/// is written back as it stands, and no value is written longer than it was read: a file that was read can be written
/// back as long as the game adds little to it.
class Reader {
public:
    Entries entries;

    bool null() { return add({}, "null"); }
    bool boolean(bool value) { return add({}, value ? "true" : "false"); }
    bool number_integer(std::int64_t number) { return add(static_cast<double>(number), std::to_string(number)); }
    bool number_unsigned(std::uint64_t number) { return add(static_cast<double>(number), std::to_string(number)); }
    bool number_float(double number, const std::string& asRead) { return add(number, asRead); }
    bool string(std::string& text) {
        const std::string json = encoded(text);
        return add(std::move(text), json);
    }
    bool binary(Json::binary_t&) { return false; }
    bool key(std::string& name) {
        if (depth == 1)
            currentKey = std::move(name);
        else
            (separate() += encoded(name)) += ':';
        return true;
    }
    bool start_object(std::size_t) { return open('{'); }
    bool start_array(std::size_t) { return open('['); }
    bool end_object() { return close('}'); }
    bool end_array() { return close(']'); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    /// The value's text so far, with a comma if what comes next follows a value or a key of its own.
    std::string& separate() {
        if (!json.empty() && json.back() != '[' && json.back() != '{' && json.back() != ':')
            json += ',';
        return json;
    }

    bool add(StoreValue value, std::string_view text) {
        separate() += text;
        if (depth == 1)
            finish(std::move(value));
        else if (depth == 2 && isList)
            list.push_back(std::move(value));
        return depth > 0;
    }

    bool open(char bracket) {
        if (depth == 0 && bracket == '[')
            return false;
        if (depth == 1)
            isList = bracket == '[';
        else if (depth == 2 && isList)
            list.emplace_back();
        if (depth++ > 0)
            separate() += bracket;
        return true;
    }

    bool close(char bracket) {
        if (--depth > 0)
            json += bracket;
        if (depth == 1)
            finish(isList ? StoreValue(std::move(list)) : StoreValue());
        return true;
    }

    void finish(StoreValue value) {
        entries.insert_or_assign(currentKey, Entry{std::move(value), jsonOf(currentKey, json)});
        json.clear();
        list = {};
    }

    /// 0 outside the object, 1 in it, and one more in each list or object inside it.
    std::size_t depth = 0;
    std::string currentKey;
    /// Whether the value under the current key is a list, and its slots.
    bool isList = false;
    StoreValue::List list;
    std::string json;
};

std::optional<Entries> readEntries(const std::string& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) > LARGEST_FILE)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    Reader reader;
    if (!file || !Json::sax_parse(text, &reader))
        return std::nullopt;
    return std::move(reader.entries);
}

bool exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

/// What stands at a path, a link not followed: S_IFREG, S_IFDIR, S_IFLNK and so on, or 0 for nothing.
mode_t typeAt(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

/// A file that cannot be read, or anything else in the way of a save, is moved out of the way of later flushes, since a
/// person may still mend it. Each name has one place aside, which its next damage takes, so that a file that is damaged
/// at every start does not fill the disk. A directory that stands there is not emptied but set aside in its turn.
bool setAside(const std::string& name, const char* why) {
    const std::string aside = name + ".damaged";
    bool isMoved = std::rename(name.c_str(), aside.c_str()) == 0;
    // What was set aside before gives way: a file goes, as the next damage takes its place; a directory is set aside in
    // its turn, under a longer name.
    if (!isMoved && errno == ENOTDIR)
        isMoved = unlink(aside.c_str()) == 0 && std::rename(name.c_str(), aside.c_str()) == 0;
    else if (!isMoved && (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST))
        isMoved = setAside(aside, " stands where a damaged file goes") && std::rename(name.c_str(), aside.c_str()) == 0;
    std::cerr << name << why << (isMoved ? "; it is set aside as " : ", nor set aside as ") << aside << "\n";
    return isMoved;
}

/// A file descriptor that closes itself.
struct Descriptor {
    int number;
    ~Descriptor() { number < 0 || close(number); }
};

} // namespace

class FileStores::File : public Store {
public:
    File(FileStores& stores, std::string filePath) : owner(stores), path(std::move(filePath)) {
        std::optional<Entries> read = readEntries(path);
        if (!read) {
            const std::string good = path + ".good";
            const bool isDamaged = exists(path);
            read = readEntries(good);
            if (!read && exists(good))
                setAside(good, " cannot be read");
            if (isDamaged)
                setAside(path, " cannot be read");
            // Only a save that was cut off between its renames leaves its new file and no other.
            if (read && isDamaged)
                std::cerr << good << ", the state before the last save, is used in its place\n";
            else if (read && exists(path + ".new"))
                std::cerr << path << " is missing, since the game stopped in the middle of a save; " << good
                          << ", the state before that save, is used\n";
            else if (read)
                std::cerr << path << " is missing; " << good << ", the state before the last save, is used\n";
        }
        if (read)
            unused = std::move(*read);
        for (const auto& [key, entry] : unused)
            jsonSize += entry.json.size();
    }

    const StoreValue& get(const std::string& key) const override {
        static const StoreValue missing;
        const Entry* entry = use(key);
        return entry ? entry->value : missing;
    }

    void set(const std::string& key, StoreValue value) override {
        gameKeys.insert(key);
        Entry* entry = use(key);
        if (value.isMissing()) {
            if (entry)
                remove(used, used.find(key));
            return;
        }
        std::string json = jsonOf(key, encoded(value));
        if (!entry)
            entry = &used[key];
        if (entry->json != json) {
            jsonSize = jsonSize - entry->json.size() + json.size();
            entry->json = std::move(json);
            isWritten = false;
        }
        entry->value = std::move(value);
    }

    void flush() override {
        if (isWritten)
            return;
        if (fileSize() > LARGEST_FILE)
            leaveOutForeignKeys();
        if (fileSize() > LARGEST_FILE)
            return fail("it would be larger than the game reads back");
        if (!unusedText) {
            unusedText.emplace();
            for (const auto& [key, entry] : unused)
                (*unusedText += unusedText->empty() ? "" : ",") += entry.json;
        }
        std::string content;
        content.reserve(fileSize());
        content += '{';
        for (const auto& [key, entry] : used)
            (content += content.size() > 1 ? "," : "") += entry.json;
        if (!unusedText->empty())
            (content += content.size() > 1 ? "," : "") += *unusedText;
        content += "}\n";
        if (!owner.write(path, content))
            return fail(std::strerror(errno));
        isWritten = true;
        isFailing = false;
    }

    void adopt(const std::vector<std::string>& keys) override { gameKeys.insert(keys.begin(), keys.end()); }

private:
    std::size_t fileSize() const {
        const std::size_t count = used.size() + unused.size();
        return 3 + jsonSize + (count == 0 ? 0 : count - 1);
    }

    /// The entry under a key, which from now on is one that the game uses.
    Entry* use(const std::string& key) const {
        if (const auto found = used.find(key); found != used.end())
            return &found->second;
        auto node = unused.extract(key);
        if (node.empty())
            return nullptr;
        unusedText.reset();
        return &used.insert(std::move(node)).position->second;
    }

    void remove(Entries& from, Entries::iterator entry) {
        jsonSize -= entry->second.json.size();
        from.erase(entry);
        isWritten = false;
    }

    /// Keys that are not the game's are kept while there is room; the largest go first.
    void leaveOutForeignKeys() {
        std::vector<std::pair<Entries*, Entries::iterator>> largestFirst;
        for (Entries* entries : {&used, &unused})
            for (auto entry = entries->begin(); entry != entries->end(); ++entry)
                if (!gameKeys.contains(entry->first))
                    largestFirst.emplace_back(entries, entry);
        std::ranges::sort(largestFirst, std::greater(),
                          [](const auto& entry) { return entry.second->second.json.size(); });
        std::size_t count = 0;
        for (; count < largestFirst.size() && fileSize() > LARGEST_FILE; ++count)
            remove(*largestFirst[count].first, largestFirst[count].second);
        unusedText.reset();
        if (count > 0)
            std::cerr << path << " would be larger than the game reads back; " << count
                      << " keys that the game does not know are left out\n";
    }

    /// Saving that had worked and now fails is told each time, but not again at every flush while it goes on failing.
    void fail(const char* reason) {
        if (!std::exchange(isFailing, true))
            owner.reportFailure(path, reason);
    }

    FileStores& owner;
    std::string path;
    // A key moves from the keys that nobody has asked for to the used ones once it is read or set. The others are
    // written as they were read, in a text made once, so that a store full of them costs a save hardly more.
    mutable Entries used, unused;
    mutable std::optional<std::string> unusedText;
    /// The keys that are never left out: those that the game names as its own, and those that it has set.
    std::set<std::string, std::less<>> gameKeys;
    /// The size of the entries' text, without the commas between them.
    std::size_t jsonSize = 0;
    /// Whether the file holds what memory holds. It is false at first, so that the first flush writes a missing file.
    bool isWritten = false;
    bool isFailing = false;
};

FileStores::FileStores(std::string dataDirectory) : directory(std::move(dataDirectory)) {
    // A directory that cannot be made is no reason not to play: the first flush will say so.
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    lock = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("the game is already running on " + directory);
    }
}

FileStores::~FileStores() {
    if (lock >= 0)
        close(lock);
}

Store& FileStores::open(const std::string& name) {
    auto& file = files[name];
    if (!file)
        file = std::make_unique<File>(*this, directory + "/" + name + ".json");
    return *file;
}

bool FileStores::write(const std::string& path, const std::string& content) {
    const std::string fresh = path + ".new", good = path + ".good";
    constexpr const char* odd = " is not a file that the game wrote";
    // The new file is made afresh, so that nothing that stands in its place is written into, nor through.
    const bool isClear =
        typeAt(fresh) == S_IFDIR ? setAside(fresh, odd) : unlink(fresh.c_str()) == 0 || errno == ENOENT;
    const Descriptor file{isClear && allows(Step::Create)
                              ? ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)
                              : -1};
    // Only a file is kept as the last good one; whatever else stands at either name is set aside.
    const auto keepLastGood = [&] {
        for (const std::string& name : {good, path})
            if (const mode_t type = typeAt(name); type != 0 && type != S_IFREG && !setAside(name, odd))
                return false;
        return std::rename(path.c_str(), good.c_str()) == 0 || errno == ENOENT;
    };
    // Between the two renames there is only the last good file, which the next start would use.
    return file.number >= 0 && allows(Step::Write) &&
           ::write(file.number, content.data(), content.size()) == std::ssize(content) && allows(Step::Sync) &&
           fsync(file.number) == 0 && allows(Step::KeepLastGood) && keepLastGood() && allows(Step::Replace) &&
           std::rename(fresh.c_str(), path.c_str()) == 0 && allows(Step::SyncDirectory) &&
           (lock < 0 || fsync(lock) == 0);
}

void FileStores::reportFailure(const std::string& path, const char* reason) {
    std::cerr << path << " cannot be written: " << reason << "\n";
    if (onCannotWrite)
        onCannotWrite();
}

} // namespace vumo
