// Opening the day list of the inspector's in-place duration editor: the first opening fills the
// list's 421 rows; reopening it keeps them instead of building them again.

#include "benchqmlpicker.h"

namespace {

// The editor inside a stand-in inspector that provides the colours it reads from its host.
const QByteArray kHost = "import QtQuick 2.8\n"
                         "import \"qrc:/QMLUI/Map\"\n"
                         "Item {\n"
                         "    width: 800; height: 600\n"
                         "    property color markerActiveColor: \"#4d9ade\"\n"
                         "    property color activatedTextColor: \"black\"\n"
                         "    property alias picker: picker\n"
                         "    PickerDurationInline { id: picker }\n"
                         "}\n";

void BM_DayListHundredOpenings(benchmark::State &state)
{
    BenchQmlPicker::hundredOpenings(state, kHost, QStringLiteral("qrc:/bench_durationpicker.qml"), "showDayPicker",
                                    46, 80);
}

BENCHMARK(BM_DayListHundredOpenings)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return BenchQmlPicker::run(argc, argv, QStringLiteral("bench_durationpicker"));
}
