import Ozira

// What the player says.
SpokenMessage {
    onRight: true
    bubbleColor: Theme.accent
    bubbleTextColor: Theme.accentText
}
