#pragma once
// The load sketch: a small borderless window that stays on top of the load dialog and shows,
// for the page and direction chosen, a member from joint i to joint j with the quantities of
// that page marked. Dragged anywhere with the left button; its close button or Esc closes it.

#include <QPoint>
#include <QString>
#include <QWidget>

#include "model/settings.h"

namespace vamora::ui {

class LoadSketchWindow : public QWidget {
    Q_OBJECT
public:
    /// Size of every picture.
    static constexpr int kPictureWidth = 220, kPictureHeight = 120;

    LoadSketchWindow(SettingsStore& settings, QWidget* parent);
    ~LoadSketchWindow() override;

    /// "KONC_0", "KONC_1" (point load, local or global), "KOORD_0" ... "KOORD_5" (distributed
    /// load by direction), "TEMPERATURA", or "" for no picture.
    void setPicture(const QString& name);
    QString picture() const { return picture_; }
    QWidget* closeButton() const { return close_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SettingsStore& settings_;
    QString picture_;
    QWidget* close_;
    QPoint grip_;  // cursor offset from the top-left corner while dragging
};

}  // namespace vamora::ui
