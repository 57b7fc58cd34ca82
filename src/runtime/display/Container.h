#pragma once

#include "runtime/display/DisplayObject.h"

#include <optional>

namespace vumo {

/// A display object that holds others; the last child is on top.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// False makes every touch on a child start at this container.
    bool mouseChildren = true;
    /// These take touches for the container besides what it draws. The first counts even while it is hidden.
    Weak<DisplayObject> hitArea;
    Rect hitBox;
    /// Nothing shows, or can be touched, outside this rectangle.
    std::optional<Rect> crop;

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return list; }
    int numChildren() const { return static_cast<int>(list.size()); }
    /// The position of a child from 0, or -1.
    int getChildIndex(const DisplayObject& child) const;
    /// Finds a descendant by instance names joined with dots, or null. Unnamed containers are looked through, and
    /// "#N" is the child at position N.
    DisplayObject* find(std::string_view path) const;

    /// Adding takes the object from wherever it was, so adding a child again raises it to the top.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChild(DisplayObject& child) { addChild(child.shared_from_this()); }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Makes an object and puts it on top.
    template <class T, class... Args>
    std::shared_ptr<T> addNew(std::string childName, Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        child->name = std::move(childName);
        addChild(child);
        return child;
    }
    /// A removed child stays alive until the next frame at least. Removing a stranger does nothing.
    void removeChild(DisplayObject& child);
    void removeChildren();
    /// Reorders the children, keeping the order of equals.
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& isBehind);

    Rect localBounds() const override;
    void preload() const override;

protected:
    void drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const override;
    bool covers(Point local) const override;
    DisplayObject* pickContent(Point local, Point onStage) override;
    bool isRectangle() const override;

private:
    DisplayObject* findNamed(std::string_view childName) const;
    std::shared_ptr<DisplayObject> detach(DisplayObject& child);

    std::vector<std::shared_ptr<DisplayObject>> list;
};

} // namespace vumo
