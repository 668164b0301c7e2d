/*
 * Draws three indexed images procedurally: a spiral logo with a vortex street, a picture of a
 * device on a pipe, and a 16 × 16 icon. All use one 256-colour palette built from ramps, and Shade
 * picks a colour as a position along a ramp. Drawing samples each pixel centre through PaintEach.
 * A painter returning no colour leaves the pixel, so later calls layer over earlier ones and call
 * order decides what stays on top.
 */
#include "win/resource_images.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace qlx::win::build {
namespace {

// The shared palette: black and white, then ramps of shades.
struct Ramp {
    // Palette slots first to first + count − 1, blended from `from` to `to`.
    int first;
    int count;
    Rgb from;
    Rgb to;
};

constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kWhite = 1;
constexpr Ramp kBlue{2, 64, {236, 244, 251}, {12, 38, 92}};
constexpr Ramp kSteel{66, 64, {38, 42, 48}, {238, 240, 244}};
constexpr Ramp kDisplay{130, 32, {22, 54, 34}, {196, 228, 176}};
constexpr Ramp kAccent{162, 32, {130, 52, 0}, {255, 196, 110}};
constexpr Ramp kPaper{194, 62, {206, 210, 216}, {255, 255, 255}};
// Slots run 0–1, 2–65, 66–129, 130–161, 162–193 and 194–255, so the two fixed colours and the
// ramps fill all 256 entries exactly, with no overlap.
constexpr Ramp kRamps[] = {kBlue, kSteel, kDisplay, kAccent, kPaper};

double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, double t) {
    // The uint8_t operands promote to int, so a falling channel works: kBlue's red at t = 0.5 is
    // 236 + (12 − 236) × 0.5 = 124.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

std::array<Rgb, 256> SharedPalette() {
    std::array<Rgb, 256> palette{};
    palette[kBlack] = {0, 0, 0};
    palette[kWhite] = {255, 255, 255};
    for (const Ramp& ramp : kRamps) {
        for (int i = 0; i < ramp.count; ++i) {
            // Dividing by count − 1 makes the first entry exactly `from` and the last exactly
            // `to`; a ramp needs at least two slots.
            const double t = static_cast<double>(i) / (ramp.count - 1);
            palette[ramp.first + i] = {Mix(ramp.from.red, ramp.to.red, t), Mix(ramp.from.green, ramp.to.green, t),
                                       Mix(ramp.from.blue, ramp.to.blue, t)};
        }
    }
    return palette;
}

// Shade t (0 light .. 1 dark for blue; 0 dark .. 1 light for the others) of a ramp.
std::uint8_t Shade(const Ramp& ramp, double t) {
    // Clamping keeps the index inside the ramp: kBlue at t = 1 gives 2 + 63 = 65, at t = 0.5 gives
    // 2 + lround(31.5) = 34.
    return static_cast<std::uint8_t>(ramp.first + std::lround(Clamp01(t) * (ramp.count - 1)));
}

// Every pixel starts as background and transparent stays empty, so the image is opaque unless a
// caller fills it.
IndexedImage BlankImage(int width, int height, std::uint8_t background) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.palette = SharedPalette();
    image.pixels.assign(static_cast<std::size_t>(width) * height, background);
    return image;
}

// Calls paint(x, y) at every pixel centre; a colour it returns replaces the pixel.
template <typename Paint>
void PaintEach(IndexedImage& image, Paint paint) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (std::optional<std::uint8_t> colour = paint(x + 0.5, y + 0.5)) {
                image.pixels[static_cast<std::size_t>(y) * image.width + x] = *colour;
            }
        }
    }
}

// ------------------------------------------------------------ the vortex

struct Disc {
    // Centre and radius in pixels; arms sets how many spiral arms wind round the centre.
    double centreX, centreY, radius;
    int arms;
    bool clockwise;
};

// How much of the pixel the disc covers (0..1) and how dark its blue is there:
// logarithmic spiral arms, darker towards the eye, a dark rim.
struct DiscSample {
    double coverage;
    double darkness;
};

std::optional<DiscSample> SampleDisc(const Disc& disc, double x, double y) {
    const double dx = x - disc.centreX;
    // Mirroring y for counter-clockwise discs makes their arms wind the other way.
    const double dy = (y - disc.centreY) * (disc.clockwise ? 1.0 : -1.0);
    const double r = std::hypot(dx, dy);
    if (r > disc.radius + 0.5) return std::nullopt;
    // Coverage runs from 1 at radius − 0.5 to 0 at radius + 0.5; a centre at radius + 0.2 gets
    // 0.3.
    const double coverage = Clamp01(disc.radius + 0.5 - r);
    // The outer 8% is a rim of flat darkness 0.92, with no arms.
    if (r > disc.radius * 0.92) return DiscSample{coverage, 0.92};
    // Phase is constant along logarithmic spirals that repeat `arms` times around the circle; r is
    // held at 0.5 or more so the log stays finite at the centre.
    const double phase = disc.arms * std::atan2(dy, dx) - 5.5 * std::log(std::max(r, 0.5) / disc.radius);
    const double swirl = 0.5 + 0.5 * std::cos(phase);
    const double depth = 1.0 - r / disc.radius;
    // Squaring swirl narrows the dark arms. At the centre darkness runs from 0.45 between arms to
    // 1.0 on an arm, falling towards 0.15 near the rim.
    return DiscSample{coverage, 0.15 + 0.55 * swirl * swirl + 0.3 * depth};
}

void DrawDisc(IndexedImage& image, const Disc& disc) {
    PaintEach(image, [&](double x, double y) -> std::optional<std::uint8_t> {
        std::optional<DiscSample> sample = SampleDisc(disc, x, y);
        if (!sample) return std::nullopt;
        // Multiplying by coverage fades edge pixels towards the light end of the blue ramp,
        // blending the disc into a light background.
        return Shade(kBlue, sample->darkness * sample->coverage);
    });
}

// A wedge-shaped bluff body facing the flow, and the street of vortices it
// sheds, alternating above and below its axis and fading downstream.
void DrawVortexStreet(IndexedImage& image, double axisY) {
    PaintEach(image, [&](double x, double y) -> std::optional<std::uint8_t> {
        // The wedge's half-height shrinks from 7 at x = 6 to 3.5 at x = 13, in the darkest blue.
        const bool inWedge = x >= 6 && x <= 13 && std::abs(y - axisY) <= 7 - (x - 6) * 0.5;
        return inWedge ? std::optional<std::uint8_t>{Shade(kBlue, 1.0)} : std::nullopt;
    });
    // Five discs centred at x = 24, 45, 66, 87 and 108, radii shrinking from 6 to 3.2, alternately
    // 5 above the axis turning clockwise and 5 below turning the other way.
    for (int i = 0; i < 5; ++i) {
        const bool above = i % 2 == 0;
        DrawDisc(image, {24.0 + 21.0 * i, axisY + (above ? -5.0 : 5.0), 6.0 - 0.7 * i, 2, above});
    }
}

// ------------------------------------------------------------ the device

bool InRoundedRect(double x, double y, double left, double top, double right, double bottom, double radius) {
    if (x < left || x > right || y < top || y > bottom) return false;
    // Clamping the point into the rectangle shrunk by radius finds the nearest corner centre;
    // radius 0 gives a plain rectangle. Radius must not exceed half the width or height, since
    // std::clamp needs its lower bound not above the upper.
    const double cx = std::clamp(x, left + radius, right - radius);
    const double cy = std::clamp(y, top + radius, bottom - radius);
    return std::hypot(x - cx, y - cy) <= radius;
}

// Brightness across a lit cylinder, u from one edge (0) to the other (1):
// dark edges, the highlight a little towards the light from the upper left.
double CylinderLight(double u) {
    // sin(π·u) is 0 at both edges and 1 in the middle; the 0.6 power widens the bright band and (1
    // − 0.3u) tilts it towards u = 0. So u = 0 gives 0.15 and u = 0.5 gives 0.15 + 0.8 × 0.85 =
    // 0.83.
    const double bulge = std::pow(std::sin(std::numbers::pi * Clamp01(u)), 0.6);
    return 0.15 + 0.8 * bulge * (1.0 - 0.3 * Clamp01(u));
}

struct Box {
    double left, top, right, bottom, radius;
    bool Contains(double x, double y) const { return InRoundedRect(x, y, left, top, right, bottom, radius); }
    // U and V map a point to 0..1 across the box, the range CylinderLight expects.
    double U(double x) const { return (x - left) / (right - left); }
    double V(double y) const { return (y - top) / (bottom - top); }
};

// colourAt is called only for pixels inside the box.
void FillBox(IndexedImage& image, const Box& box, auto colourAt) {
    PaintEach(image, [&](double x, double y) -> std::optional<std::uint8_t> {
        return box.Contains(x, y) ? std::optional<std::uint8_t>{colourAt(x, y)} : std::nullopt;
    });
}

void FillCircle(IndexedImage& image, double cx, double cy, double radius, std::uint8_t colour) {
    PaintEach(image, [&](double x, double y) -> std::optional<std::uint8_t> {
        return std::hypot(x - cx, y - cy) <= radius ? std::optional<std::uint8_t>{colour} : std::nullopt;
    });
}

void DrawPipe(IndexedImage& image) {
    const Box pipe{14, 146, 114, 174, 0};
    // The pipe runs horizontally, so its light follows V, across its height.
    FillBox(image, pipe, [&](double, double y) { return Shade(kSteel, CylinderLight(pipe.V(y))); });
    // Flanges are drawn after the pipe and overlap its ends (x 6–18 and 110–122), somewhat darker,
    // each with a bolt near its top and bottom.
    for (double left : {6.0, 110.0}) {
        const Box flange{left, 136, left + 12, 184, 2};
        FillBox(image, flange, [&](double, double y) { return Shade(kSteel, 0.85 * CylinderLight(flange.V(y))); });
        for (double boltY : {141.0, 179.0}) FillCircle(image, left + 6, boltY, 2.0, Shade(kSteel, 0.05));
    }
    // The flow direction, an arrow along the pipe.
    PaintEach(image, [&](double x, double y) -> std::optional<std::uint8_t> {
        const bool shaft = x >= 36 && x <= 80 && std::abs(y - 160) <= 2;
        // The head is a triangle whose half-height falls from 7.2 at x = 80 to 0 at its point, x =
        // 92.
        const bool head = x >= 80 && x <= 92 && std::abs(y - 160) <= (92 - x) * 0.6;
        return shaft || head ? std::optional<std::uint8_t>{Shade(kAccent, 0.75)} : std::nullopt;
    });
}

void DrawHead(IndexedImage& image) {
    // The neck ends at y = 146, where the pipe begins, and is lit as a vertical cylinder across U.
    const Box neck{56, 96, 72, 146, 0};
    FillBox(image, neck, [&](double x, double) { return Shade(kSteel, CylinderLight(neck.U(x))); });
    const Box housing{20, 20, 108, 100, 16};
    // Inverting the light makes the housing darkest blue at its edges and lighter in the middle.
    FillBox(image, housing, [&](double x, double) { return Shade(kBlue, 1.0 - 0.75 * CylinderLight(housing.U(x))); });
    // The gland overlaps the housing's right edge (x 106 to 108) and is drawn after it, so it sits
    // on top.
    const Box gland{106, 52, 118, 66, 2};
    FillBox(image, gland, [&](double, double y) { return Shade(kSteel, CylinderLight(gland.V(y))); });
    // The front cover: a steel ring around a dark face.
    FillCircle(image, 64, 58, 31, Shade(kSteel, 0.7));
    // The smaller second circle leaves a 4-pixel ring of the first.
    FillCircle(image, 64, 58, 27, Shade(kSteel, 0.2));
    const Box display{44, 42, 84, 66, 3};
    // The display ramp runs dark to light, so the face goes from 0.95 at the top to 0.75 at the
    // bottom.
    FillBox(image, display, [&](double, double y) { return Shade(kDisplay, 0.95 - 0.2 * display.V(y)); });
    // Two lines of readings on the display.
    for (const Box& reading : {Box{48, 46, 79, 53, 1}, Box{48, 57, 68, 61, 1}}) {
        FillBox(image, reading, [](double, double) { return Shade(kDisplay, 0.1); });
    }
    for (double buttonX : {54.0, 64.0, 74.0}) FillCircle(image, buttonX, 76, 3.0, Shade(kSteel, 0.9));
}

}  // namespace

IndexedImage DrawLogo() {
    // The disc, radius 54 around (64, 60), reaches y = 114.5; the lowest street disc reaches 131 +
    // 5 + 6 = 142, inside the 147 rows.
    IndexedImage image = BlankImage(128, 147, kWhite);
    DrawDisc(image, {64, 60, 54, 3, true});
    DrawVortexStreet(image, 131);
    return image;
}

IndexedImage DrawDevicePicture() {
    IndexedImage image = BlankImage(128, 189, kWhite);
    // The paper ramp's light end is at the top: t falls from 1 at y = 0 towards 0 at the bottom.
    // The pipe and head are painted over it.
    PaintEach(image, [&](double, double y) -> std::optional<std::uint8_t> { return Shade(kPaper, 1.0 - y / 189.0); });
    DrawPipe(image);
    DrawHead(image);
    return image;
}

IndexedImage DrawDeviceIcon() {
    // Starts fully transparent over black; only pixels the disc covers at least half become
    // opaque.
    IndexedImage image = BlankImage(16, 16, kBlack);
    image.transparent.assign(image.pixels.size(), true);
    const Disc disc{8, 8, 7.5, 2, true};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::optional<DiscSample> sample = SampleDisc(disc, x + 0.5, y + 0.5);
            // Coverage of 0.5 or more means r ≤ 7.5, the disc radius, giving the hard edge a
            // one-bit mask needs instead of a fade.
            if (!sample || sample->coverage < 0.5) continue;
            const std::size_t at = static_cast<std::size_t>(y) * 16 + x;
            // Darkness is used without coverage, since the mask cuts the edge rather than blending
            // it.
            image.pixels[at] = Shade(kBlue, sample->darkness);
            image.transparent[at] = false;
        }
    }
    return image;
}

}  // namespace qlx::win::build
