// The date dialog of the extractions of a day, driven offscreen through its own widgets.

#include "screens/selection/ExtractionDuJour.h"
#include "screens/selection/SaisieDate.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/selection/internal/FicheSaisieDate.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/extraction/ExtractionCours.h"
#include "rules/extraction/ExtractionRessources.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Holds a stopped clock, an empty base and a recorder of messages, so that an alert can be counted
// and the replacing date is known in advance.
class FicheSaisieDateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The alerts are compared word for word below, so their keys need known texts before a
        // dialog is built.
        ASSERT_TRUE(T.Charger({{QStringLiteral("EcrCrsJrDateHorsLimites"), QStringLiteral("Date hors limites")},
                               {QStringLiteral("EcrCrsJrJourEstDimanche"), QStringLiteral("Jour non ouvré")},
                               {QStringLiteral("EcrCrsJrExtraction"), QStringLiteral("Extraction")}}));
        // Today, for the replacing date: a Tuesday inside the year.
        Temps().SetHorloge([] { return EncodeDate(2026, 11, 10); });
    }
    TParametresTemps& Temps() const { return *F.Base->ParametresTemps(); }
    // Types the date as the field shows it, then leaves the field.
    void Saisir(TFicheSaisieDate& AFiche, TDateTime ADate)
    {
        // Goes through the field's own text, which is what the check reads; the exit is called
        // directly because no focus moves here.
        AFiche.SaisieDateDuJour->SetDate(ADate);
        AFiche.SaisieDateDuJourExit();
    }

    test::TTraductionsEssai T;
    test::TBaseEssaiVide F;
    test::TEnregistreurMessages M;
};

// Both ends of the year are accepted and the day on either side is refused.
TEST_F(FicheSaisieDateTest, BornesDeLAnneeComprises)
{
    // The year starts on Monday 31 August 2026; 364 days later is Monday 30 August 2027.
    TFicheSaisieDate fiche(Temps());
    // Called by hand since the dialog is not executed. FQueLesJoursOuvres is left alone, so only
    // the limits of the year can refuse a date here.
    fiche.FormShow();
    const TDateTime premiere = EncodeDate(2026, 8, 31);
    for (TDateTime d : {premiere, TDateTime(premiere + 364.0)}) {
        Saisir(fiche, d);
        EXPECT_EQ(fiche.SaisieDateDuJour->Date(), d);
    }
    // Asserted before the refused dates, since the recorder keeps adding to the same list.
    EXPECT_TRUE(M.Messages.isEmpty());

    // Sunday 30 August 2026, one day too early: one alert quoting both limits, then the field
    // falls back to the stopped clock's date.
    Saisir(fiche, TDateTime(premiere - 1.0));
    ASSERT_EQ(M.Messages.size(), 1);
    EXPECT_EQ(M.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_EQ(M.Messages[0].Message, QStringLiteral("Date hors limites (31/08/2026 - 30/08/2027)."));
    EXPECT_EQ(fiche.SaisieDateDuJour->Date(), EncodeDate(2026, 11, 10));

    // 365 days after the first day is 31 August 2027, one past the last day. The field held the
    // replacing date in between, so this text is new to the check and a second alert comes.
    Saisir(fiche, TDateTime(premiere + 365.0));
    EXPECT_EQ(M.Messages.size(), 2);
}

TEST_F(FicheSaisieDateTest, UnJourNonOuvreEstRefuse)
{
    // Days 1 to 5 are worked, which leaves 6 and 7. FormShow turns them into 6 and 0, the Saturday
    // and Sunday expected below as forbidden in the field.
    Temps().JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
    TFicheSaisieDate fiche(Temps());
    fiche.FQueLesJoursOuvres = true;
    fiche.FTitre = QStringLiteral("Extraction");
    fiche.FLabelDate = QStringLiteral("Extraire les cours du jour");
    fiche.FormShow();
    EXPECT_EQ(fiche.Caption(), QStringLiteral("Extraction"));
    EXPECT_EQ(fiche.Label1->text(), QStringLiteral("Extraire les cours du jour"));
    EXPECT_EQ(fiche.SaisieDateDuJour->JoursInterdits(), (TJoursSemaine{TJourSemaine::Sat, TJourSemaine::Sun}));

    Saisir(fiche, EncodeDate(2026, 9, 5)); // a Saturday
    ASSERT_EQ(M.Messages.size(), 1);
    EXPECT_EQ(M.Messages[0].Message, QStringLiteral("Jour non ouvré"));
    EXPECT_EQ(fiche.SaisieDateDuJour->Date(), EncodeDate(2026, 11, 10));

    // Without the working-days choice the Saturday is kept.
    TFicheSaisieDate libre(Temps());
    // The same recorder serves both dialogs: a count still at 1 shows that this second one raised
    // nothing.
    libre.FormShow();
    Saisir(libre, EncodeDate(2026, 9, 5));
    EXPECT_EQ(M.Messages.size(), 1);
}

TEST_F(FicheSaisieDateTest, DateProposee)
{
    const TDateTime premiere = EncodeDate(2026, 8, 31);
    // Pairs of the day given and the date proposed: a day inside the year is kept, the first day
    // included; noon on the last day (+ 364.5) loses its half day; the day after the last one and
    // a day before the year both give the first day.
    const struct
    {
        TDateTime Aujourdhui, Proposee;
    } cas[] = {{EncodeDate(2026, 11, 10), EncodeDate(2026, 11, 10)},
               {premiere, premiere},
               {TDateTime(premiere + 364.5), TDateTime(premiere + 364.0)},
               {TDateTime(premiere + 365.0), premiere},
               {EncodeDate(2026, 8, 1), premiere}};
    for (const auto& c : cas) {
        EXPECT_EQ(DateInitialeJourExtraction(TypeJourExtraction::Cours, Temps(), c.Aujourdhui), c.Proposee);
        EXPECT_EQ(DateInitialeJourExtraction(TypeJourExtraction::Ressources, Temps(), c.Aujourdhui), c.Proposee);
    }
    // The students: the grid's clock, after the year brought back to its last day.
    Temps().SetHorloge([] { return EncodeDate(2027, 10, 1); });
    // The first day is passed as today on purpose: a result at the other end of the year shows
    // that the students' date comes from the clock and not from this argument.
    EXPECT_EQ(DateInitialeJourExtraction(TypeJourExtraction::Eleves, Temps(), premiere),
              Temps().DerniereDateCorrecte().PartieDate());
}

// The same call is cancelled, then validated, with one variable: it must stay at 0 after the
// cancel and take the date only from the validation.
TEST_F(FicheSaisieDateTest, AnnulerOuValider)
{
    TDateTime jour = 0;
    {
        // The inner block ends this driver before the second one is created.
        test::TPiloteBoites pilote;
        // The step is queued before the dialog opens, because the call that opens it returns only
        // once it is closed.
        pilote.Puis([](QWidget& ABoite) { test::CliquerBouton(*dynamic_cast<TFicheSaisieDate&>(ABoite).BtnAnnule); });
        EXPECT_FALSE(SaisirJourExtraction(TypeJourExtraction::Cours, Temps(), EncodeDate(2026, 11, 10), jour));
        EXPECT_EQ(jour, 0.0);
    }
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        auto& fiche = dynamic_cast<TFicheSaisieDate&>(ABoite);
        EXPECT_EQ(fiche.Caption(), QStringLiteral("Extraction"));
        // Wednesday 2 September 2026 is neither the proposed date nor the clock's, so finding it
        // in the result proves that it was read from the field.
        fiche.SaisieDateDuJour->SetDate(EncodeDate(2026, 9, 2));
        test::CliquerBouton(*fiche.BtnValider);
    });
    EXPECT_TRUE(SaisirJourExtraction(TypeJourExtraction::Cours, Temps(), EncodeDate(2026, 11, 10), jour));
    EXPECT_EQ(jour, EncodeDate(2026, 9, 2));
}

// Its own base: the fixture's empty one would be replaced by it.
TEST(ExtractionDuJour, AnnulerNeChangeAucuneExtraction)
{
    test::TEnregistreurMessages messages;
    test::TBaseEssaiRelations base;
    test::TExtractionEssai<test::TParametresUtilisateurEssai> e(*base.Base);
    TExtractionCours cours(e.Contexte);
    TExtractionRessources ressources(e.Contexte);
    const TParametresTemps& temps = *base.Base->ParametresTemps();
    // The numbers of the courses marked as extracted, in the order of NumerosArticles; the
    // comparisons below therefore depend on that order as well.
    const auto extraits = [&] {
        std::vector<uint32_t> r;
        for (uint32_t n : base.Base->XiCours()->NumerosArticles())
            if (base.Base->XiCours()->Get(n).EstExtrait)
                r.push_back(n);
        return r;
    };
    const std::vector<uint32_t> avant = extraits();
    // The three types are cancelled in turn on the same base, so a change left by one of them
    // would show in the comparison after the loop.
    for (TypeJourExtraction type : {TypeJourExtraction::Cours, TypeJourExtraction::Ressources, TypeJourExtraction::Eleves}) {
        test::TPiloteBoites pilote;
        pilote.Puis([](QWidget& ABoite) { test::CliquerBouton(*dynamic_cast<TFicheSaisieDate&>(ABoite).BtnAnnule); });
        EXPECT_FALSE(ExtraireDuJour(type, cours, ressources, temps, EncodeDate(2026, 9, 2)));
    }
    EXPECT_EQ(extraits(), avant);
    // A cancelled extraction must leave the weeks recorded by the screens untouched too.
    EXPECT_TRUE(e.Ecrans.Semaines.empty());

    // Validated on Wednesday 2 September: the courses of that day.
    test::TPiloteBoites pilote;
    // The date is not typed: 2 September lies within the year, so it is the one proposed, and
    // validating at once keeps it.
    pilote.Puis([](QWidget& ABoite) { test::CliquerBouton(*dynamic_cast<TFicheSaisieDate&>(ABoite).BtnValider); });
    EXPECT_TRUE(ExtraireDuJour(TypeJourExtraction::Cours, cours, ressources, temps, EncodeDate(2026, 9, 2)));
    EXPECT_EQ(extraits(), (std::vector<uint32_t>{base.TPLabo, base.EPSPere, base.EPSFils1, base.EPSFils2}));
}

} // namespace
} // namespace orv
