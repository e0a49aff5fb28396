import QtQuick
import Ozira
import "."

// A button of the setting panel.
Button {
    height: Metrics.px(32)
    horizontalPadding: Metrics.px(10)
    radius: Metrics.px(9)
    fontSize: Metrics.px(12)
    color: Theme.track
    wraps: false
}
