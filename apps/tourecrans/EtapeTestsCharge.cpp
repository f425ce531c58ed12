#include "EtapeTestsCharge.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "selftest/charge/FicheTestsCharge.h"

#include <QAction>
#include <QApplication>
#include <QDir>

namespace orv {

TBilanTestsCharge VisiterTestsCharge(const QString& ADossierPhoto)
{
    TBilanTestsCharge bilan;
    QAction* item = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(QStringLiteral("CmdTestsCharge")); a && !item)
            item = a;
    if (!item) {
        bilan.Echecs << QStringLiteral("Tests de charge : aucun item de menu « Tests de charge »");
        return bilan;
    }
    item->trigger();
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    TFicheTestsCharge* f = TFicheTestsCharge::Instance();
    if (!f || !f->isVisible()) {
        bilan.Echecs << QStringLiteral("Tests de charge : la fenêtre ne s'est pas ouverte");
        return bilan;
    }
    bilan.Montree = true;
    bilan.Tests = f->ListeTests(TypeModeTestDeCharge::eMTDC_EnModification).Count();
    const std::pair<QWidget*, const char*> visibles[] = {
        {f->ListeTestsAccesModification, "la liste des tests en modification"},
        {f->ComboBoxPeriodicite, "la périodicité"},
        {f->ComboBoxNbreEntitesACreerParDefaut, "le nombre d'entités"},
        {f->BoutonValider, "le bouton Lancer"},
        {f->BoutonAnnuler, "le bouton Cacher"},
    };
    for (const auto& [controle, nom] : visibles)
        if (!controle || controle->visibleRegion().isEmpty())
            bilan.Echecs << QStringLiteral("Tests de charge : %1 ne se voit pas").arg(QString::fromUtf8(nom));
    if (!ADossierPhoto.isEmpty()) {
        bilan.Photo = QDir(ADossierPhoto).filePath(QStringLiteral("MODALE_TFicheTestsCharge.png"));
        if (!f->grab().save(bilan.Photo))
            bilan.Echecs << QStringLiteral("Tests de charge : photo impossible dans %1").arg(bilan.Photo);
    }
    f->BoutonAnnulerClick();
    QApplication::processEvents();
    if (f->isVisible())
        bilan.Echecs << QStringLiteral("Tests de charge : la fenêtre reste ouverte après Cacher");
    TFicheTestsCharge::DetruireModeless();
    return bilan;
}

} // namespace orv
