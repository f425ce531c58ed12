// The absence statements' dialog over a small world of its own on the fixture base: the
// justification boxes never leave both unticked, the e-mail heading and target only for a user
// allowed to send mail, one PDF file a statement, nothing to print without students, the period
// of the display in the printed title, and a mailing asked through "Imprimer/Mailer" first
// (cancelled: nothing sent).

#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "screens/impression/absences/FicheImpAbsenceReleve.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/eleves/Eleve.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibleemail/testing/EnvoiCourrielsEnregistreur.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/absences/CibleMailImprimanteReleveAbsence.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/testing/ContenuRelevesAbsencesEssai.h"
#include "screens/impression/absences/MondeImpAbsenceReleve.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"
#include "screens/impression/absences/testing/FicheImpAbsencesEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

using TContenuFicheReleveEssai = test::TContenuRelevesAbsencesEssai;

// World of one student, Alice, over one fixed period. Its public members are the levers of the
// tests: a test changes them before Ouvrir, then reads Questions and Envoi to see what the dialog
// did with them.
class TMondeReleveEssai : public test::TServicesImpressionRapportEssai<IMondeImpAbsenceReleve>
{
public:
    TMondeReleveEssai()
    {
        // The dialog keeps the mail right in a const member, so a test that wants the other answer
        // must change this before opening, not on an open dialog.
        DroitsEssai.ActivationEnvoiMails = true;
        Alice = F.Eleve(QStringLiteral("Alice"));
        // This is a local copy of the base's record; the e-mail set on it reaches the base only
        // through ModifierCS below.
        TypeEleve a = F.Base->XiEleve()->Get(Alice);
        a.Email = QStringLiteral("alice@lycee.fr");
        F.Base->XiEleve()->ModifierCS(Alice, a);
        ContenuEssai.Noms[Alice] = QStringLiteral("Alice");
        ElevesEssai = {Alice};
        // Weeks 3 to 10, from Tuesday morning to Thursday's end.
        PeriodeEssai.Domaine.AjouterIntervalle(3, 10);
        // Places run on through the week, ten a day from 0: Monday takes 0 to 9, Tuesday starts at
        // 10 and Thursday ends at 39. Both ends are included.
        PeriodeEssai.PlaceDebut = 10;
        PeriodeEssai.PlaceFin = 39;
    }
    const IContenuRelevesAbsences& Contenu() override { return ContenuEssai; }
    std::vector<uint32_t> Eleves(TypeChoixDonneesImp) override { return ElevesEssai; }
    // Gives the three data choices the same count, read from ElevesEssai at the time of the call.
    // With Alice alone each choice counts 1; once the list is cleared each counts 0.
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        for (const TypeChoixDonneesImp c :
             {TypeChoixDonneesImp::impSelection, TypeChoixDonneesImp::impExtraction, TypeChoixDonneesImp::impTout})
            d.GetDecompteChoix(c).Initialiser(uint32_t(ElevesEssai.size()));
        return d;
    }
    std::optional<TPeriodeReleveAbsences> Periode() override { return PeriodeEssai; }
    // The target gets the recording sender by pointer, so Envoi has to outlive it. A mail that
    // leaves is therefore recorded in Envoi.Recus, where a test can count it.
    Possede<TCibleMailImprimanteReleveAbsence> CreerCibleEmail(TRapport& ARapport) override
    {
        return FairePossede<TCibleMailImprimanteReleveAbsence>(ARapport, ImprimanteEssai, *F.Base, &Envoi,
                                                                ImprimanteEssai, DialoguesEssai);
    }
    // Stands for "Imprimer/Mailer": counts the question and answers with Valider, leaving the
    // options as they are. Whatever the real dialog would have chosen, such as the sending mode,
    // the test must set itself.
    bool DialogueEmail(TOptionsEmailOV&) override
    {
        ++Questions;
        return Valider;
    }

    test::TBaseGrillesEssai F;
    uint32_t Alice = 0;
    TContenuFicheReleveEssai ContenuEssai;
    std::vector<uint32_t> ElevesEssai;
    TPeriodeReleveAbsences PeriodeEssai;
    test::TEnvoiCourrielsEnregistreur Envoi;
    int32_t Questions = 0;
    bool Valider = true;
};

struct FicheImpAbsenceReleveEssai : public test::TFicheImpAbsencesEssai<TFicheImpAbsenceReleve>
{
    // The same names are passed each time, so a second opening in one test finds the settings kept
    // from the first.
    TFicheImpAbsenceReleve& Ouvrir()
    {
        return OuvrirSur(Monde, {QStringLiteral("ETUDIANTS"), QStringLiteral("RELEVEABSENCES")},
                         QStringLiteral("ImpAbsenceEleveReleve"));
    }

    TMondeReleveEssai Monde;
};

} // namespace

// Follows the filter through fjToutes, fjNonJustifiees and fjJustifiees. The box just clicked
// stays unticked and the other one is ticked in its place, so the filter can never be left with no
// kind of absence.
TEST_F(FicheImpAbsenceReleveEssai, UneSorteDAbsencesToujoursCochee)
{
    {
        // The reference lives in this block only: after Fermer it must not be used again, and the
        // second opening below gets its own.
        TFicheImpAbsenceReleve& fiche = Ouvrir();
        EXPECT_EQ(fiche.Caption(), QStringLiteral("Impression des relevés d'absence"));
        EXPECT_EQ(fiche.OptionsReleve().FiltreJustification(), TypeFiltreJustification::fjToutes);
        // Only the unjustified ones: filter 1.
        test::CliquerCase(*fiche.CBAbsencesJustifiees);
        EXPECT_FALSE(fiche.CBAbsencesJustifiees->Checked());
        EXPECT_EQ(fiche.OptionsReleve().FiltreJustification(), TypeFiltreJustification::fjNonJustifiees);
        // Unticking the other one too ticks the justified box again.
        test::CliquerCase(*fiche.CBAbsencesNonJustifiees);
        EXPECT_TRUE(fiche.CBAbsencesJustifiees->Checked());
        EXPECT_FALSE(fiche.CBAbsencesNonJustifiees->Checked());
        EXPECT_EQ(fiche.OptionsReleve().FiltreJustification(), TypeFiltreJustification::fjJustifiees);
        // A click toggles, so the state before it is asserted first; from an unticked box the same
        // click would tick it and the next check would mean nothing.
        ASSERT_TRUE(fiche.CBIgnorerVide->Checked());
        test::CliquerCase(*fiche.CBIgnorerVide);
        EXPECT_FALSE(fiche.CBIgnorerVide->Checked());
        ASSERT_TRUE(fiche.CBAvecDetailMatiere->Checked());
        test::CliquerCase(*fiche.CBAvecDetailMatiere);
        EXPECT_FALSE(fiche.CBAvecDetailMatiere->Checked());
        Fermer();
    }
    // The choices come back with the settings.
    TFicheImpAbsenceReleve& fiche = Ouvrir();
    // Three of the four boxes now differ from their state at the first opening, where all were
    // ticked, so defaults alone could not pass these checks.
    EXPECT_TRUE(fiche.CBAbsencesJustifiees->Checked());
    EXPECT_FALSE(fiche.CBAbsencesNonJustifiees->Checked());
    EXPECT_FALSE(fiche.CBIgnorerVide->Checked());
    EXPECT_FALSE(fiche.CBAvecDetailMatiere->Checked());
}

TEST_F(FicheImpAbsenceReleveEssai, EnTeteEmailSelonLeDroit)
{
    // The true pass comes first, while this test has saved nothing yet, which the check of the
    // default text below relies on.
    for (const bool droit : {true, false}) {
        SCOPED_TRACE(droit);
        Monde.DroitsEssai.ActivationEnvoiMails = droit;
        TFicheImpAbsenceReleve& fiche = Ouvrir();
        EXPECT_EQ(fiche.FrameEnTeteEmail() != nullptr, droit);
        EXPECT_EQ(fiche.CibleEmail() != nullptr, droit);
        // Without the right CibleEmail() is null, so the texts are read only in the pass that has
        // it.
        if (droit) {
            // The statements' own texts before any saved ones.
            const auto& textes = fiche.CibleEmail()->OptionsEmailOV().TextesDeDestinataire(impDestEleve);
            EXPECT_EQ(textes.Objet, QStringLiteral("Votre relevé d'absence."));
        }
        Fermer();
    }
}

// One statement a PDF file, its box not offered: so on every opening, a saved setting aside.
TEST_F(FicheImpAbsenceReleveEssai, UnFichierPdfParEleve)
{
    for (const int ouverture : {1, 2}) {
        SCOPED_TRACE(ouverture);
        TFicheImpAbsenceReleve& fiche = Ouvrir();
        // GetCiblePDF gives a pointer that the next lines dereference, hence the ASSERT on it and
        // not an EXPECT.
        TCibleRapportPDF* pdf = fiche.QRVCLImprimante1->GetCiblePDF();
        ASSERT_NE(pdf, nullptr);
        EXPECT_TRUE(pdf->OptionsPDF().UnDocumentParRessource);
        // isVisibleTo tells whether the box would show if the dialog were shown, so the check does
        // not depend on the dialog being on screen.
        EXPECT_FALSE(fiche.QRVCLImprimante1->PDFCBUnDocumentParRessource->isVisibleTo(&fiche));
        // Spoils the option just before closing. The second pass then expects true again, which
        // shows that the dialog sets it at each opening whatever was left behind.
        pdf->OptionsPDF().UnDocumentParRessource = false;
        Fermer();
    }
}

TEST_F(FicheImpAbsenceReleveEssai, SansEleveRienAImprimer)
{
    // Must come before Ouvrir: the emptied list then makes both Eleves and Decompte report nobody
    // from the start.
    Monde.ElevesEssai.clear();
    TFicheImpAbsenceReleve& fiche = Ouvrir();
    EXPECT_EQ(fiche.StrAucuneDonnee(), QStringLiteral("Il n'y a aucune donnée à imprimer."));
}

TEST_F(FicheImpAbsenceReleveEssai, LaPeriodeDeLAffichageDansLeTitre)
{
    (void)Ouvrir();
    QString texte;
    // A fatal failure inside the helper only leaves the helper; this wrapper ends the test as
    // well, so an unread text is not searched.
    ASSERT_NO_FATAL_FAILURE(LirePdfImprime(texte));
    // Text taken from a PDF may hold line breaks and runs of spaces. simplified() turns each run
    // into one space, so that the phrases below can be found whole.
    texte = texte.simplified();
    // Tuesday of week 3, Thursday of week 10.
    EXPECT_TRUE(texte.contains(QStringLiteral("Absences du 21/09/2027 au 11/11/2027"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("absence de Alice"))) << texte.toStdString();
}

// Runs the same mailing twice, refused and then accepted. The question must come once in both
// passes, and only the accepted one may record a mail.
TEST_F(FicheImpAbsenceReleveEssai, LEnvoiDemandeDAbord)
{
    for (const bool valider : {false, true}) {
        SCOPED_TRACE(valider);
        Monde.Valider = valider;
        Monde.Questions = 0;
        // Empties the record in place between passes; the object stays the same, so the pointer
        // handed out by CreerCibleEmail still leads to it.
        Monde.Envoi = {};
        TFicheImpAbsenceReleve& fiche = Ouvrir();
        test::CliquerCase(*fiche.QRVCLImprimante1->RBSortieEmail);
        ASSERT_EQ(fiche.QRVCLImprimante1->CibleImpression(), TypeCibleRapport::impCibleMail);
        // The PDF alone attached, no picture in the body: the boxes of the e-mail output.
        TSXSkinImprimanteListe& panneau = *fiche.QRVCLImprimante1;
        // Each box is clicked only when it is not yet in the wanted state, since a click on one
        // already right would undo it. The second pass may start from boxes kept by the first.
        if (!panneau.EmailCBAvecPDF->Checked())
            test::CliquerCase(*panneau.EmailCBAvecPDF);
        if (panneau.EmailCBAvecMhtml->Checked())
            test::CliquerCase(*panneau.EmailCBAvecMhtml);
        if (panneau.EmailCBApercu->Checked())
            test::CliquerCase(*panneau.EmailCBApercu);
        EXPECT_EQ(fiche.CibleEmail()->OptionsEmailOV().Documents, impTypePDF);
        EXPECT_FALSE(fiche.CibleEmail()->OptionsEmailOV().ApercuDansEditeur);
        // The sending mode is the e-mail dialog's, which this test's world answers in code.
        fiche.CibleEmail()->OptionsEmailOV().Mode = TypeModeEmail::impMail;
        test::CliquerBouton(*fiche.QRVCLImprimante1->BoutonPrint);
        EXPECT_EQ(Monde.Questions, 1);
        // One student with one statement makes one mail when accepted; a refusal must leave the
        // record empty.
        EXPECT_EQ(Monde.Envoi.Recus.size(), valider ? 1u : 0u);
        Fermer();
    }
}

} // namespace orv
