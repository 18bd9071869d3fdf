#pragma once

#include "xaprintmanager.h"

#include <QPrintDialog>
#include <QtTest>

// Opens Qt's print dialog over a shown print manager, as its Print button does.
namespace PrintDialogRun {

// The dialog, shown and exposed; null where it did not come.
inline QPrintDialog *open(XAPrintManager &manager)
{
    XAPrintManager::setPrintDialogFunction(nullptr);
    manager.showPrintPreview();
    if (!QTest::qWaitForWindowExposed(&manager))
        return nullptr;
    manager.print(true);
    QPrintDialog *dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = manager.findChild<QPrintDialog *>()) && dialog->isVisible(); }))
        return nullptr;
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

} // namespace PrintDialogRun
