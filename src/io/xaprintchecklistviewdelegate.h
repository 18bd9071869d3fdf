#pragma once

#include "xaprintitemdelegate.h"

// The printed checklist: a boxed card per task, without its note; section headers as centred titles.
class XAPrintChecklistViewDelegate : public XAPrintItemDelegate
{
    Q_OBJECT
public:
    explicit XAPrintChecklistViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const int m_unit = 4;
};
