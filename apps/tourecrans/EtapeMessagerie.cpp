#include "EtapeMessagerie.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "screens/messagerie/reglages/FicheParametresInternet.h"
#include "screens/messagerie/reglages/FrameParametresMessagerie.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

namespace orv {

namespace {

constexpr int KPeriodeAttenteMessagerieMs = 20;
constexpr int KAttenteMessagerieMs = 10000;

TFicheParametresInternet* FicheMessagerieMontree()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheParametresInternet*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

TBilanMessagerie VisiterMessagerie(const QString& ADossierPhoto)
{
    TBilanMessagerie bilan;
    QAction* item = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(QStringLiteral("CmdMessagerieElectronique")); a && !item)
            item = a;
    if (!item) {
        bilan.Echecs << QStringLiteral("Messagerie : aucun item de menu « Messagerie »");
        return bilan;
    }
    // The dialog is modal: it is read and closed from a timer while the command's loop runs.
    QTimer attente;
    attente.setInterval(KPeriodeAttenteMessagerieMs);
    int tours = 0;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        TFicheParametresInternet* f = FicheMessagerieMontree();
        if (!f) {
            if (++tours * KPeriodeAttenteMessagerieMs > KAttenteMessagerieMs)
                attente.stop();
            return;
        }
        attente.stop();
        bilan.Montree = true;
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        const std::pair<QWidget*, const char*> visibles[] = {
            {f->EditName, "le nom de l'expéditeur"},           {f->EditEmail, "son adresse"},
            {f->FrameServeur->EditSmtp, "le serveur"},         {f->FrameServeur->EditPortSmtp, "le port"},
            {f->BtnTesterSmtp, "le test de la messagerie"},    {f->BtnTesterSMS, "le test des SMS"},
            {f->BtnValider, "le bouton Valider"},              {f->BtnAnnuler, "le bouton Annuler"},
        };
        for (const auto& [controle, nom] : visibles)
            if (controle->visibleRegion().isEmpty())
                bilan.Echecs << QStringLiteral("Messagerie : %1 ne se voit pas").arg(QString::fromUtf8(nom));
        if (!ADossierPhoto.isEmpty()) {
            bilan.Photo = QDir(ADossierPhoto).filePath(QStringLiteral("MODALE_TFicheParametresInternet.png"));
            if (!f->grab().save(bilan.Photo))
                bilan.Echecs << QStringLiteral("Messagerie : photo impossible dans %1").arg(bilan.Photo);
        }
        f->BtnAnnuler->ButtonClick();
    });
    attente.start();
    item->trigger();
    attente.stop();
    QApplication::processEvents();
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Messagerie : la fiche « Paramètres de connexion » ne s'est pas ouverte");
    if (FicheMessagerieMontree())
        bilan.Echecs << QStringLiteral("Messagerie : la fiche reste ouverte après Annuler");
    return bilan;
}

} // namespace orv
