#pragma once

#include "runtime/Picture.h"

#include <map>

namespace vumo {

struct Blueprint;
class ClipReader;
class ImageDecoder;

/// The baked assets, by name. Asking for one that does not exist, or is broken, is an error that says so.
class Library {
public:
    Library(std::string assetDirectory, ImageDecoder& decoder);
    ~Library();

    bool hasPicture(const std::string& name) const { return pictureFiles.contains(name); }
    /// Everyone who holds a picture holds the same one; it is let go with its last holder.
    PicturePtr picture(const std::string& name);
    /// The same for a picture that is painted in code, by `paint` when nobody holds it.
    PicturePtr sharedPicture(const std::string& key, const std::function<PicturePtr()>& paint);

    const Blueprint& blueprint(const std::string& clipName);
    /// The clips that can be made from their name alone. Those that others are made `of` may need arguments or an
    /// enclosing timeline, and are left out.
    std::vector<std::string> clipNames() const;

    /// The text of a master table, its rows joined by carriage returns.
    std::string table(const std::string& name) const;

private:
    void readPictureIndex(ImageDecoder& decoder);

    std::string directory;
    std::map<std::string, std::shared_ptr<PictureFile>> pictureFiles;
    std::map<std::string, std::weak_ptr<Picture>> heldPictures;
    std::unique_ptr<ClipReader> clips;
    std::map<std::string, std::unique_ptr<Blueprint>> blueprints;
};

} // namespace vumo
