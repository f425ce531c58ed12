/*
 * Builds a small modal form around one value in centi-hours, edited in minutes and shown as a
 * duration. DefinirQuotiteSaisie is the single place that changes the value, so the caption cannot
 * drift from it. The two buttons only record the outcome in FValidee and hide the form;
 * SaisirApportHebdomadaire reads that outcome afterwards and copies the value out.
 */
#include "screens/cfa/FicheSaisieQuotite.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieDuree.h"
#include "controls/formes/SXPanelArrondi.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "values/temps/CustomTime.h"

#include <memory>

namespace orv {

namespace {

// Pixels of the dialog.
struct TDispositionSaisieQuotite
{
    // With these sizes the buttons start at x 10 and 120, 20 pixels apart, at y 10 + 40 + 10 = 60,
    // and the client area is 60 + 26 + 10 = 96 high.
    int LargeurClient = 220;
    int Bord = 10;
    int HauteurPanel = 40;
    int LargeurBouton = 90;
    int HauteurBouton = 26;
};

} // namespace

TFicheSaisieQuotite::TFicheSaisieQuotite(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    const TDispositionSaisieQuotite d;
    setObjectName(QStringLiteral("FicheSaisieQuotite"));
    SetCaption(Txt_(u"EcrSaisieQuotiteSaisirUnApport"));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    PanelSaisieApport = new QWidget(client); // owned by the client area
    PanelSaisieApport->setObjectName(QStringLiteral("PanelSaisieApport"));
    PanelSaisieApport->setGeometry(d.Bord, d.Bord, d.LargeurClient - 2 * d.Bord, d.HauteurPanel);
    PanelSaisieQuotite = FairePossede<TSXPanelArrondi>(PanelSaisieApport).release(); // owned by the panel
    PanelSaisieQuotite->setObjectName(QStringLiteral("PanelSaisieQuotite"));
    PanelSaisieQuotite->setGeometry(0, 0, PanelSaisieApport->width(), d.HauteurPanel);
    PanelSaisieQuotite->SetCaption(QStringLiteral("30h30"));
    PanelSaisieQuotite->setCursor(Qt::PointingHandCursor);
    PanelSaisieQuotite->OnClick = [this] { PanelSaisieQuotiteClick(); };

    const int haut = d.Bord + d.HauteurPanel + d.Bord;
    BtnAnnuler = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler1"));
    BtnAnnuler->SetModalResult(2);
    BtnAnnuler->OnClick = [this] {
        FValidee = false;
        hide();
    };
    BtnAnnuler->setGeometry(d.Bord, haut, d.LargeurBouton, d.HauteurBouton);
    BtnValider = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(Txt_(u"SupConstValider1"));
    BtnValider->SetModalResult(1);
    BtnValider->OnClick = [this] {
        FValidee = true;
        hide();
    };
    BtnValider->setGeometry(d.LargeurClient - d.Bord - d.LargeurBouton, haut, d.LargeurBouton, d.HauteurBouton);
    resize(d.LargeurClient + width() - client->width(), haut + d.HauteurBouton + d.Bord + height() - client->height());
}

void TFicheSaisieQuotite::DefinirQuotiteSaisie(int32_t AValeur)
{
    FQuotiteSaisie = AValeur;
    PanelSaisieQuotite->SetCaption(TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(AValeur)));
}

void TFicheSaisieQuotite::PanelSaisieQuotiteClick()
{
    int32_t minutes = TCustomTime::CentihourToMinute(FQuotiteSaisie);
    // The geometry is relative to PanelSaisieApport, the parent passed with it. A refused input
    // skips the conversion back, so a value that is not a whole number of minutes is not rounded
    // by a mere click.
    if (SaisirDuree(PanelSaisieApport, PanelSaisieQuotite->geometry(), true, false, 0, 0, DureeMaxSaisie, minutes))
        DefinirQuotiteSaisie(TCustomTime::MinuteToCentihour(minutes));
    BtnValider->setFocus();
}

bool SaisirApportHebdomadaire(int32_t& AValeur, const std::function<void(TFicheSaisieQuotite&)>& AExecuter)
{
    // The form lives on the stack, so AExecuter must not keep the reference after it returns.
    TFicheSaisieQuotite fiche;
    fiche.DefinirQuotiteSaisie(AValeur);
    if (AExecuter)
        AExecuter(fiche);
    // FValidee starts false: without an AExecuter, or when the form closes by another way than
    // BtnValider, AValeur is left alone.
    if (!fiche.Validee())
        return false;
    AValeur = fiche.QuotiteSaisie();
    return true;
}

} // namespace orv
