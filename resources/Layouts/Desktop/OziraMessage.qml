import Ozira

Box {
    height: bubble.height

    Bubble {
        id: bubble
        objectName: "OziraMessageLabel"
        fill: Theme.bubble
    }
}
