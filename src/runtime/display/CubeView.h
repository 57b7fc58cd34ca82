#pragma once

#include "runtime/Picture.h"
#include "runtime/display/DisplayObject.h"

#include <array>

namespace vumo {

/// A place in space: x to the right, y up, z away from the viewer.
struct Vector3 {
    double x = 0, y = 0, z = 0;
};

/// A textured cube of a CubeView.
struct Cube {
    enum Face { Front, Back, Left, Right, Top, Bottom };

    double edge = 100;
    Vector3 position;
    /// In degrees, applied in the order X, Y, Z. X at 270 turns the front up, Z at 270 the left.
    Vector3 rotation;
    std::array<PicturePtr, 6> faces;
    Signal<> onTap;
};

/// A window onto some cubes, seen through a perspective camera and lit from above.
class CubeView : public DisplayObject {
public:
    CubeView(double width, double height);

    Vector3 cameraPosition{0, 0, -500};
    Vector3 cameraTarget;
    /// In degrees, over the mean of the view's width and height.
    double fieldOfView = 60;
    std::vector<std::shared_ptr<Cube>> cubes;
    /// Toward the light, which stands high, a little to the left and in front. A face turned straight up shows as
    /// printed; one that the light does not reach keeps only so much of each colour as `shade` says, so that the eye
    /// goes to the upper faces first.
    Vector3 lightFrom{-0.4, 1, -0.15};
    ColorTransform shade{0.44, 0.38, 0.66};

    /// How a face of a cube is lit as the cube lies now.
    ColorTransform lightOn(const Cube& cube, Cube::Face face) const;

    /// Takes the picture that the view shows, and is tapped on, until the next call.
    void render();
    /// Where a place in space appears, in the view's coordinates.
    Point project(Vector3 place) const;

    Rect localBounds() const override { return box; }

protected:
    void drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const override;
    bool covers(Point local) const override { return cubeAt(local) != nullptr; }

private:
    /// A face that is turned toward the camera: its corner and edges, in the camera's coordinates.
    struct SeenFace {
        std::weak_ptr<Cube> cube;
        PicturePtr picture;
        Vector3 corner, across, down;
        ColorTransform light;
        double distance;
    };

    Vector3 toCamera(Vector3 direction) const;
    Point flatten(Vector3 seen) const;
    Point pointOn(const SeenFace& face, Point fraction) const;
    std::shared_ptr<Cube> cubeAt(Point local) const;

    Rect box;
    std::vector<SeenFace> seenFaces;
};

} // namespace vumo
