#pragma once
// A mouse click on a rendered widget as Qt delivers a user's: press and release at one point.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

namespace soldara::test {

inline void qtklicken(QWidget* w, QPoint p, Qt::MouseButton knopf = Qt::LeftButton) {
    for (auto art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(art, QPointF(p), QPointF(w->mapToGlobal(p)), knopf,
                      art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(knopf), Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
}

// In the middle of the widget.
inline void qtklicken(QWidget* w, Qt::MouseButton knopf = Qt::LeftButton) {
    qtklicken(w, QPoint(w->width() / 2, w->height() / 2), knopf);
}

}  // namespace soldara::test
