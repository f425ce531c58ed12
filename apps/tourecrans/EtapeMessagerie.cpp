#include "EtapeMessagerie.h"
#include "VisiteModale.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "screens/messagerie/reglages/FicheParametresInternet.h"
#include "screens/messagerie/reglages/FrameParametresMessagerie.h"

#include <QAction>

namespace orv {

namespace {

constexpr int KAttenteMessagerieMs = 10000;
const QString KEtape = QStringLiteral("Messagerie");

} // namespace

TBilanMessagerie VisiterMessagerie(const QString& ADossierPhoto)
{
    TBilanMessagerie bilan;
    QAction* item = CommandeDuMenu(QStringLiteral("CmdMessagerieElectronique"));
    if (!item) {
        bilan.Echecs << QStringLiteral("Messagerie : aucun item de menu « Messagerie »");
        return bilan;
    }
    SurveillerModale(KAttenteMessagerieMs, [&] {
        auto* f = FenetreMontree<TFicheParametresInternet>();
        if (!f)
            return false;
        bilan.Montree = true;
        VerifierEnVue(KEtape,
                      {{f->EditName, "le nom de l'expéditeur"},           {f->EditEmail, "son adresse"},
                       {f->FrameServeur->EditSmtp, "le serveur"},         {f->FrameServeur->EditPortSmtp, "le port"},
                       {f->BtnTesterSmtp, "le test de la messagerie"},    {f->BtnTesterSMS, "le test des SMS"},
                       {f->BtnValider, "le bouton Valider"},              {f->BtnAnnuler, "le bouton Annuler"}},
                      bilan.Echecs);
        bilan.Photo = Photographier(*f, ADossierPhoto, QStringLiteral("MODALE_TFicheParametresInternet.png"), KEtape,
                                    bilan.Echecs);
        f->BtnAnnuler->ButtonClick();
        return true;
    }, [&] { item->trigger(); });
    if (!bilan.Montree)
        bilan.Echecs << QStringLiteral("Messagerie : la fiche « Paramètres de connexion » ne s'est pas ouverte");
    if (FenetreMontree<TFicheParametresInternet>())
        bilan.Echecs << QStringLiteral("Messagerie : la fiche reste ouverte après Annuler");
    return bilan;
}

} // namespace orv
