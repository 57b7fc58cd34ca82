#pragma once

#include "runtime/library/XmlElement.h"

#include <functional>
#include <memory>

namespace vumo {

class DisplayObject;
class Library;

using LeafMaker = std::function<std::shared_ptr<DisplayObject>()>;

/// Reads a <picture>, <text>, <rect> or <point> and gives what makes its instances. The name of a picture's source
/// is left in `picture`.
LeafMaker readLeaf(XmlElement& element, Library& library, std::string& picture);

} // namespace vumo
