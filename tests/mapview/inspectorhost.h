#pragma once

// The task inspector as the map container holds it: inside the container's root, which it reaches
// by name. Shared by the inspector's test and its benchmark.
inline constexpr char kInspectorHostQml[] = "import QtQuick 2.15\n"
                                            "import \"qrc:/QMLUI/Map\"\n"
                                            "Item {\n"
                                            "    id: mapLayoutItem\n"
                                            "    width: 320; height: 900\n"
                                            "    property real pixelScaleFactor: 1.0\n"
                                            "    property alias inspector: inspector\n"
                                            "    MapExtInspector { id: inspector; anchors.fill: parent }\n"
                                            "}\n";
