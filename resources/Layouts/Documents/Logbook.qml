import QtQuick

// The operator's log of the town's last night. It names the message's addressee and the line it came from.
Paper {
    id: page

    title: "灯芯镇电话局 值班日志"
    titleInEnglish: "Wick Telephone Exchange. Duty log of the final night."
    sheetColor: "#F1E7D0"

    Entry {
        fontSize: page.fontSize
        margin: "18:00"
        text: "收工曲照常。街上没有小孩了。"
        inEnglish: "Knocking-off tune as usual. No children left in the street."
    }
    Entry {
        fontSize: page.fontSize
        margin: "19:20"
        text: "12号留言给粮站Dorn，催还麻袋。已转。"
        inEnglish: "Line 12 for Dorn, grain store: return the sacks. Delivered."
    }
    Entry {
        fontSize: page.fontSize
        margin: "20:45"
        text: "58号问明天的天气。告知，有水。"
        inEnglish: "Line 58 asks about tomorrow's weather. Told him: wet."
    }
    Entry {
        fontSize: page.fontSize
        margin: "22:10"
        text: "31号留言给渡口Pell，急。振铃四十次无人接，想是在外头等人。待转。"
        inEnglish: "Line 31 for Pell, ferry, urgent. Rang forty times. He must be outside, waiting for someone. AWAITING DELIVERY."
        ink: "#9C2F24"
    }
    Entry {
        fontSize: page.fontSize
        margin: "23:30"
        text: "再振渡口。线已进水。"
        inEnglish: "Tried the ferry again. Water in the line."
    }
    Entry {
        fontSize: page.fontSize
        margin: "23:55"
        text: "奉命拔线，共七百九十九条。女儿在椅子上睡着了，抱她走。"
        inEnglish: "Pulled the lines as ordered, 799 in all. Daughter asleep in my chair. Will carry her."
    }
    Entry {
        fontSize: page.fontSize
        margin: "—"
        text: "尚有一条未转，本班不算交。"
        inEnglish: "One message outstanding. This shift is not handed over."
    }
}
