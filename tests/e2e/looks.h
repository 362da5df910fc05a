// What the end-to-end tests read back: files the program wrote, and pixels
// of a screenshot near a colour.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline int count_lines(const std::string& path) {
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

// Each channel within the tolerance of the wanted colour's.
inline bool is_colour(QRgb pixel, QRgb wanted, int tolerance = 40) {
    const QColor c(pixel), w(wanted);
    return std::abs(c.red() - w.red()) < tolerance && std::abs(c.green() - w.green()) < tolerance &&
           std::abs(c.blue() - w.blue()) < tolerance;
}

inline int count_colour(const QImage& image, const QRect& area, QRgb wanted, int tolerance = 40) {
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) count += is_colour(image.pixel(x, y), wanted, tolerance);
    return count;
}

// Pixels of a screenshot in the tool tips' colour: a refused field's balloon
// tip shows in it.
inline int tip_pixels(const QImage& shot) { return count_colour(shot, shot.rect(), qRgb(255, 255, 220), 3); }
