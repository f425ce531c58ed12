/*
 * Creates the title label of a page, which owns it, and appends it to the layout; it stands on top
 * only if called before the other widgets are added.
 */
#include "screens/preferences/TitrePagePreference.h"

#include "platform/rtl/Possede.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orv {

QLabel* AjouterTitrePagePreference(QWidget& APage, QVBoxLayout& ADisposition, const QString& ATexte)
{
    QLabel* titre = FairePossede<QLabel>(QLatin1Char(' ') + ATexte, &APage).release();
    titre->setObjectName(QStringLiteral("PanelTitre"));
    QFont police = titre->font();
    police.setBold(true);
    titre->setFont(police);
    ADisposition.addWidget(titre);
    return titre;
}

} // namespace orv
