/*
 * Shows the SMS invoice page in an embedded view, with a close button below it. The constructor
 * creates both controls and DisposerClient places them in the client area. Nothing is loaded until
 * ChargerFacturesSMS asks the world for the address matching FNumeroEtab, so that number has to be
 * set by then.
 */
#include "screens/messagerie/sms/FicheFacturesSMS.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/sms/MondeSMSEnvoyes.h"
#include "screens/messagerie/sms/VuePageSMS.h"

#include <algorithm>

namespace orv {

namespace {

constexpr int LargeurFactures = 800;
constexpr int HauteurFactures = 560;
constexpr int HauteurBoutonsFactures = 34;
constexpr int LargeurBoutonFermer = 90;
// The close button's gap to the right edge of its band.
constexpr int EcartBoutonFermer = 5;

} // namespace

TFicheFacturesSMS::TFicheFacturesSMS(IMondeSMSEnvoyes& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("Consultation des factures détaillées des SMS")), FMonde(AMonde)
{
    setObjectName(QStringLiteral("TFicheFacturesSMS"));
    SetResizeable(true);
    wbFacturesSMS = ControleNomme<TVuePageSMS>(Client(), "wbFacturesSMS");
    // Set before any page is requested, so that a failure of the first load is reported too.
    wbFacturesSMS->SurEchec = [this] {
        FMonde.Message(QStringLiteral("La page des factures n'a pas pu être affichée."),
                       QStringLiteral("Erreur de communication avec le serveur de factures SMS"));
    };
    BtnFermer = ControleNomme<TSXbsSkinButton>(Client(), "BtnFermer");
    BtnFermer->SetCaption(QStringLiteral("Fermer"));
    BtnFermer->SetDefault(true);
    BtnFermer->OnClick = [this] { close(); };
    // Comes last, so that a layout started by the new size finds both controls created.
    SetTailleClient(LargeurFactures, HauteurFactures);
}

void TFicheFacturesSMS::DisposerClient()
{
    const QSize t = TailleClient();
    // A client area 20 high would give 20 - 34 = -14, hence the floor at 0.
    wbFacturesSMS->setGeometry(0, 0, t.width(), std::max(0, t.height() - HauteurBoutonsFactures));
    // At 800 by 560 the button is at x = 705, y = 531.
    BtnFermer->setGeometry(t.width() - EcartBoutonFermer - LargeurBoutonFermer, t.height() - HauteurBoutonsFactures + 5,
                           LargeurBoutonFermer, HauteurBoutonsFactures - 10);
}

QString TFicheFacturesSMS::AdresseAffichee() const { return wbFacturesSMS->AdresseAffichee(); }

void TFicheFacturesSMS::ChargerFacturesSMS() { wbFacturesSMS->Charger(FMonde.URLPourFacture(FNumeroEtab)); }

} // namespace orv
