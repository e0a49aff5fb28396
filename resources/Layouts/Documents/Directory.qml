import QtQuick

// Where the town's lines went. The number of line 31 is the search word for Marit.
Paper {
    id: page

    title: "灯芯镇搬迁通讯录"
    titleInEnglish: "Wick resettlement directory. Old line, new number."
    sheetColor: "#F3EFDD"

    Entry {
        fontSize: page.fontSize
        margin: "02"
        text: "广播室 Otto，迁大坝。2200"
        inEnglish: "Otto, radio room. Now at the dam. 2200"
    }
    Entry {
        fontSize: page.fontSize
        margin: "07"
        text: "井绳巷七号。户主不肯销号。"
        inEnglish: "7 Wellrope Lane. Subscriber declines to disconnect."
    }
    Entry {
        fontSize: page.fontSize
        margin: "13"
        text: "粮站 Dorn，改行卖麻袋。4471"
        inEnglish: "Dorn, grain store. Now sells sacks. 4471"
    }
    Entry {
        fontSize: page.fontSize
        margin: "26"
        text: "小学。并入县二小，秋千未搬。"
        inEnglish: "The school. Merged. Swing not collected."
    }
    Entry {
        fontSize: page.fontSize
        margin: "31"
        text: "染坊 Marit，迁山北，仍开染坊。4417"
        inEnglish: "Marit, dye works. North of the pass, still dyeing. 4417"
    }
    Entry {
        fontSize: page.fontSize
        margin: "44"
        text: "渡口 Pell。未留地址，称“不走远”。"
        inEnglish: "Pell, ferry. Left no address. Says he is not going far."
    }
    Entry {
        fontSize: page.fontSize
        margin: "58"
        text: "理发店。迁县城，每日仍问天气。"
        inEnglish: "The barber. Moved to the city. Still rings about the weather."
    }
}
