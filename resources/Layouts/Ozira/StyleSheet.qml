import QtQuick

// The colours that a theme chooses. These values, the dark ones, hold where no sheet says otherwise.
QtObject {
    property color background: "#202020"
    property color panel: "#2B2C2F"
    property color bubble: "#36393F"
    property color field: "#1C1D1F"
    property color outline: "#3A3D42"
    property color track: "#474C54"
    property color frame: "#6C727A"
    property color scrim: "#B3000000"
    // Laid thinly over a control that the pointer is on.
    property color veil: "#FFFFFF"

    property color text: "#ECEEF1"
    property color dimText: "#969CA5"

    property color accent: "#0066FF"
    property color accentText: "#FFFFFF"
    property color danger: "#D5443C"
    property color pin: "#FF8A4C"

    property color oxygen: "#4DB5FF"
    property color water: "#4FE0B0"
    property color energy: "#FFC24B"
}
