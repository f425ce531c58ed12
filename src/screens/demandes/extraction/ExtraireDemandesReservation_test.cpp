// The extraction of booking requests offscreen, the real dialog driven by a scripted world: the
// boxes and the date kept in the user's settings on "Valider", nothing changed on "Annuler", the
// date outside the year refused with the year's dates, and the date given kept within the year.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/testing/ClicsEssai.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/demandes/extraction/ExtraireDemandesReservation.h"
#include "screens/demandes/extraction/FicheExtractionDemandeReservation.h"
#include "screens/testing/HoteEcranEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QStringList>

#include <functional>
#include <optional>

namespace orv {
namespace {

using E = TypeEtatDemandeReservation;
using A = TypeAffichageDestinataireDemandeReservation;

// Goes through the same French text parsing as the dialog, so expected and obtained dates compare
// as equal values.
TDateTime DateExtraction(int AAnnee, int AMois, int AJour)
{
    TDateTime d = 0;
    EXPECT_TRUE(TryStrToDate(QDate(AAnnee, AMois, AJour).toString(QStringLiteral("dd/MM/yyyy")), d,
                             FormatSettingsFrancais()));
    return d;
}

class TMondeExtractionEssai : public test::THoteEcranEssai<IMondeExtractionDemandes>
{
public:
    TypeEnsembleEtatDemandeReservation EtatsAffiches() override { return Etats; }
    void DefinirEtatsAffiches(TypeEnsembleEtatDemandeReservation AEtats) override { Etats = AEtats; }
    A AffichageDestinataire() override { return AffDest; }
    void DefinirAffichageDestinataire(A AValeur) override { AffDest = AValeur; }
    TDateTime PremiereDateAnnee() override { return Premiere; }
    TDateTime DerniereDateAnnee() override { return Derniere; }
    TDateTime Aujourdhui() override { return Jour; }
    void Alerte(const QString& AMessage) override { Alertes << AMessage; }
    bool MontrerExtraction(TFicheExtractionDemandeReservation& AFiche) override
    {
        // On show, as the user meets it, for the script's clicks.
        AFiche.show();
        // Lets the pending show and layout events run before the script clicks on the controls.
        QApplication::processEvents();
        if (Script)
            Script(AFiche);
        // No modal loop runs here: the answer is whatever state the script's clicks left, and
        // false if it pressed neither button.
        return AFiche.Valide();
    }
    void Extraire(TDateTime ADate, A AAffDest, const TypeEnsembleEtatDemandeReservation& AEtats) override
    {
        // Stays empty until this call, so a test can tell that no extraction was made from one
        // made with no states.
        Extraction = {ADate, AAffDest, AEtats};
    }

    struct TExtraction
    {
        TDateTime Date;
        A AffDest;
        TypeEnsembleEtatDemandeReservation Etats;
    };
    TypeEnsembleEtatDemandeReservation Etats{E::tdrDemandeAttente, E::tdrDemandeValidee};
    A AffDest = A::add_Toutes;
    // The year runs from 31/08/2026 to 29/08/2027, 363 days later, one day short of the 364 days
    // that SetDateSaisie accepts.
    TDateTime Premiere = DateExtraction(2026, 8, 31);
    TDateTime Derniere = DateExtraction(2027, 8, 29);
    TDateTime Jour = DateExtraction(2026, 11, 16);
    std::function<void(TFicheExtractionDemandeReservation&)> Script;
    QStringList Alertes;
    std::optional<TExtraction> Extraction;
};

class ExtractionDemandesEcran : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The alert's wording is compared in full by a test, so its text must be loaded before a
        // dialog is used. A failure here is fatal and the test body does not run.
        ASSERT_TRUE(Traductions.Charger({{"EcrCrsJrDateHorsLimites", "Date hors limites"}}));
    }
    test::TTraductionsEssai Traductions;
    TMondeExtractionEssai M;
};

TEST_F(ExtractionDemandesEcran, ValiderGardeLesChoixEtRemplaceLExtraction)
{
    M.Script = [](TFicheExtractionDemandeReservation& F) {
        // The boxes show the settings when the dialog opens.
        EXPECT_TRUE(F.CaseEtat(E::tdrDemandeAttente)->Checked());
        EXPECT_FALSE(F.CaseEtat(E::tdrDemandeRefusee)->Checked());
        EXPECT_FALSE(F.CaseUniquementLesMiennes()->Checked());
        EXPECT_EQ(F.SaisieDateDuJour()->text(), QStringLiteral("16/11/2026"));
        // Starting from waiting and validated, unticking waiting and ticking refused must leave
        // validated and refused.
        test::CocherCase(*F.CaseEtat(E::tdrDemandeAttente), false);
        test::CocherCase(*F.CaseEtat(E::tdrDemandeRefusee), true);
        test::CocherCase(*F.CaseUniquementLesMiennes(), true);
        // Inside the year but in the next calendar year, and different from today, so the result
        // can only come from the typed text.
        test::TaperDansLaZone(*F.SaisieDateDuJour(), QStringLiteral("04/01/2027"));
        test::CliquerBouton(*F.BtnValider());
    };
    EXPECT_TRUE(ExtraireDemandesReservation(M));
    const TypeEnsembleEtatDemandeReservation attendus{E::tdrDemandeValidee, E::tdrDemandeRefusee};
    // The settings and the extraction are checked separately, since the command hands the choices
    // over in separate calls.
    EXPECT_EQ(M.Etats, attendus);
    EXPECT_EQ(M.AffDest, A::add_MonGroupeEtMoi);
    ASSERT_TRUE(M.Extraction);
    EXPECT_EQ(M.Extraction->Date.Valeur(), DateExtraction(2027, 1, 4).Valeur());
    EXPECT_EQ(M.Extraction->AffDest, A::add_MonGroupeEtMoi);
    EXPECT_EQ(M.Extraction->Etats, attendus);
    EXPECT_EQ(M.Rafraichissements, 1);
    EXPECT_TRUE(M.Alertes.isEmpty());
}

TEST_F(ExtractionDemandesEcran, AucunEtatCocheDonneUneExtractionVide)
{
    M.Script = [](TFicheExtractionDemandeReservation& F) {
        // Unticks the four states whatever they showed at first; two of them are already off with
        // the default settings.
        for (E etat : {E::tdrDemandeValidee, E::tdrDemandeAnnulee, E::tdrDemandeAttente, E::tdrDemandeRefusee})
            test::CocherCase(*F.CaseEtat(etat), false);
        test::CliquerBouton(*F.BtnValider());
    };
    EXPECT_TRUE(ExtraireDemandesReservation(M));
    ASSERT_TRUE(M.Extraction);
    // An empty set is passed on as it is: it neither blocks the validation nor turns into a
    // default.
    EXPECT_TRUE(M.Extraction->Etats.EstVide());
    EXPECT_TRUE(M.Etats.EstVide());
}

TEST_F(ExtractionDemandesEcran, AnnulerNeChangeNiLExtractionNiLesReglages)
{
    // Copied before the run, because the comparison afterwards needs the settings as they were.
    const TypeEnsembleEtatDemandeReservation avant = M.Etats;
    M.Script = [](TFicheExtractionDemandeReservation& F) {
        // The boxes change the dialog's own values at once; the test shows that these never reach
        // the settings without validation.
        test::CocherCase(*F.CaseEtat(E::tdrDemandeAttente), false);
        test::CocherCase(*F.CaseUniquementLesMiennes(), true);
        test::CliquerBouton(*F.BtnAnnule());
    };
    EXPECT_FALSE(ExtraireDemandesReservation(M));
    EXPECT_EQ(M.Etats, avant);
    EXPECT_EQ(M.AffDest, A::add_Toutes);
    EXPECT_FALSE(M.Extraction);
    EXPECT_EQ(M.Rafraichissements, 0);
}

TEST_F(ExtractionDemandesEcran, UneDateHorsDeLAnneeEstRefuseeAvecLesDatesDeLAnnee)
{
    M.Script = [](TFicheExtractionDemandeReservation& F) {
        F.SetDateSaisie(DateExtraction(2026, 12, 1));
        struct TCas
        {
            const char* Texte;
            bool Acceptee;
        };
        // The days just outside each end are refused and the two end dates themselves accepted.
        // The empty mask stands for a text that is no date at all.
        const TCas cas[] = {{"30/08/2026", false}, {"30/08/2027", false}, {"  /  /    ", false},
                            {"31/08/2026", true},  {"29/08/2027", true}};
        for (const TCas& c : cas) {
            SCOPED_TRACE(c.Texte);
            // An accepted row replaces the date kept, so each row starts again from 01/12/2026, a
            // date that differs from today and from the year's ends.
            F.SetDateSaisie(DateExtraction(2026, 12, 1));
            EXPECT_EQ(F.VerifierTexteDate(QString::fromLatin1(c.Texte)), c.Acceptee);
            if (!c.Acceptee) {
                // The date kept is the previous one; the field shows today.
                EXPECT_EQ(F.DateSaisie().Valeur(), DateExtraction(2026, 12, 1).Valeur());
                EXPECT_EQ(F.SaisieDateDuJour()->text(), QStringLiteral("16/11/2026"));
            } else {
                // Converted back to text, the date kept must be the one typed, which shows that
                // acceptance also stored it.
                EXPECT_EQ(DateToStr(F.DateSaisie(), FormatSettingsFrancais()), QString::fromLatin1(c.Texte));
            }
        }
        // An incomplete date keeps the dialog open (the field gives its text without the blanks
        // of its mask).
        test::TaperDansLaZone(*F.SaisieDateDuJour(), QStringLiteral("04/01/"));
        test::CliquerBouton(*F.BtnValider());
        EXPECT_FALSE(F.Valide());
    };
    EXPECT_FALSE(ExtraireDemandesReservation(M));
    // The three refused rows give one alert each; the incomplete date may add more, hence a
    // minimum rather than an exact count.
    ASSERT_GE(M.Alertes.size(), 3);
    EXPECT_EQ(M.Alertes.front(), QStringLiteral("Date hors limites (31/08/2026 - 29/08/2027)."));
    EXPECT_FALSE(M.Extraction);
}

TEST_F(ExtractionDemandesEcran, LaDateDonneeResteDansLAnnee)
{
    // Built without an alert function, since the setter corrects a date silently and never calls
    // it.
    TBornesExtractionDemandes bornes{M.Premiere, M.Derniere, M.Jour, {}};
    TFicheExtractionDemandeReservation fiche(bornes, {}, A::add_Toutes);
    struct TCas
    {
        TDateTime Donnee;
        TDateTime Gardee;
    };
    // The setter counts its upper limit from the first date: 31/08/2026 plus 364 days is
    // 30/08/2027, which is kept, while 31/08/2027 is day 365 and falls back to the first date. The
    // day before the year falls back as well.
    const TCas cas[] = {
        {DateExtraction(2026, 11, 16), DateExtraction(2026, 11, 16)},
        {DateExtraction(2027, 8, 30), DateExtraction(2027, 8, 30)}, // the first date plus 364 days
        {DateExtraction(2027, 8, 31), M.Premiere},
        {DateExtraction(2026, 8, 30), M.Premiere},
    };
    for (const TCas& c : cas) {
        // One dialog serves all the rows, since each call replaces the date kept whatever it was
        // before.
        fiche.SetDateSaisie(c.Donnee);
        EXPECT_EQ(fiche.DateSaisie().Valeur(), c.Gardee.Valeur());
    }
}

} // namespace
} // namespace orv
