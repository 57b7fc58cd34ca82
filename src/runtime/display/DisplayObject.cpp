/*
 * Gives a display object its matrix, draws it, finds it under a touch and delivers pointer events
 * to its listeners. Drawing carries matrix and colour down from the parents, while picking takes a
 * point down through inverted matrices. Events from dispatch() climb from the target through its
 * containers. A mask is placed and tested in stage coordinates, because its shape may sit
 * elsewhere in the tree.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/Numbers.h"
#include "runtime/Stage.h"
#include "runtime/display/Container.h"
#include "runtime/ports/Renderer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vumo {

namespace {

int objectsAlive = 0;

} // namespace

struct DisplayObject::Listeners {
    // The keys do not own their text, so an event type given to on() must outlive the object, as a
    // literal does.
    std::map<std::string_view, Signal<const PointerEvent&>> byType;
};

// Applies the scale first, then the turns out of the plane, then rotation and skew, and the depth
// last. The turns are flattened without perspective: rotationY at 60 halves the width.
Matrix Placement::matrix() const {
    Matrix result{scaleX, 0, 0, scaleY, x, y};
    if (rotationX != 0 || rotationY != 0) {
        const double pitch = radians(rotationX), yaw = radians(rotationY);
        result.a = scaleX * std::cos(yaw);
        result.c = scaleY * std::sin(pitch) * std::sin(yaw);
        result.d = scaleY * std::cos(pitch);
    }
    if (rotation != 0 || skewX != 0 || skewY != 0) {
        const double across = radians(rotation + skewY), down = radians(rotation + skewX);
        // The place is taken out and put back by the new matrix, as it would otherwise be rotated
        // too.
        result.tx = result.ty = 0;
        result = Matrix{std::cos(across), std::sin(across), -std::sin(down), std::cos(down), x, y} * result;
    }
    if (z != 0) {
        constexpr double FOCAL_LENGTH = 528;
        // At z = 528 the factor is 0.5. It scales the position as well, so objects draw in toward
        // the parent's origin. The lower bound of 1 keeps the divisor positive however near the
        // object comes.
        const double nearness = FOCAL_LENGTH / std::max(1.0, FOCAL_LENGTH + z);
        result = Matrix{nearness, 0, 0, nearness} * result;
    }
    return result;
}

DisplayObject::DisplayObject() {
    ++objectsAlive;
}

DisplayObject::~DisplayObject() {
    --objectsAlive;
}

int DisplayObject::liveCount() {
    return objectsAlive;
}

void DisplayObject::removeFromParent() {
    if (container)
        container->removeChild(*this);
}

bool DisplayObject::isShown() const {
    // The chain of containers must end at the stage's root, so an object outside the tree is not
    // shown.
    return visible && onTimeline && (container ? container->isShown() : this == &stage().root());
}

bool DisplayObject::isInside(const DisplayObject& ancestor) const {
    return container && (container == &ancestor || container->isInside(ancestor));
}

void DisplayObject::moveTo(Point place) {
    x = place.x;
    y = place.y;
}

Matrix DisplayObject::stageMatrix() const {
    return container ? container->stageMatrix() * matrix() : matrix();
}

void DisplayObject::setWidth(double width) {
    // Keeps a mirrored object mirrored: a natural width of 50 at scaleX -1, set to 100, gives -2.
    // Without any width there is nothing to scale, and scaleX stays.
    if (const double natural = localBounds().width; natural > 0)
        scaleX = std::copysign(width / natural, scaleX);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        scaleY = std::copysign(height / natural, scaleY);
}

void DisplayObject::setMask(DisplayObject* shape) {
    // The old shape is let go before the new one is linked, so null just removes the mask and
    // setting the same shape again works.
    if (maskShape)
        maskShape->maskedObject = nullptr;
    maskShape = shape;
    if (shape)
        shape->maskedObject = this;
}

Signal<const PointerEvent&>& DisplayObject::on(std::string_view eventType) {
    if (!listeners)
        listeners = std::make_unique<Listeners>();
    return listeners->byType[eventType];
}

bool DisplayObject::hasListeners() const {
    // An entry alone proves nothing, because on() creates one even if nobody connects.
    return listeners &&
           std::ranges::any_of(listeners->byType, [](const auto& entry) { return entry.second.hasListeners(); });
}

void DisplayObject::dispatch(std::string_view eventType, Point stagePosition) {
    // The path is fixed and held before the first handler runs. Handlers may then remove or move
    // objects, and the event still reaches the containers that the target had at the start.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* object = this; object; object = object->container)
        path.push_back(object->shared_from_this());
    for (const auto& object : path)
        object->deliver({eventType, *this, stagePosition});
}

// Reaches this object alone, not its containers. The object must be owned by a shared_ptr, and the
// local one keeps it alive if a handler drops the last other owner.
void DisplayObject::notify(std::string_view eventType, Point stagePosition) {
    const auto keptAlive = shared_from_this();
    deliver({eventType, *this, stagePosition});
}

void DisplayObject::deliver(const PointerEvent& event) const {
    if (!listeners)
        return;
    if (const auto found = listeners->byType.find(event.type); found != listeners->byType.end())
        found->second.emit(event);
}

void DisplayObject::draw(Renderer& renderer, const Matrix& outer, const ColorTransform& outerColor) const {
    if (!isDrawn() || alpha <= 0 || scaleX == 0 || scaleY == 0)
        return;
    ColorTransform color = outerColor * ColorTransform::brightness(brightness) * ColorTransform::tint(tint);
    color.alpha *= static_cast<float>(std::min(alpha, 1.0));
    if (maskShape)
        drawMasked(renderer, outer * matrix(), color);
    else
        drawContent(renderer, outer * matrix(), color);
}

void DisplayObject::drawMasked(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const {
    const Matrix maskMatrix = maskShape->stageMatrix();
    const Rect area = maskMatrix.apply(maskShape->localBounds());
    // An upright rectangle needs no more than a clip. Other shapes go through the masked sequence,
    // whose order is fixed: content first, then the shape.
    if (maskShape->isRectangle() && maskMatrix.isUpright()) {
        renderer.pushClip(area);
        drawContent(renderer, matrix, color);
        renderer.popClip();
        return;
    }
    renderer.beginMasked(area);
    drawContent(renderer, matrix, color);
    renderer.beginMask();
    // Calling drawContent() directly passes over the shape's own visibility, alpha and tint, so
    // only its form counts.
    maskShape->drawContent(renderer, maskMatrix, {});
    renderer.endMasked();
}

DisplayObject* DisplayObject::pick(Point inParent, Point onStage) {
    // The mask is asked in stage coordinates, before the point is converted to the object's own.
    if (!isDrawn() || (maskShape && !maskShape->hitTestPoint(onStage)))
        return nullptr;
    return pickContent(matrix().inverted().apply(inParent), onStage);
}

DisplayObject* DisplayObject::pickContent(Point local, Point) {
    // A leaf that nobody listens to is only part of its parent's drawing.
    DisplayObject* target = hasListeners() ? this : container;
    return mouseEnabled && target && target->mouseEnabled && covers(local) ? target : nullptr;
}

} // namespace vumo
