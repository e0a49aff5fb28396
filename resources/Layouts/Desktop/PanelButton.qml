import Ozira

// A button in one of the panels.
Button {
    height: Math.round(fontSize * 2.1)
    color: Theme.bubble
    wraps: false
}
