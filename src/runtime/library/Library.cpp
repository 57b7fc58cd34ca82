/*
 * Hands out pictures, blueprints and tables by name, loading them as late as possible. The
 * constructor reads the picture index, but decoding waits in a function stored with each entry.
 * Blueprints are read on first request and then kept, pictures are shared while somebody holds
 * them, and tables are read afresh on each call.
 */
#include "runtime/library/Library.h"

#include "runtime/library/Blueprint.h"
#include "runtime/library/ClipReader.h"
#include "runtime/ports/ImageDecoder.h"

#include <fstream>
#include <sstream>

namespace vumo {

Library::Library(std::string assetDirectory, ImageDecoder& decoder) : directory(std::move(assetDirectory)) {
    readPictureIndex(decoder);
    clips = std::make_unique<ClipReader>(directory + "/clips", *this);
}

// Stands here because ClipReader and Blueprint are incomplete in the header, and unique_ptr needs
// the full types to delete them.
Library::~Library() = default;

void Library::readPictureIndex(ImageDecoder& decoder) {
    const XmlFile index(directory + "/pictures.xml");
    for (const pugi::xml_node entry : index.root().children()) {
        const auto file = std::make_shared<PictureFile>();
        const auto number = [entry](const char* name) { return entry.attribute(name).as_double(); };
        file->name = entry.attribute("name").value();
        file->box = {number("x"), number("y"), number("width"), number("height")};
        // Counts only if all four numbers are there: left 10, top 10, right 20 and bottom 20 in a
        // box of 100 by 50 leave a middle of 70 by 20.
        std::istringstream slice(entry.attribute("slice").value());
        if (double left = 0, top = 0, right = 0, bottom = 0; slice >> left >> top >> right >> bottom)
            file->middle = {left, top, file->box.width - left - right, file->box.height - top - bottom};
        const std::string_view tile = entry.attribute("tile").value();
        file->tilesAcross = tile.starts_with('x');
        file->tilesDown = tile.ends_with('y');
        // The decoder is held by reference, so it must outlive the picture files.
        file->decode = [&decoder, path = directory + "/pictures/" + file->name + ".png"] {
            return decoder.decode(path);
        };
        pictureFiles[file->name] = file;
    }
}

PicturePtr Library::picture(const std::string& name) {
    const auto file = pictureFiles.find(name);
    if (file == pictureFiles.end())
        throw std::runtime_error("the library has no picture \"" + name + "\"");
    return sharedPicture(name, [&] { return std::make_shared<Picture>(file->second); });
}

// Picture names and painted keys share one map, so a key must differ from every picture's name, or
// one would be handed out for the other.
PicturePtr Library::sharedPicture(const std::string& key, const std::function<PicturePtr()>& paint) {
    std::weak_ptr<Picture>& held = heldPictures[key];
    PicturePtr shared = held.lock();
    // shared keeps the new picture alive until the caller has it; the weak entry alone would lose
    // it at once.
    if (!shared)
        held = shared = paint();
    return shared;
}

const Blueprint& Library::blueprint(const std::string& clipName) {
    // If read throws, the entry stays null and the next request tries again.
    auto& known = blueprints[clipName];
    if (!known)
        known = std::make_unique<Blueprint>(clips->read(clipName));
    return *known;
}

std::vector<std::string> Library::clipNames() const {
    return clips->names();
}

std::string Library::table(const std::string& name) const {
    const std::string path = directory + "/tables/" + name + ".csv";
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    std::string text;
    for (std::string row; std::getline(file, row);) {
        if (row.ends_with('\r'))
            row.pop_back();
        text += (text.empty() ? "" : "\r") + row;
    }
    return text;
}

} // namespace vumo
