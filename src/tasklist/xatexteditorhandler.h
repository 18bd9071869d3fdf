#pragma once

#include <QObject>

// A rich-text editing object offered to QML: attached to a QML text item, it exposes and applies
// the formatting at the item's cursor or selection.
class XATextEditorHandler : public QObject
{
    Q_OBJECT
public:
    explicit XATextEditorHandler(QObject *parent = nullptr);
    ~XATextEditorHandler() override;
};
