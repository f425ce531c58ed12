#include "controls/formes/FormulaireApplication.h"

#include <QCoreApplication>
#include <QWidget>

namespace orv {

QWidget* CreerFormulaireApplication(const TClasseFiche& AClasse)
{
    QWidget* fiche = AClasse ? AClasse(nullptr) : nullptr;
    // A form has no parent to free it: the application lets it go when it ends, unless its
    // caller freed it before (the connection goes with the form).
    if (fiche)
        if (QCoreApplication* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, fiche, &QObject::deleteLater);
    return fiche;
}

} // namespace orv
