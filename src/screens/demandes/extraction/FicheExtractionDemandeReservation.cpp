/*
 * Builds the extraction dialog and keeps its date, states and recipient choice in members that the
 * caller reads after closing. The boxes write their members as they are clicked, while the date
 * passes through VerifierTexteDate on leaving the field and again on validation. FValide tells how
 * the dialog closed; cancelling does not restore the values, so a caller must look at it before
 * using them. Cocher goes the other way, from the members to the boxes, at construction and at
 * each showing.
 */
#include "screens/demandes/extraction/FicheExtractionDemandeReservation.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/calendrier/SXbsSkinPopupMonthCalendar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"

#include <QLabel>

#include <memory>

namespace orv {

namespace {

using E = TypeEtatDemandeReservation;

// The layout of the dialog, in pixels.
struct TMiseEnPageExtraction
{
    int LargeurClient = 340;
    int Bord = 10;
    int HautTitreGroupe = 22;
    int HauteurLigne = 20;
    int Pas = 24;
    int LargeurDate = 100;
    int LargeurBouton = 90;
    int HauteurBouton = 26;
    int LargeurCalendrier = 200;
    int HauteurCalendrier = 150;
    // A date is kept when it lies within this many days after the year's first date.
    int JoursAnnee = 364;
};

constexpr TMiseEnPageExtraction KPage;


} // namespace

// FDateSaisie is initialised from FBornes and not from ABornes, whose content has been moved away;
// this relies on FBornes being declared first in the class.
TFicheExtractionDemandeReservation::TFicheExtractionDemandeReservation(
    TBornesExtractionDemandes ABornes, TypeEnsembleEtatDemandeReservation AEtats,
    TypeAffichageDestinataireDemandeReservation AAffDest, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FBornes(std::move(ABornes)), FDateSaisie(FBornes.PremiereDate),
      FEnsembleEtatDemandeReservation(AEtats), FAffichageDestinataireDemandeReservation(AAffDest)
{
    setObjectName(QStringLiteral("FicheExtractionDemandeReservation"));
    SetCaption(Txt_(u"EcrExtractionDemandeReservationTitre"));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    // 340 - 2 * 10 = 320 pixels, the width shared by both groups.
    const int largeurGroupe = KPage.LargeurClient - 2 * KPage.Bord;

    // The date.
    FGroupBoxDate = FairePossede<TSXSkinGroupBox>(client).release(); // owned by the client area
    FGroupBoxDate->setObjectName(QStringLiteral("SXSkinGroupBoxDate"));
    FGroupBoxDate->SetCaption(Txt_(u"EcrExtractionDemandeReservationDateDemande"));
    FLabelDate = FairePossede<QLabel>(Txt_(u"EcrExtractionDemandeReservationExtraireDemande"), FGroupBoxDate)
                     .release(); // owned by the group
    FLabelDate->setObjectName(QStringLiteral("LabelDate"));
    // The label takes what the date field leaves: 320 - 30 - 100 = 190 pixels from x = 10, so it
    // ends at 200 and the field starts at 210.
    FLabelDate->setGeometry(KPage.Bord, KPage.HautTitreGroupe,
                            largeurGroupe - 3 * KPage.Bord - KPage.LargeurDate, KPage.HauteurLigne);
    FSaisieDateDuJour = FairePossede<TSXbsSkinDateEdit>(FGroupBoxDate).release(); // owned by the group
    FSaisieDateDuJour->setObjectName(QStringLiteral("SaisieDateDuJour"));
    FSaisieDateDuJour->setGeometry(largeurGroupe - KPage.Bord - KPage.LargeurDate, KPage.HautTitreGroupe,
                                   KPage.LargeurDate, KPage.HauteurLigne);
    FSaisieDateDuJour->SetMinDate(FBornes.PremiereDate);
    FSaisieDateDuJour->SetMaxDate(FBornes.DerniereDate);
    FSaisieDateDuJour->SetAvecBoutonDeroulant(true);
    FSaisieDateDuJour->Calendrier().resize(KPage.LargeurCalendrier, KPage.HauteurCalendrier);
    // The result is dropped because a refusal has already shown its alert and put today in the
    // field.
    QObject::connect(FSaisieDateDuJour, &QLineEdit::editingFinished, this, [this] { (void)SaisieDateDuJourExit(); });
    FGroupBoxDate->setGeometry(KPage.Bord, KPage.Bord, largeurGroupe,
                               KPage.HautTitreGroupe + KPage.HauteurLigne + KPage.Bord);

    // The states and the recipients.
    FGroupBoxEtat = FairePossede<TSXSkinGroupBox>(client).release(); // owned by the client area
    FGroupBoxEtat->setObjectName(QStringLiteral("GroupBoxEtat"));
    FGroupBoxEtat->SetCaption(Txt_(u"EcrExtractionDemandeReservationEtatsDemande"));
    int rang = 0;
    // Places each new box one row lower. The rank is captured by reference, because its final
    // value also gives the group's height further down.
    const auto creerCase = [&](const char* ANom, const QString& ALibelle) {
        auto* c = ControleNomme<TSXSkinCheckBox>(FGroupBoxEtat, ANom); // owned by the group
        c->SetCaption(ALibelle);
        c->setGeometry(2 * KPage.Bord, KPage.HautTitreGroupe + rang * KPage.Pas, largeurGroupe - 3 * KPage.Bord,
                       KPage.HauteurLigne);
        ++rang;
        return c;
    };
    FCases = CreerCasesEtatsDialogue(creerCase);
    // Created after the state boxes, so it takes the row beneath them.
    FUniquementLesMiennes = creerCase("SXSkinCheckBoxUniquementLesMiennes",
                                      Txt_(u"EcrParametresDemandeReservationVoirMesDemandesDestinataire"));
    // QRect's bottom() is the last row inside the rectangle, hence the + 1: the date group covers
    // rows 10 to 61, and this one starts at 61 + 1 + 10 = 72.
    const int hautEtat = FGroupBoxDate->geometry().bottom() + 1 + KPage.Bord;
    FGroupBoxEtat->setGeometry(KPage.Bord, hautEtat, largeurGroupe,
                               KPage.HautTitreGroupe + rang * KPage.Pas + KPage.Bord / 2);
    // The member itself is handed over, so the ticks show in Etats() without a copy on validation.
    FCases.SuivreDans(FEnsembleEtatDemandeReservation);
    FUniquementLesMiennes->OnClick = [this](TSXCustomCBRB& ACase) {
        FAffichageDestinataireDemandeReservation = ACase.Checked()
                                                       ? TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi
                                                       : TypeAffichageDestinataireDemandeReservation::add_Toutes;
    };

    // The buttons, at the bottom right.
    const int hautBouton = FGroupBoxEtat->geometry().bottom() + 1 + KPage.Bord;
    FBtnValider = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(Txt_(u"SupConstValider"));
    FBtnValider->OnClick = [this] { Valider(); };
    // Must come before the cancel button is placed, which reads this x: 340 - 10 - 90 = 240 here,
    // then 240 - 10 - 90 = 140 for the other.
    FBtnValider->setGeometry(KPage.LargeurClient - KPage.Bord - KPage.LargeurBouton, hautBouton,
                             KPage.LargeurBouton, KPage.HauteurBouton);
    FBtnAnnule = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    FBtnAnnule->setObjectName(QStringLiteral("BtnAnnule"));
    FBtnAnnule->SetCaption(Txt_(u"SupConstAnnuler"));
    FBtnAnnule->OnClick = [this] { Annuler(); };
    FBtnAnnule->setGeometry(FBtnValider->x() - KPage.Bord - KPage.LargeurBouton, hautBouton, KPage.LargeurBouton,
                            KPage.HauteurBouton);
    // The layout is measured in the client area, so the difference between dialog and client is
    // added to leave room for the form's own surround.
    resize(KPage.LargeurClient + width() - client->width(),
           hautBouton + KPage.HauteurBouton + KPage.Bord + height() - client->height());
    Cocher();
}

// The date field lets go of the dialog first: a dialog closed while the field has the focus would
// otherwise check the date on leaving it once the dialog is already half gone.
TFicheExtractionDemandeReservation::~TFicheExtractionDemandeReservation()
{
    // The field is still alive in this body, since child widgets are deleted later by the base
    // destructor.
    QObject::disconnect(FSaisieDateDuJour, &QLineEdit::editingFinished, this, nullptr);
}

TSXSkinCheckBox* TFicheExtractionDemandeReservation::CaseEtat(TypeEtatDemandeReservation AEtat) const
{
    return FCases.Case(AEtat);
}

void TFicheExtractionDemandeReservation::SetDateSaisie(TDateTime ADate)
{
    const double premiere = FBornes.PremiereDate.PartieDate().Valeur();
    const double jour = ADate.PartieDate().Valeur();
    // Dates are compared as whole days, the time of day being dropped first. With a first date of
    // 31/08/2026, 30/08/2027 is the last one kept.
    FDateSaisie = jour >= premiere && jour <= premiere + KPage.JoursAnnee ? TDateTime(jour) : TDateTime(premiere);
    FSaisieDateDuJour->setText(DateToStr(FDateSaisie, FormatSettingsFrancais()));
}

bool TFicheExtractionDemandeReservation::SaisieDateDuJourExit()
{
    return VerifierTexteDate(FSaisieDateDuJour->text());
}

// Changes the date kept only on success. The text may differ from the field's, but a refusal still
// rewrites the field.
bool TFicheExtractionDemandeReservation::VerifierTexteDate(const QString& ATexte)
{
    TDateTime lue = 0;
    if (!TryStrToDate(ATexte, lue, FormatSettingsFrancais()))
        lue = 0;
    const double jour = lue.PartieDate().Valeur();
    // Zero marks a text that could not be read, so it is refused before the range counts. Both end
    // dates are accepted.
    if (lue.Valeur() != 0 && jour >= FBornes.PremiereDate.PartieDate().Valeur()
        && jour <= FBornes.DerniereDate.PartieDate().Valeur()) {
        FDateSaisie = TDateTime(jour);
        return true;
    }
    const TFormatSettings& f = FormatSettingsFrancais();
    if (FBornes.Alerte)
        FBornes.Alerte(Txt_(u"EcrCrsJrDateHorsLimites") + QStringLiteral(" (") + DateToStr(FBornes.PremiereDate, f)
                       + QStringLiteral(" - ") + DateToStr(FBornes.DerniereDate, f) + QStringLiteral(")."));
    // Only the field moves to today; FDateSaisie keeps its value. After a refused 30/08/2026 the
    // field may show 16/11/2026, and validating again then reads and keeps that date.
    FSaisieDateDuJour->setText(DateToStr(FBornes.Aujourdhui, f));
    return false;
}

void TFicheExtractionDemandeReservation::Valider()
{
    // Checked again here even if leaving the field already did so, because this is what brings the
    // typed text into FDateSaisie before closing.
    if (!SaisieDateDuJourExit())
        return;
    FValide = true;
    hide();
}

void TFicheExtractionDemandeReservation::Annuler()
{
    FValide = false;
    hide();
}

bool TFicheExtractionDemandeReservation::Executer()
{
    // Cleared first, so that a dialog shown a second time and closed without either button does
    // not answer with the previous validation.
    FValide = false;
    Afficher();
    return FValide;
}

void TFicheExtractionDemandeReservation::Cocher()
{
    FCases.Cocher(FEnsembleEtatDemandeReservation);
    // Any value other than add_MonGroupeEtMoi shows as an unticked box.
    FUniquementLesMiennes->InitialiserChecked(FAffichageDestinataireDemandeReservation
                                              == TypeAffichageDestinataireDemandeReservation::add_MonGroupeEtMoi);
}

void TFicheExtractionDemandeReservation::showEvent(QShowEvent* AEvent)
{
    // Run before the base class handles the event, so the boxes match the members when the dialog
    // appears, also when it is shown again.
    Cocher();
    TSXSkinFormArrondie::showEvent(AEvent);
}

} // namespace orv
