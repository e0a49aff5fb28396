import Ozira

// What the player says.
SpokenMessage {
    mirrored: true
    bubbleColor: Theme.accent
    bubbleTextColor: Theme.accentText
}
