import QtQuick
import Ozira

// How much oxygen, water and energy is left.
Card {
    id: card

    Row {
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        height: card.height - card.padding - Math.round(12 * card.unit)

        Gauge { unit: card.unit; key: "O2"; symbol: "O₂"; meaning: "氧气"; fill: Theme.oxygen }
        Gauge { unit: card.unit; key: "H2O"; symbol: "H₂O"; meaning: "水"; fill: Theme.water }
        Gauge { unit: card.unit; key: "ENG"; symbol: "ENG"; meaning: "能量"; fill: Theme.energy }
    }
}
