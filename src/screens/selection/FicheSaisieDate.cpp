/*
 * Asks for one date of the school year in a modal dialog and hands it back. SaisirJourExtraction
 * and SaisirDateAnnee both go through ExecuterSaisieDate, which creates the form, sets its public
 * fields, runs it, then reads the date again from the field's text. Inside the form,
 * SaisieDateDuJourExit is the one check of the typed text, reached when the field loses the focus
 * and when "Valider" is clicked. The field's limits, the check and the proposed date share the
 * same bounds, from PremiereDate to DerniereDateSaisie.
 */
#include "screens/selection/internal/FicheSaisieDate.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/SaisieDate.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsSaisieDate{75, 26};

// 364 days are exactly 52 weeks, so the last day falls on the same weekday as the first and the
// range holds 365 days, both ends included: Monday 31 August 2026 gives Monday 30 August 2027.
TDateTime DerniereDateSaisie(const TParametresTemps& ATemps)
{
    return TDateTime(ATemps.PremiereDate().Valeur() + 364.0);
}

} // namespace

// The widgets are released to Qt parents, which delete them; the two row layouts are made without
// a parent and get one from addLayout. The texts set here are provisional, since FormShow replaces
// the title, the label and both button captions.
TFicheSaisieDate::TFicheSaisieDate(const TParametresTemps& ATemps, QWidget* AParent)
    : TFicheValidee(AParent, QStringLiteral("Extraction...")), FTemps(ATemps)
{
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    Label1 = FairePossede<QLabel>(QStringLiteral("Extraire les cours du jour  :"), Client()).release();
    QFont gras = Label1->font();
    gras.setBold(true);
    Label1->setFont(gras);
    Label1->setWordWrap(true);
    SaisieDateDuJour = FairePossede<TSXbsSkinDateEdit>(Client()).release();
    SaisieDateDuJour->SetMinDate(FTemps.PremiereDate());
    SaisieDateDuJour->SetMaxDate(DerniereDateSaisie(FTemps));
    // Without this filter the loss of focus would not reach eventFilter, and the date would be
    // checked at the click on "Valider" alone.
    SaisieDateDuJour->installEventFilter(this);
    auto* ligne = FairePossede<QHBoxLayout>().release();
    ligne->addWidget(Label1, 1);
    ligne->addWidget(SaisieDateDuJour);
    colonne->addLayout(ligne);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnule = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnule->SetCaption(QStringLiteral("Annuler"));
    BtnAnnule->SetCancel(true);
    BtnAnnule->OnClick = [this] { Fermer(false); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(QStringLiteral("Valider"));
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] {
        // The check of the field runs first, as when the button takes the focus.
        SaisieDateDuJourExit();
        // A refused date has already been replaced in the field at this point, so the dialog
        // closes on the replacing date and ExecuterSaisieDate reads that one.
        Fermer(true);
    };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnAnnule, BtnValider})
        b->setFixedSize(KTailleBoutonsSaisieDate);
    boutons->addStretch();
    boutons->addWidget(BtnAnnule);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
}

// Carries the public fields into the widgets, so FTitre, FLabelDate and FQueLesJoursOuvres must be
// set before it runs; a later change to them would not show.
void TFicheSaisieDate::FormShow()
{
    if (FQueLesJoursOuvres) {
        // The field numbers the days from Sunday 0; the grid from Monday 1 to Sunday 7.
        TJoursSemaine interdits;
        // The remainder leaves Monday to Saturday at 1 to 6 and turns Sunday from 7 into 0. With
        // Monday to Friday worked, days 6 and 7 are added as 6 and 0.
        for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
            if (!FTemps.JoursOuvres().EstUnJourOuvre(j))
                interdits.Ajouter(TJourSemaine(j % 7));
        SaisieDateDuJour->SetJoursInterdits(interdits);
    }
    SetCaption(FTitre);
    Label1->setText(FLabelDate);
    BtnAnnule->SetCaption(Txt_(u"SupConstAnnuler1"));
    BtnValider->SetCaption(Txt_(u"SupConstValider1"));
}

// Checks the text rather than the field's date, and replaces a refused date after one alert. It
// may be called several times in a row: a text equal to the last one checked returns at once.
void TFicheSaisieDate::SaisieDateDuJourExit()
{
    // Leaving the field for the button checks once; the click does not check the same text again.
    if (SaisieDateDuJour->text() == FTexteVerifie)
        return;
    // A text that is not a date becomes 0, which lies before the first day of the year, so it ends
    // in one of the two alerts below instead of passing unnoticed.
    TDateTime date = 0;
    if (!TryStrToDate(SaisieDateDuJour->text(), date, FormatSettingsFrancais()))
        date = 0;
    const TDateTime premiere = FTemps.PremiereDate();
    const TDateTime derniere = DerniereDateSaisie(FTemps);
    QString alerte;
    // The working day is tested first, so a closed day outside the year gets the closed-day
    // message. The limits compare whole days: a time of day on the last day does not push it out.
    if (FQueLesJoursOuvres && !FTemps.JoursOuvres().EstUnJourOuvre(date))
        alerte = Txt_(u"EcrCrsJrJourEstDimanche");
    else if (date.PartieDate() > derniere || date.PartieDate() < premiere)
        alerte = Txt_(u"EcrCrsJrDateHorsLimites") + QStringLiteral(" (") + DateToStr(premiere, FormatSettingsFrancais()) +
                 QStringLiteral(" - ") + DateToStr(derniere, FormatSettingsFrancais()) + QStringLiteral(").");
    if (!alerte.isEmpty()) {
        OzmMessage(true, alerte, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
        // The current date, brought within the year so that the field can show it.
        SaisieDateDuJour->SetDate(FTemps.NowEntrePremiereEtDerniereDate().PartieDate());
    }
    // Read after the replacement, so the date put in by the check counts as checked and does not
    // raise an alert of its own.
    FTexteVerifie = SaisieDateDuJour->text();
}

// The event is observed, not consumed: the base still receives it and decides the result, so the
// field finishes its own focus handling.
bool TFicheSaisieDate::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == SaisieDateDuJour && AEvent->type() == QEvent::FocusOut)
        SaisieDateDuJourExit();
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TFicheSaisieDate::AvantAffichage()
{
    FormShow();
}

// For the students AAujourdhui is ignored and the clock of ATemps is used, brought within the
// year. For the other types a day outside the year falls back to the first day, whether it is too
// early or too late: first day + 364.5 gives + 364, but + 365 gives the first day.
TDateTime DateInitialeJourExtraction(TypeJourExtraction AType, const TParametresTemps& ATemps, TDateTime AAujourdhui)
{
    if (AType == TypeJourExtraction::Eleves)
        return ATemps.NowEntrePremiereEtDerniereDate().PartieDate();
    const TDateTime aujourdhui = AAujourdhui.PartieDate();
    if (aujourdhui >= ATemps.PremiereDate() && aujourdhui <= DerniereDateSaisie(ATemps))
        return aujourdhui;
    return ATemps.PremiereDate();
}

namespace {

// The dialog, made through the skin manager when there is one, so that the form takes the skin;
// true when validated with a date, ADate then holding it.
bool ExecuterSaisieDate(const TParametresTemps& ATemps, const QString& ATitre, const QString& ALibelle,
                        bool AQueLesJoursOuvres, TDateTime AInitiale, TDateTime& ADate)
{
    // The factory gives up ownership of the raw form it returns; creee takes it back below. It
    // refers to ATemps, which outlives it here.
    const TClasseFiche classe = [&ATemps](QWidget* AProprietaire) {
        return FairePossede<TFicheSaisieDate>(ATemps, AProprietaire).release();
    };
    Possede<QWidget> creee;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(classe, forme);
        creee.reset(forme);
    }
    // Covers three cases at once: no skin manager, a manager that made nothing, and a form of
    // another type, which reset destroys. After this line the static cast below is certain to be
    // right.
    if (!dynamic_cast<TFicheSaisieDate*>(creee.get()))
        creee.reset(classe(nullptr));
    Possede<TFicheSaisieDate> fiche(static_cast<TFicheSaisieDate*>(creee.release()));
    fiche->FTitre = ATitre;
    fiche->FLabelDate = ALibelle;
    fiche->FQueLesJoursOuvres = AQueLesJoursOuvres;
    fiche->SaisieDateDuJour->InitDate(AInitiale);
    if (!fiche->Executer())
        return false;
    TDateTime date = 0;
    // ADate is written only after a validated dialog and a readable text; on a cancel the caller's
    // variable keeps its value.
    if (!TryStrToDate(fiche->SaisieDateDuJour->text(), date, FormatSettingsFrancais()))
        return false;
    ADate = date;
    return true;
}

} // namespace

// Restricts the choice to working days. Any type other than courses and resources takes the
// students' label.
bool SaisirJourExtraction(TypeJourExtraction AType, const TParametresTemps& ATemps, TDateTime AAujourdhui,
                          TDateTime& ADate)
{
    return ExecuterSaisieDate(ATemps, Txt_(u"EcrCrsJrExtraction"),
                              Txt_(AType == TypeJourExtraction::Cours        ? u"EcrCrsJrExtraireCoursJours"
                                   : AType == TypeJourExtraction::Ressources ? u"EcrCrsJrExtraireRessourcesJours"
                                                                             : u"SupExtraExtraireEtudiantsDuJour"),
                              true, DateInitialeJourExtraction(AType, ATemps, AAujourdhui), ADate);
}

// Accepts closed days too, and passes AInitiale on as given, without bringing it within the year.
bool SaisirDateAnnee(const TParametresTemps& ATemps, const QString& ATitre, const QString& ALibelle,
                     TDateTime AInitiale, TDateTime& ADate)
{
    return ExecuterSaisieDate(ATemps, ATitre, ALibelle, false, AInitiale, ADate);
}

} // namespace orv
