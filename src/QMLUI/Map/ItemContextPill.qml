import QtQuick 2.15
import com.brindlewax.ContextPillItem 1.0

// A small pill with one context (its role letter before the subject) or a fixed value such as a
// project name or a date. Under the pointer it shows its action: "X" removes the assignment, ">>>"
// opens the context; a locked pill only tells its host. The native root draws its background and
// texts and takes its hover and clicks.
ContextPillItem {
}
