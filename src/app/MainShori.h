#pragma once

namespace vumo {

class Main;

/// The application's life cycle.
namespace MainShori {

/// Fits the stage to the device.
void _constract(Main& main);
/// The game goes to the background.
void _chudan(Main& main);
/// It comes back; after `chudan_sec` seconds or more it starts over at the title.
void _active(Main& main, int chudan_sec = 900);
void _exit(Main& main);

} // namespace MainShori

} // namespace vumo
