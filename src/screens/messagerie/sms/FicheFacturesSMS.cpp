#include "screens/messagerie/sms/FicheFacturesSMS.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/sms/MondeSMSEnvoyes.h"

#include <QLabel>

namespace orv {

namespace {

constexpr int LargeurFactures = 560;
constexpr int HauteurFactures = 160;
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
    LabelAdresse = new QLabel(Client());
    LabelAdresse->setObjectName(QStringLiteral("wbFacturesSMS"));
    LabelAdresse->setWordWrap(true);
    LabelAdresse->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelAdresse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release(); // owned by the client zone
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(QStringLiteral("Fermer"));
    BtnFermer->SetDefault(true);
    BtnFermer->OnClick = [this] { close(); };
    SetTailleClient(LargeurFactures, HauteurFactures);
}

void TFicheFacturesSMS::DisposerClient()
{
    const QSize t = TailleClient();
    LabelAdresse->setGeometry(8, 8, std::max(0, t.width() - 16), std::max(0, t.height() - HauteurBoutonsFactures - 12));
    BtnFermer->setGeometry(t.width() - EcartBoutonFermer - LargeurBoutonFermer, t.height() - HauteurBoutonsFactures + 5,
                           LargeurBoutonFermer, HauteurBoutonsFactures - 10);
}

QString TFicheFacturesSMS::AdresseAffichee() const { return LabelAdresse->text(); }

void TFicheFacturesSMS::ChargerFacturesSMS()
{
    const QString url = FMonde.URLPourFacture(FNumeroEtab);
    if (!FMonde.OuvrirURL(url)) {
        LabelAdresse->setText(QStringLiteral("about:blank"));
        FMonde.Message(QStringLiteral("La page des factures n'a pas pu être ouverte."),
                       QStringLiteral("Erreur de communication avec le serveur de factures SMS"));
        return;
    }
    LabelAdresse->setText(url);
}

} // namespace orv
