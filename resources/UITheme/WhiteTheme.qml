import Ozira

// The light theme.
StyleSheet {
    background: "#EEEEEE"
    panel: "#DFE2E6"
    bubble: "#FFFFFF"
    field: "#FFFFFF"
    outline: "#CDD1D7"
    track: "#BDC3CB"
    frame: "#7C838C"
    scrim: "#8C14161A"
    veil: "#000000"

    text: "#1D2024"
    dimText: "#666D77"

    pin: "#F27430"
    oxygen: "#2FA2F5"
    water: "#26C795"
    energy: "#F5AE27"
}
