#pragma once

#include "runtime/Geometry.h"
#include "runtime/Pixels.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace vumo {

/// What the library knows of a baked picture for the whole run, whether or not its pixels are in memory.
struct PictureFile {
    std::string name;
    /// The picture's extent in points around its origin.
    Rect box;
    /// The stretching middle of a nine-slice, counted from the picture's corner; empty for other pictures.
    Rect middle;
    bool tilesAcross = false;
    bool tilesDown = false;
    std::function<Pixels()> decode;

    /// One bit a point, saying where the picture can be touched. Made when it is first decoded.
    std::vector<bool> shape;
    std::once_flag shapeMade;
};

/// An image that any number of bitmaps may show. A library picture is decoded only when it is needed, and its texture
/// lives as long as someone holds the picture.
class Picture {
public:
    /// What a renderer keeps for a picture.
    struct Texture {
        virtual ~Texture() = default;
    };

    explicit Picture(std::shared_ptr<PictureFile> baked);
    /// A picture that can be drawn into, `width` by `height` points in size.
    Picture(Pixels content, double width, double height);

    const std::string& name() const { return file->name; }
    const PictureFile& facts() const { return *file; }
    double width() const { return file->box.width; }
    double height() const { return file->box.height; }

    /// A copy of the pixels. For a library picture this decodes its file, which any thread may do.
    Pixels readPixels() const;
    /// Another picture of the same file, without this one's texture.
    std::shared_ptr<Picture> twin() const { return std::make_shared<Picture>(file); }
    /// A copy that can be drawn into.
    std::shared_ptr<Picture> clone() const;
    /// The pixels of a picture that is not the library's, to look at or to change.
    const Pixels& pixels() const { return content; }
    Pixels& edit();
    /// Rises with every edit, so that a renderer knows when its texture is stale.
    int revision() const { return edits; }
    /// Whether something is drawn at a point, counted from the picture's corner.
    bool covers(Point point) const;

    mutable std::unique_ptr<Texture> texture;

private:
    std::shared_ptr<PictureFile> file;
    Pixels content;
    int edits = 0;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace vumo
