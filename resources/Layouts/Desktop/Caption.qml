import Ozira

// The small heading of an instrument.
Label {
    required property real unit

    fontSize: 13 * unit
    letterSpacing: 1.2 * unit
    textColor: Theme.dimText
    wraps: false
    pickable: false
}
