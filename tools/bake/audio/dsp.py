"""Signal processing. A mono signal is an array of samples, a stereo one has the shape (2, samples)."""

import numpy as np

RATE = 44100
METER_BLOCK = 2048


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(points, count):
    """A line through evenly spaced points."""
    return np.interp(np.linspace(0, len(points) - 1, count), range(len(points)), points)


def glide(frequencies, count):
    """A curve through frequencies that is even to the ear."""
    return np.exp(curve(np.log(frequencies), count))


def add(track, signal, start):
    """Mixes a signal into a track; what reaches past the end comes round to the beginning."""
    while signal.shape[-1]:
        start %= track.shape[-1]
        count = min(signal.shape[-1], track.shape[-1] - start)
        track[..., start : start + count] += signal[..., :count]
        signal, start = signal[..., count:], 0


def fade_out(signal, seconds):
    count = min(samples(seconds), signal.shape[-1])
    signal[..., -count:] *= np.linspace(1, 0, count)
    return signal


def trim_end(signal, floor):
    """Drops the end that stays more than `floor` dB below the peak."""
    size = np.abs(np.atleast_2d(signal)).max(axis=0)
    return fade_out(signal[..., : np.flatnonzero(size >= size.max() * gain(floor))[-1] + 1], 0.005)


def pan(signal, position):
    """Places a mono signal between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.array([[np.cos(angle)], [np.sin(angle)]], np.float32) * signal


def bend(signal, semitones):
    """Plays a signal faster or slower, by one number of semitones or by one for each sample."""
    if np.ndim(semitones) == 0:
        places = np.arange(0, len(signal), 2 ** (semitones / 12))
    else:
        places = np.cumsum(2 ** (semitones / 12))
    return np.interp(places, np.arange(len(signal)), signal, right=0)


def filtered(signal, response):
    """Applies a filter that changes over time: response(frequencies, slices) has a row for each slice."""
    size, hop = 512, 128
    window = np.hanning(size + 1)[:-1]
    padded = np.pad(signal, size)
    slices = np.lib.stride_tricks.sliding_window_view(padded, size)[::hop]
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    slices = np.fft.irfft(np.fft.rfft(slices * window) * response(frequencies, len(slices))) * window
    result = np.zeros(len(padded))
    for phase in range(size // hop):
        add(result, slices[phase :: size // hop].ravel(), phase * hop)
    return result[size:-size]


def reverberation(signal, seconds):
    """The echo alone of a stereo signal, in a room that takes `seconds` to fall silent."""
    count = samples(seconds)
    time = np.arange(count) / RATE
    length = signal.shape[1] + count
    size = 1 << length.bit_length()
    spectrum = np.fft.rfft(signal.mean(axis=0), size)
    sides = []
    for noise in np.random.default_rng(1).standard_normal((2, count)):
        room = filtered(noise, lambda f, n: 1 / (1 + (f / glide([7000, 1500], n)[:, None]) ** 2) / (1 + (220 / f) ** 2))
        room *= gain(-60 * time / seconds) * np.clip(time / 0.015 - 1, 0, 1)
        sides.append(np.fft.irfft(spectrum * np.fft.rfft(room / np.linalg.norm(room), size))[:length])
    return np.array(sides, np.float32)


def window_powers(signal, seconds):
    """The K-weighted power (ITU-R BS.1770) in a window that slides over the signal."""
    channels = np.atleast_2d(signal)
    blocks = np.pad(channels, ((0, 0), (0, -channels.shape[1] % METER_BLOCK))).reshape(len(channels), -1, METER_BLOCK)
    squared = np.fft.rfftfreq(METER_BLOCK, 1 / RATE) ** 2
    weights = (squared / (squared + 38**2)) ** 2 * (1 + 1.51 * squared**2 / (squared**2 + 1682**4))
    spectra = np.fft.rfft(blocks)
    powers = ((spectra.real**2 + spectra.imag**2) * weights).sum(axis=(0, 2)) * 2 / METER_BLOCK**2
    width = max(1, round(samples(seconds) / METER_BLOCK))
    return np.convolve(powers, np.ones(width) / width) + 1e-20


def loudness(signal):
    """In LUFS, leaving out the pauses."""
    powers = window_powers(signal, 0.4)
    heard = powers[powers >= powers.max() * 1e-4]
    return 10 * np.log10(heard[heard >= heard.mean() / 10].mean()) - 0.691


def peak_loudness(signal, seconds=0.2):
    """In LUFS, of the loudest moment."""
    return 10 * np.log10(window_powers(signal, seconds).max()) - 0.691


def limit(signal, ceiling):
    """Ducks a stereo signal smoothly around each peak above the ceiling. Its ends are treated as joined."""
    block, reach = 32, range(-6, 7)
    size = np.abs(signal).max(axis=0)
    if size.max() <= ceiling:
        return signal
    starts = np.arange(0, len(size), block)
    allowed = ceiling / np.maximum(np.maximum.reduceat(size, starts), ceiling)
    held = np.min([np.roll(allowed, shift) for shift in reach], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in reach[1:-1]], axis=0)
    return signal * np.interp(np.arange(len(size)), starts + block / 2, smooth).astype(np.float32)
