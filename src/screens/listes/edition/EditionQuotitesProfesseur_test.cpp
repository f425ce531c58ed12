// The teacher quota inputs: minutes shown and typed, centi-hours stored; how each input ends the
// editing; a refused change leaves the final key as it came.

#include "screens/listes/edition/EditionQuotitesProfesseur.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/ressources/Ressource.h"
#include "screens/listes/edition/ContexteEditionListes.h"
#include "screens/listes/edition/ListeCouranteRessourcesEssai.h"
#include "screens/listes/edition/SaisieCelluleListeEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace orv {
namespace {

using Q = TypeQuotiteProfesseur;
using T = TypeToucheDeValidation;

class QuotitesProfesseur : public testing::Test
{
protected:
    void SetUp() override
    {
        Services.EnregistrerTout();
        Services.Attacher(F.Base);
        TypeRessource r = F.Base->XiRessource()->Get(F.Durand);
        // One value for the five quotas lets a single loop check them all. 150 centi-hours is 90
        // minutes, which cannot be mistaken for the 45 typed in the tests.
        r.QuotiteMensuelle = r.QuotiteT1 = r.QuotiteT1MaxHebdo = r.QuotiteT1MaxCycle = r.QuotiteT3 = 150;
        r.NombreMoisDeTravail = 10;
        F.Base->XiRessource()->ModifierArticle(F.Durand, r);
        // The selected teacher starts equal to the base's record; a test that must tell the two
        // sources apart changes this copy alone.
        Etat.ProfesseurCourantCFA = r;
        Contexte.Base = F.Base;
        Contexte.Liste = &Liste;
        Contexte.Saisie = &Saisie;
        Contexte.Etat = &Etat;
    }

    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    test::TListeCouranteRessourcesEssai Liste;
    test::TSaisieCelluleListeEssai Saisie;
    TEtatEditionListes Etat;
    // Holds the addresses of the doubles above, so it is declared after them and destroyed before
    // them.
    TContexteEditionListes Contexte;
};

TEST_F(QuotitesProfesseur, LesMinutesSontSaisiesEtLesCentiemesStockes)
{
    // Both directions by hand: 150 * 60 / 100 = 90 and 45 * 100 / 60 = 75.
    EXPECT_EQ(CentiemesEnMinutes(150), 90);
    EXPECT_EQ(MinutesEnCentiemes(45), 75);
    const struct
    {
        Q Quotite;
        const char* Operation;
    } cas[] = {{Q::Mensuelle, "ModifierQuotiteMensuelle"},
               {Q::T1, "ModifierQuotiteT1"},
               {Q::T1MaxHebdo, "ModifierQuotiteT1MaxHebdo"},
               {Q::T1MaxCycle, "ModifierQuotiteT1MaxCycle"},
               {Q::T3, "ModifierQuotiteT3"}};
    // The doubles live through the whole loop, so their journals are emptied at each pass;
    // otherwise a call from the previous quota would remain in the comparison.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Operation);
        Services.Professeur->Journal.clear();
        Liste.Journal.clear();
        Saisie.Valeur = 45;
        bool continuer = true;
        T touche = T::tvAucune;
        EditerQuotite(Contexte, c.Quotite, F.Durand, false, continuer, touche);
        EXPECT_EQ(Saisie.ValeurOfferte, 90);
        EXPECT_EQ(Saisie.Maximum, 50000000);
        // Comparing the whole journal proves three things at once: the right operation was chosen,
        // it was called once, and it received 75 centi-hours rather than the 45 minutes typed.
        EXPECT_EQ(Services.Professeur->Journal,
                  QStringList{QStringLiteral("%1(%2,i75)").arg(QString::fromLatin1(c.Operation)).arg(F.Durand)});
        EXPECT_EQ(touche, T::tvRetour);
        EXPECT_TRUE(continuer);
        EXPECT_TRUE(Liste.Journal.isEmpty()) << "no re-sort while the editing goes on";
    }
}

// The monthly quota starts from the base's record, the others from the teacher the
// apprenticeship list selected.
TEST_F(QuotitesProfesseur, LesQuotitesCFAPartentDuProfesseurSelectionne)
{
    // Only the selected copy changes: 300 centi-hours must be offered as 180 minutes, while the
    // base's 150 would give 90.
    Etat.ProfesseurCourantCFA.QuotiteT1 = 300;
    bool continuer = true;
    T touche = T::tvAucune;
    EditerQuotite(Contexte, Q::T1, F.Durand, false, continuer, touche);
    EXPECT_EQ(Saisie.ValeurOfferte, 180);
    // The reverse check: this 300 must be ignored by the monthly quota, which still offers 90 from
    // the base.
    Etat.ProfesseurCourantCFA.QuotiteMensuelle = 300;
    EditerQuotiteMensuelle(Contexte, F.Durand, false, continuer, touche);
    EXPECT_EQ(Saisie.ValeurOfferte, 90);
}

TEST_F(QuotitesProfesseur, LaFinDeLaSaisieDecideDeLaSuiteEtDuTri)
{
    // Each row gives a quota, the way the input ends and whether the row is the last, then what
    // must follow. The two ClicAilleurs rows differ only by quota: both send the value, but T1
    // stops and sorts while the monthly quota goes on unsorted. The last row shows a sort without
    // an end of editing.
    const struct
    {
        Q Quotite;
        TypeFinSaisie Fin;
        bool Derniere;
        bool Envoye;
        bool Continue;
        bool Retrie;
    } cas[] = {
        {Q::T1, TypeFinSaisie::Annulee, false, false, false, true},
        {Q::T1, TypeFinSaisie::ClicAilleurs, false, true, false, true},
        {Q::Mensuelle, TypeFinSaisie::ClicAilleurs, false, true, true, false},
        {Q::Mensuelle, TypeFinSaisie::Annulee, false, false, false, true},
        {Q::T3, TypeFinSaisie::Validee, true, true, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Quotite) << " fin " << int(c.Fin) << " derniere " << c.Derniere);
        Services.Professeur->Journal.clear();
        Liste.Journal.clear();
        Saisie.Fin = c.Fin;
        bool continuer = true;
        T touche = T::tvAucune;
        EditerQuotite(Contexte, c.Quotite, F.Durand, c.Derniere, continuer, touche);
        EXPECT_EQ(!Services.Professeur->Journal.isEmpty(), c.Envoye);
        // The service accepts everything here, so the final key must change exactly when something
        // was sent.
        EXPECT_EQ(touche, c.Envoye ? T::tvRetour : T::tvAucune);
        EXPECT_EQ(continuer, c.Continue);
        EXPECT_EQ(Liste.Journal.contains(QStringLiteral("Retrier")), c.Retrie);
    }
}

TEST_F(QuotitesProfesseur, UnRefusDuServiceLaisseLaToucheCommeElleEtait)
{
    Services.Professeur->Levee = test::TypeLevee::Refus;
    Saisie.Valeur = 45;
    bool continuer = true;
    // Starts from a key that the procedure never sets itself, so both a wrong tvRetour and a reset
    // to tvAucune would show.
    T touche = T::tvFlecheBas;
    EditerQuotite(Contexte, Q::T1, F.Durand, false, continuer, touche);
    EXPECT_EQ(touche, T::tvFlecheBas);
    // A refusal alone does not close the cell.
    EXPECT_TRUE(continuer);
}

TEST_F(QuotitesProfesseur, UneQuotiteInconnueNEstPasDiteStockee)
{
    QStringList alertes;
    Contexte.Alerte = [&](const QString& AMessage) { alertes << AMessage; };
    Saisie.Valeur = 45;
    bool continuer = true;
    T touche = T::tvFlecheBas;
    // The enumeration has a fixed uint8_t base, so 99 is a valid value without a name. It passes
    // through both switches unmatched: the input starts from 0, then the sending fails with the
    // message checked below.
    EditerQuotite(Contexte, static_cast<Q>(99), F.Durand, false, continuer, touche);
    EXPECT_EQ(touche, T::tvFlecheBas);
    EXPECT_EQ(alertes, QStringList{QStringLiteral("Cette quotité ne peut pas être modifiée.")});
}

TEST_F(QuotitesProfesseur, MoisDeTravailEtModeDeCalcul)
{
    Saisie.Valeur = 11;
    bool continuer = true;
    T touche = T::tvAucune;
    EditerNombreMoisDeTravail(Contexte, F.Durand, false, continuer, touche);
    // The 10 months come from the record stored in SetUp.
    EXPECT_EQ(Saisie.ValeurOfferte, 10);
    EXPECT_EQ(Saisie.Minimum, 1);
    EXPECT_EQ(Saisie.Maximum, 12);
    EXPECT_EQ(touche, T::tvRetour);

    // The toggle sends the other mode and always ends the editing, with a re-sort.
    Services.Professeur->Journal.clear();
    // Cleared again so that the tvRetour expected below can come only from the toggle, not from
    // the months input before it.
    touche = T::tvAucune;
    BasculerModeCalculHS(Contexte, F.Durand, continuer, touche);
    EXPECT_EQ(Services.Professeur->Journal.size(), 1);
    // Only the operation and the teacher are compared; the mode sent is left out of the check.
    EXPECT_TRUE(Services.Professeur->Journal.front().startsWith(QStringLiteral("ModifierModeCalculHS(%1,").arg(F.Durand)));
    EXPECT_FALSE(continuer);
    EXPECT_EQ(touche, T::tvRetour);
    EXPECT_TRUE(Liste.Journal.contains(QStringLiteral("Retrier")));
}

} // namespace
} // namespace orv
