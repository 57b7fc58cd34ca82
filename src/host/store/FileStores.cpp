#include "host/store/FileStores.h"

#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

namespace vumo {

namespace {

using Json = nlohmann::json;
using Values = std::map<std::string, StoreValue>;

constexpr std::uintmax_t LARGEST_FILE = 4 << 20;

/// Whatever is no number, text or flat list counts as missing.
StoreValue fromJson(const Json& json, bool inList = false) {
    if (json.is_number())
        return json.get<double>();
    if (json.is_string())
        return json.get<std::string>();
    if (!json.is_array() || inList)
        return {};
    StoreValue::List list;
    for (const Json& element : json)
        list.push_back(fromJson(element, true));
    return list;
}

Json toJson(const StoreValue& value) {
    if (const double* number = value.number()) {
        const bool isWhole = std::abs(*number) < 0x1p53 && *number == std::floor(*number);
        return isWhole ? Json(static_cast<std::int64_t>(*number)) : Json(*number);
    }
    if (!value.list())
        return value.text() ? Json(*value.text()) : Json();
    Json list = Json::array();
    for (const StoreValue& element : *value.list())
        list.push_back(toJson(element));
    return list;
}

std::optional<Values> readValues(const std::string& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) > LARGEST_FILE)
        return std::nullopt;
    std::ifstream file(path);
    const Json json = Json::parse(file, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items())
        values[key] = fromJson(value);
    return values;
}

/// A file that cannot be read is moved out of the way of later flushes, since a person may still mend it.
std::optional<Values> readOrSetAside(const std::string& path) {
    std::optional<Values> values = readValues(path);
    if (std::error_code error; !values && std::filesystem::exists(path, error)) {
        std::string aside = path + ".damaged";
        while (std::filesystem::exists(aside, error))
            aside += "~";
        std::filesystem::rename(path, aside, error);
        std::cerr << path << " cannot be read" << (error ? ", nor set aside as " : "; it is set aside as ") << aside
                  << "\n";
    }
    return values;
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
        std::optional<Values> read = readOrSetAside(path);
        if (!read && (read = readOrSetAside(path + ".good")))
            std::cerr << path << ".good, the last good file, is used\n";
        values = read.value_or(Values());
    }

    const StoreValue& get(const std::string& key) const override {
        static const StoreValue missing;
        const auto found = values.find(key);
        return found == values.end() ? missing : found->second;
    }

    void set(const std::string& key, StoreValue value) override { values[key] = std::move(value); }

    void flush() override {
        Json json = Json::object();
        for (const auto& [key, value] : values)
            json[key] = toJson(value);
        std::string content = json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
        if (content == written)
            return;
        written.clear();
        if (owner.write(path, content))
            written = std::move(content);
        else
            owner.reportFailure(path);
    }

private:
    FileStores& owner;
    std::string path;
    Values values;
    std::string written;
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
    const std::string fresh = path + ".new";
    const Descriptor file{allows(Step::Create) ? ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)
                                               : -1};
    // Between the two renames there is only the last good file, which the next start would use.
    return file.number >= 0 && allows(Step::Write) &&
           ::write(file.number, content.data(), content.size()) == std::ssize(content) && allows(Step::Sync) &&
           fsync(file.number) == 0 && allows(Step::KeepLastGood) &&
           (std::rename(path.c_str(), (path + ".good").c_str()) == 0 || errno == ENOENT) && allows(Step::Replace) &&
           std::rename(fresh.c_str(), path.c_str()) == 0 && allows(Step::SyncDirectory) &&
           (lock < 0 || fsync(lock) == 0);
}

void FileStores::reportFailure(const std::string& path) {
    if (std::exchange(hasFailed, true))
        return;
    std::cerr << path << " cannot be written: " << std::strerror(errno) << "\n";
    if (onCannotWrite)
        onCannotWrite();
}

} // namespace vumo
