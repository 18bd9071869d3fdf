// Opening the year list of the inspector's in-place reminder editor: the first opening fills the
// list's 51 rows; reopening it (the usual case: open, look, close, open again) keeps them.

#include "benchqmlpicker.h"

namespace {

// The editor as the inspector places it, with the names it takes from its host.
const QByteArray kHost = "import QtQuick 2.8\n"
                         "import \"qrc:/QMLUI/Map\"\n"
                         "Item {\n"
                         "    id: mapLayoutItem\n"
                         "    width: 800; height: 600\n"
                         "    property real pixelScaleFactor: 1.0\n"
                         "    property font labelFont: Qt.font({ pixelSize: 13 })\n"
                         "    property color markerActiveColor: \"#4d9ade\"\n"
                         "    property color activatedTextColor: \"black\"\n"
                         "    property alias picker: picker\n"
                         "    PickerReviewDateInlineForRT { id: picker }\n"
                         "}\n";

// A fresh editor whose year list is opened 100 times: the first opening against the mean of the
// 99 after it.
void BM_YearListHundredOpenings(benchmark::State &state)
{
    BenchQmlPicker::hundredOpenings(state, kHost, QStringLiteral("qrc:/bench_reviewdatepicker.qml"), "showYearPicker",
                                    100, 80);
}

BENCHMARK(BM_YearListHundredOpenings)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return BenchQmlPicker::run(argc, argv, QStringLiteral("bench_reviewdatepicker"));
}
