#pragma once

#include <QQuickWindow>

#include "ui/Window.h"
#include "ui/qt/Box.h"
#include "ui/qt/PointerRouter.h"

namespace ui {

/// The Qt window behind `Window`.
class Surface final : public QQuickWindow {
public:
    Surface(ui::Window& owner, const WindowOptions& options);
    ~Surface() override;

    /// The open window, or null.
    static Surface* Current();

    Box& Stage() { return *stage; }
    /// Never shown: holds what is not added anywhere yet, or not any more, so that its bindings have a parent.
    QQuickItem& Wings() { return *wings; }
    PointerRouter& Pointer() { return pointer; }
    /// Frees `loose` with the document that is shown, unless it is added somewhere before.
    void KeepUntilAdded(Box& loose);
    /// Takes `removed` off the screen now, and frees it once no event is being delivered to it.
    void Retire(Box& removed);
    void LayOutNow();

    /// Device pixels per layout pixel.
    qreal Scale() const;
    /// In device pixels.
    QSize DisplaySize() const;
    void ResizeTo(QSize devicePixels);
    void ResizeWithinDisplay(QSize devicePixels);
    /// In device pixels. Off screen, it is only remembered.
    void SetSmallestSize(QSize devicePixels);
    QSize SmallestSize() const { return smallest; }

    /// The time of the last event that a `Robot` made up. Qt measures a drag by such times.
    quint64 robotMilliseconds = 0;

protected:
    bool event(QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FitStage(QSize size);
    void ReportPointer(const QMouseEvent& event);
    void ReportKey(const QKeyEvent& event);
    void ReportMinimized(bool value);

    ui::Window& owner;
    WindowOptions options;
    bool offScreen;
    Box* stage;
    QQuickItem* wings;
    PointerRouter pointer{*this};
    bool layingOut = false;
    bool minimized = false;
    QSize smallest;
};

}  // namespace ui
