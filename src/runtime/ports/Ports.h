#pragma once

namespace vumo {

class Audio;
class Clock;
class Device;
class ImageDecoder;
class Random;
class Renderer;
class Stores;
class Typesetter;
class Web;

/// Everything through which the runtime reaches the machine. The ports outlive the stage.
struct Ports {
    Clock& clock;
    Random& random;
    ImageDecoder& images;
    Typesetter& typesetter;
    Renderer& renderer;
    Audio& audio;
    Stores& stores;
    Web& web;
    Device& device;
};

} // namespace vumo
