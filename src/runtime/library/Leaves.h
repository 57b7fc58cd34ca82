#pragma once

#include "runtime/library/XmlElement.h"

#include <functional>
#include <memory>

namespace vumo {

class DisplayObject;
class Library;

using LeafMaker = std::function<std::shared_ptr<DisplayObject>()>;

/// Reads a <picture>, <text>, <rect> or <point> and gives what makes its instances.
LeafMaker readLeaf(XmlElement& element, Library& library);

} // namespace vumo
