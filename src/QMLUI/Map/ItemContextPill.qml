import QtQuick 2.15
import com.brindlewax.ContextPillItem 1.0

// A small pill with one context (its role letter before the subject) or a fixed value such as a
// project name or a date. Under the pointer it shows its action: "X" removes the assignment, ">>>"
// opens the context; a locked pill only tells its host. The values, the size, the colours and
// what a click does are the native root's; it places and fills the parts below.
ContextPillItem {
    Rectangle {
        objectName: "pillBackground"
        radius: 2
    }

    Text {
        objectName: "pillTypeText"
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        color: "#6d95e2"
    }

    Text {
        objectName: "pillText"
        textFormat: Text.PlainText
    }

    Text {
        objectName: "actionLabel"
        textFormat: Text.PlainText
        visible: false
    }
}
