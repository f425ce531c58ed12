/*
 * Runs the print window of the absence statements: four option boxes, the e-mail texts and the
 * choice of students and period. The options live in the report's printable; the boxes write into
 * them when clicked and are filled again from them. The e-mail part needs two things that can be
 * missing separately, the heading frame, made once with the window, and the mail target, made for
 * a report and only observed here. CreerCibleEmail must therefore run before ReglagesLus, which
 * ties the frame to that target's options. PreparerLignes then hands the students and the period
 * to the printable.
 */
#include "screens/impression/absences/FicheImpAbsenceReleve.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cadres/FrameImpEnTeteEmail.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/CibleMailImprimanteReleveAbsence.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/ImprimableAbsenceReleve.h"
#include "screens/impression/absences/MessagesReleveAbsence.h"
#include "screens/impression/absences/MondeImpAbsenceReleve.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"
#include "screens/impression/absences/TextesEmailReleveAbsence.h"

#include <utility>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;


} // namespace

TFicheImpAbsenceReleve::TFicheImpAbsenceReleve(IMondeImpAbsenceReleve& AMonde, QWidget* AProprietaire)
    : TFicheImpressionSansColonnesDe(AMonde, {QStringLiteral("FicheImpAbsenceReleve"), 535, 5}, AProprietaire),
      FMonde(AMonde), FAvecEmail(AMonde.Droits().ActivationEnvoiMails)
{
    // The counts are stored first, because the test on the total just below reads them back.
    DecompteModifiable() = FMonde.Decompte();
    if (Decompte().GetDecompteChoix(TD::impTout).Total() == 0)
        SignalerAucuneDonnee();
    SetCaption(LoadResString(EcrImpAbsenceReleve_RS_TitreFenetre));
    Construire();
}

TFicheImpAbsenceReleve::~TFicheImpAbsenceReleve()
{
    // The target was handed over by CreerCibleEmail, so the pointer is only forgotten here, not
    // deleted.
    FCibleEmail = nullptr;
}

TOptionsAbsenceReleve& TFicheImpAbsenceReleve::OptionsReleve() const
{
    // Needs an existing printable: the click handlers test for it before coming here.
    return Imprimable()->GetOptionsRecap();
}

void TFicheImpAbsenceReleve::Construire()
{
    // The e-mail texts only for a user allowed to send mail.
    if (FAvecEmail) {
        FFrameEnTeteEmail = FairePossede<TFrameImpEnTeteEmail>(Client()).release(); // owned by the form until placed
        FFrameEnTeteEmail->setObjectName(QStringLiteral("FrameEnTeteEmail"));
        FFrameEnTeteEmail->resize(Largeur - 40, 300);
        // Stays hidden until ApresPreparation knows whether the report has a mail target.
        FFrameEnTeteEmail->hide();
    }
    // The frame pointer stands for the right to send mail from here on: null means no e-mail tab.
    QRVCLImprimante1->SetAvecTabParametresEmail(FFrameEnTeteEmail != nullptr);

    // The four boxes are 22 apart, at 18, 40, 62 and 84, each 18 high. The last ends at 102,
    // inside the group's 108, so a fifth row needs a taller group.
    GBContenu = Groupe(this, "GBContenu", EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu"))),
                       QRect(0, 0, Largeur - 30, 108));
    CBAbsencesJustifiees = CaseOption(
        GBContenu, "CBAbsencesJustifiees",
        TxtOuDefaut(u"EcrImpAbsenceReleve_AbsencesJustifiees", QStringLiteral("Imprimer les absences justifiées")),
        QRect(10, 18, 300, 18), [this] { CBAbsencesJustifieesClick(); });
    CBAbsencesNonJustifiees = CaseOption(
        GBContenu, "CBAbsencesNonJustifiees",
        TxtOuDefaut(u"EcrImpAbsenceReleve_AbsencesInjustifiees", QStringLiteral("Imprimer les absences non justifiées")),
        QRect(10, 40, 300, 18), [this] { CBAbsencesNonJustifieesClick(); });
    CBIgnorerVide = CaseOption(GBContenu, "CBIgnorerVide", QStringLiteral("Ne pas imprimer les relevés vides"),
                               QRect(10, 62, 300, 18), [this] { CBIgnorerVideClick(); });
    CBAvecDetailMatiere = CaseOption(GBContenu, "CBAvecDetailMatiere", QStringLiteral("Imprimer le détail des matières"),
                                     QRect(10, 84, 300, 18), [this] { CBAvecDetailMatiereClick(); });

    TerminerPanneau();
    QRVCLImprimante1->AffectationOptions(GBContenu, TAlign::alTop);
}

TImprimableAbsenceReleve& TFicheImpAbsenceReleve::FaireImprimable(TRapportListeOV& ARapport)
{
    // The report makes the printable and the form gets a reference, so there is nothing to delete
    // here.
    return ARapport.CreerImprimable<TImprimableAbsenceReleve>(FMonde.Contenu());
}

QString TFicheImpAbsenceReleve::TitrePage() const
{
    return LoadResString(EcrImpAbsenceReleve_RS_TitrePage);
}

Possede<TCibleRapportMailImprimante> TFicheImpAbsenceReleve::CreerCibleEmail(TRapportListeOV& ARapport)
{
    // A user without the right to send mail gets an empty target, and FCibleEmail becomes null
    // with it.
    Possede<TCibleMailImprimanteReleveAbsence> mail =
        FAvecEmail ? FMonde.CreerCibleEmail(ARapport) : Possede<TCibleMailImprimanteReleveAbsence>();
    // Taken before the return gives the target away, and replaced at each call so that it follows
    // the latest report's target.
    FCibleEmail = mail.get();
    // The default texts, which the saved ones replace.
    if (mail)
        AppliquerTextesEmailReleveAbsence(mail->OptionsEmailOV());
    return mail;
}

void TFicheImpAbsenceReleve::ReglagesLus()
{
    // One statement a PDF file, its box not offered: set on the PDF target once the report has
    // made it and the saved settings are read.
    QRVCLImprimante1->SetUnPDFParRessource(true);
    // Both are tested because the frame can exist while the world has given no target for this
    // report.
    if (FFrameEnTeteEmail && FCibleEmail) {
        if (TProprietes* reglages = OptionsFiche())
            FFrameEnTeteEmail->LireOptions(*reglages);
        // The heading writes into the options of this report's target.
        FFrameEnTeteEmail->Init(FCibleEmail->OptionsEmailOV(), TypeGenreRessourceGrilleImp::EleveImp);
        // Comes last, once the saved settings are read and the target's options attached, so that
        // the frame shows those values.
        FFrameEnTeteEmail->ActualiserAffichageAvecOptions();
    }
    // Outside the e-mail test: the option boxes must be filled for users without mail too.
    AfficherOptions();
}

void TFicheImpAbsenceReleve::EcrireOptionsFiche(TProprietes& AReglages)
{
    // The same condition as for reading. Without a frame or a target nothing is written, so
    // AReglages stays as it was received.
    if (FFrameEnTeteEmail && FCibleEmail)
        FFrameEnTeteEmail->EcrireOptions(AReglages);
}

void TFicheImpAbsenceReleve::ApresPreparation()
{
    if (!FFrameEnTeteEmail)
        return;
    // Decided again at each preparation, since the frame outlives a report and its target: a frame
    // shown for one report is hidden if the next has no mail target.
    if (FCibleEmail) {
        QRVCLImprimante1->AffectationParametreEmail(FFrameEnTeteEmail, TAlign::alClient);
        FFrameEnTeteEmail->show();
    } else {
        FFrameEnTeteEmail->hide();
    }
    // Done after either branch, as showing or hiding the frame changes what has to be laid out.
    DisposerClient();
}

void TFicheImpAbsenceReleve::AfficherOptions()
{
    const TOptionsAbsenceReleve& o = OptionsReleve();
    MontrerOptions([&] {
        CBAbsencesJustifiees->InitialiserChecked(o.FImprimerAbsencesJustifiees);
        CBAbsencesNonJustifiees->InitialiserChecked(o.FImprimerAbsencesNonJustifiees);
        CBIgnorerVide->InitialiserChecked(o.FIgnorerReleveVide);
        CBAvecDetailMatiere->InitialiserChecked(o.FAvecDetailMatiere);
    });
}

void TFicheImpAbsenceReleve::CBAbsencesJustifieesClick()
{
    // A click that comes before the report has its printable is ignored, as there are no options
    // to write into.
    if (!Imprimable())
        return;
    // The choice goes through a method of the options rather than straight into the field. All the
    // boxes are then filled again, so that they show what the method kept, even where it differs
    // from the click.
    OptionsReleve().ChoisirAbsencesJustifiees(CBAbsencesJustifiees->Checked());
    AfficherOptions();
}

void TFicheImpAbsenceReleve::CBAbsencesNonJustifieesClick()
{
    if (!Imprimable())
        return;
    OptionsReleve().ChoisirAbsencesNonJustifiees(CBAbsencesNonJustifiees->Checked());
    AfficherOptions();
}

void TFicheImpAbsenceReleve::CBIgnorerVideClick()
{
    // A plain flag that touches no other option, so it is stored directly and the boxes need no
    // refresh.
    if (Imprimable())
        OptionsReleve().FIgnorerReleveVide = CBIgnorerVide->Checked();
}

void TFicheImpAbsenceReleve::CBAvecDetailMatiereClick()
{
    if (Imprimable())
        OptionsReleve().FAvecDetailMatiere = CBAvecDetailMatiere->Checked();
}

// The dialog is set at each preparation: for a mailing it is the e-mail one, otherwise an empty
// function replaces the one an earlier mailing may have left. Its lambda reads FCibleEmail when
// the dialog is asked for, not here, so the target must still exist by then.
bool TFicheImpAbsenceReleve::PreparerLignes()
{
    const std::optional<TPeriodeReleveAbsences> periode = FMonde.Periode();
    // Without a period it stops before touching the dialog or the printable, which keep what the
    // last preparation gave them.
    if (!periode)
        return false;
    // "Imprimer/Mailer" before a mailing; nothing asked for the other targets.
    if (FCibleEmail && QRVCLImprimante1->CibleImpression() == TypeCibleRapport::impCibleMail)
        RapportListe()->SetDialogueImpression([this] { return FMonde.DialogueEmail(FCibleEmail->OptionsEmailOV()); });
    else
        RapportListe()->SetDialogueImpression({});
    // The students are asked for anew with the data choice of the moment, so a choice changed in
    // the panel counts from the next preparation. The start place goes before the weeks and the
    // end place after them; both are integers, and swapping them would still compile.
    Imprimable()->Init(FMonde.Eleves(QRVCLImprimante1->ChoixDonnees()), periode->PlaceDebut, periode->Domaine,
                       periode->PlaceFin);
    return true;
}

// The exception is built and handed to the handler without being thrown, so control returns
// normally to the caller.
void TFicheImpAbsenceReleve::RienAImprimer()
{
    (void)TExceptionImpression::Traiter(EExceptionImpressionAucuneDonnee());
}

} // namespace orv
