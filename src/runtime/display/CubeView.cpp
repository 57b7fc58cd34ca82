/*
 * Shows textured cubes by projecting their faces to flat quads and painting them from the farthest
 * to the nearest. render() turns the cubes into the list of seen faces, and both drawing and hit
 * testing read only that list, so a moved cube looks and reacts as before until the next render().
 * Points go from space through toCamera() to flatten(), which gives view coordinates.
 */
#include "runtime/display/CubeView.h"

#include "runtime/Numbers.h"
#include "runtime/ports/Renderer.h"

#include <algorithm>
#include <cmath>

namespace vumo {

namespace {

Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vector3 operator*(Vector3 a, double factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}

Vector3 operator-(Vector3 a, Vector3 b) {
    return a + b * -1;
}

double dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 normalised(Vector3 a) {
    return a * (1 / std::sqrt(dot(a, a)));
}

Vector3 rotated(Vector3 v, Vector3 degrees) {
    const auto turn = [](double& first, double& second, double angle) {
        const double cos = std::cos(radians(angle)), sin = std::sin(radians(angle));
        const double turnedFirst = first * cos - second * sin;
        second = first * sin + second * cos;
        first = turnedFirst;
    };
    // The order X, Y, Z matters, as each turn works on the result of the one before. With X at 270
    // the sine is -1, so the front's (0, 0, -1) becomes (0, 1, 0), straight up.
    turn(v.z, v.y, degrees.x);
    turn(v.z, v.x, degrees.y);
    turn(v.x, v.y, degrees.z);
    return v;
}

/// For each face, the way it looks and the way its picture's rows run.
constexpr struct {
    // The rows of the table must stay in the order of Cube::Face, because render() uses one index
    // for both.
    Vector3 outward, across;
} FACES[] = {
    {{0, 0, -1}, {1, 0, 0}}, {{0, 0, 1}, {-1, 0, 0}}, {{-1, 0, 0}, {0, 0, -1}},
    {{1, 0, 0}, {0, 0, 1}},  {{0, 1, 0}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}},
};

// Clockwise on screen from the top left. The inside test of cubeAt() depends on this direction.
constexpr Point CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

CubeView::CubeView(double width, double height) : box{0, 0, width, height} {
    on(PointerEvent::CLICK).connect(*this, [this](const PointerEvent& event) {
        if (const auto cube = cubeAt(globalToLocal(event.stagePosition)))
            cube->onTap.emit();
    });
}

void CubeView::render() {
    seenFaces.clear();
    for (const auto& cube : cubes) {
        const Vector3 middle = toCamera(cube->position - cameraPosition);
        for (std::size_t i = 0; i < cube->faces.size(); ++i) {
            const Vector3 outward = rotated(FACES[i].outward, cube->rotation);
            const Vector3 normal = toCamera(outward);
            const Vector3 centre = middle + normal * (cube->edge / 2);
            // A face is seen when its normal points against the line from the camera to its
            // centre. For a cube of edge 100 at the origin and the default camera, the front gives
            // -450 and stays, the back 550 and goes. A cube's corners lie within 0.87 edges of its
            // middle, so the last test keeps every depth positive for the division in flatten().
            if (!cube->faces[i] || dot(normal, centre) >= 0 || middle.z < cube->edge)
                continue;
            const Vector3 across = toCamera(rotated(FACES[i].across, cube->rotation)) * cube->edge;
            const Vector3 down = cross(normal, across);
            // The cross product gives the direction of the picture's columns, and half of both
            // edges back from the centre is its top left corner.
            seenFaces.push_back({cube, cube->faces[i], centre - (across + down) * 0.5, across, down,
                                 lightOn(*cube, static_cast<Cube::Face>(i)), dot(middle, middle)});
        }
    }
    // The distance is that of the cube's middle, squared, so faces of one cube tie. Their order
    // does not matter, as the visible faces of a cube never overlap.
    std::ranges::stable_sort(seenFaces, std::greater(), &SeenFace::distance);
}

// Dividing by light.y makes a level top face count as 1, so the light must stand above the
// horizon. With the default light an unturned front gets 0.15, and its red becomes 0.44 + 0.56 *
// 0.15 = 0.524.
ColorTransform CubeView::lightOn(const Cube& cube, Cube::Face face) const {
    const Vector3 light = normalised(lightFrom);
    // Measured against a face that looks straight up, which is the one that counts when a die has stopped.
    const double lit = std::clamp(dot(rotated(FACES[face].outward, cube.rotation), light) / light.y, 0.0, 1.0);
    const auto mix = [lit](float dark) { return static_cast<float>(dark + (1 - dark) * lit); };
    return {mix(shade.red), mix(shade.green), mix(shade.blue)};
}

// Takes a direction, so a place needs the camera's position subtracted first. The camera must not
// sit on its target or look straight up or down, where a vector of length zero would be
// normalised.
Vector3 CubeView::toCamera(Vector3 direction) const {
    const Vector3 forward = normalised(cameraTarget - cameraPosition);
    const Vector3 right = normalised(cross({0, 1, 0}, forward));
    return {dot(direction, right), dot(direction, cross(forward, right)), dot(direction, forward)};
}

Point CubeView::flatten(Vector3 seen) const {
    // Half the mean size over the tangent of half the angle is the depth at which one unit covers
    // one pixel: about 173 for a 200 by 200 view at 60 degrees. The depth must not be zero.
    const double scale = (box.width + box.height) / 4 / std::tan(radians(fieldOfView / 2)) / seen.z;
    return {box.width / 2 + seen.x * scale, box.height / 2 - seen.y * scale};
}

Point CubeView::project(Vector3 place) const {
    return flatten(toCamera(place - cameraPosition));
}

Point CubeView::pointOn(const SeenFace& face, Point fraction) const {
    return flatten(face.corner + face.across * fraction.x + face.down * fraction.y);
}

std::shared_ptr<Cube> CubeView::cubeAt(Point local) const {
    for (auto face = seenFaces.rbegin(); face != seenFaces.rend(); ++face) {
        bool inside = true;
        for (int i = 0; i < 4; ++i) {
            const Point from = pointOn(*face, CORNERS[i]), to = pointOn(*face, CORNERS[(i + 1) % 4]);
            // Walking the edges clockwise, an inside point is never on the outer side of one.
            // Points on an edge count as inside.
            inside = inside && (to.x - from.x) * (local.y - from.y) >= (to.y - from.y) * (local.x - from.x);
        }
        // The nearest face decides. It holds its cube weakly, so a cube dropped since render()
        // gives null here.
        if (inside)
            return face->cube.lock();
    }
    return nullptr;
}

void CubeView::drawContent(Renderer& renderer, const Matrix& matrix, const ColorTransform& color) const {
    // Textures are mapped without perspective, so a face is cut into cells too small for that to show.
    constexpr int CELLS = 4;
    for (const SeenFace& face : seenFaces) {
        std::vector<Vertex> quads;
        for (int cell = 0; cell < CELLS * CELLS; ++cell) {
            for (const Point corner : CORNERS) {
                // Cell 6 is column 2 of row 1 and spans 0.5 to 0.75 across and 0.25 to 0.5 down.
                // The same fraction serves as the place in the picture.
                const Point fraction{(cell % CELLS + corner.x) / CELLS, (cell / CELLS + corner.y) / CELLS};
                quads.push_back({matrix.apply(pointOn(face, fraction)), fraction});
            }
        }
        renderer.drawQuads(face.picture, quads, color * face.light);
    }
}

} // namespace vumo
