/*
 * Overloads of PrintTo that GoogleTest finds by argument-dependent lookup, which is why they stand
 * in the global namespace beside Qt's types.
 */
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// Lets failures show Qt values as text rather than bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

// Alpha is left out, so colours differing only in it print alike.
inline void PrintTo(const QColor& colour, std::ostream* os) {
  *os << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

inline void PrintTo(const QPoint& point, std::ostream* os) {
  *os << point.x() << "," << point.y();
}

// QRect(5, 7, 30, 20) prints as "30x20 at 5,7".
inline void PrintTo(const QRect& rect, std::ostream* os) {
  *os << rect.width() << "x" << rect.height() << " at " << rect.x() << "," << rect.y();
}

inline void PrintTo(const QSize& size, std::ostream* os) {
  *os << size.width() << "x" << size.height();
}
