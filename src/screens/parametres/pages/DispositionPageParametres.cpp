/*
 * Builds the common frame of a settings page: object name, size, vertical layout and title label.
 */
#include "screens/parametres/pages/DispositionPageParametres.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orv {

QVBoxLayout* DisposerPageParametres(QWidget& APage, const char* ANomClasse, QSize ATaille, const QString& ATitre)
{
    APage.setObjectName(QString::fromLatin1(ANomClasse));
    APage.resize(ATaille);
    // Constructing the layout on the page also installs it there, so APage must not already have a
    // layout.
    auto* disposition = new QVBoxLayout(&APage); // owned by the page
    AjouterTitrePageParametres(APage, *disposition, ATitre);
    return disposition;
}

QLabel* AjouterTitrePageParametres(QWidget& APage, QBoxLayout& ADisposition, const QString& ATitre, const QString& ANom)
{
    auto* titre = new QLabel(QLatin1Char(' ') + ATitre, &APage); // owned by the page
    titre->setObjectName(ANom);
    ADisposition.addWidget(titre);
    return titre;
}

} // namespace orv
