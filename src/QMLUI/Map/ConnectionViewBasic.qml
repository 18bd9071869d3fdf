import QtQuick 2.15
import com.brindlewax.XAGraphicsLineItem 1.0

// The line from a card to its parent card. The map controller sets the start point as x and y and
// the end point as x + width and y + height (either may be negative) before the first paint; remove()
// deletes it after the event at hand. Nothing is declared here: a map makes a line per card.
XAGraphicsLineItem {
}
