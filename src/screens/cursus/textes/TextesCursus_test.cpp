// The cursus texts and look-ups on a base built in the test, and the service shortcuts over a
// recording service.

#include "screens/cursus/textes/RaccourcisServiceCursus.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "screens/cursus/textes/TextesCursus.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/Calendrier.h"
#include "platform/rtl/Exception.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "rules/testing/ServiceCursusEssai.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Records the name of each call it overrides, so a test can tell whether the service was reached.
// The operations left to the base class serve as those the service does not offer.
class TServiceCursusNoteEssai : public test::TServiceCursusBaseEssai
{
public:
    void ModifierLibelle(uint32_t, const QString& ALibelle) override
    {
        // Recorded before the possible throw, so a refused call is still noted.
        Appels << QStringLiteral("ModifierLibelle");
        // This one name plays the refusal, which lets a test drive the failure path without any
        // real rule.
        if (ALibelle == QStringLiteral("Refusé"))
            throw Exception(QStringLiteral("nom déjà pris"));
    }
    IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros&, uint32_t, TOption) override
    {
        Appels << QStringLiteral("ModifierProprioTableau");
        // No result object is given back; the test below expects the shortcut to count this as a
        // success.
        return {};
    }
    QStringList Appels;
};

// Gives each test an empty base, user parameters, translations and a context over them. The small
// helpers create the records the tests need and return their numbers.
class TextesCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected texts below rely on these three captions. A fatal failure here keeps the
        // test body from running.
        ASSERT_TRUE(Traductions.Charger({{"SupConstTouteLAnnee", "Toute l'année"},
                                         {"SupConstAuChoix", "Au choix"},
                                         {"SupConstObligatoire", "Obligatoire"}}));
    }
    uint32_t Cursus(const QString& ALibelle, const QString& ACode) { return F.Cursus(ALibelle, ACode); }
    uint32_t Suivre(uint32_t ARessource, uint32_t ACursus, uint32_t ACalendrier, uint32_t APeriode)
    {
        return F.SuivreCursus(ARessource, ACursus, ACalendrier, APeriode);
    }
    // Creates a calendar whose five periods have distinct labels, so a text shows which period was
    // picked. Period 2 of a link must give the second label, S2.
    uint32_t Calendrier()
    {
        TypeCalendrier c;
        F.Base->XiCalendrier()->InitialiserArticle(c);
        c.Libelle = QStringLiteral("Semestres");
        c.LibPeriodes = {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4"),
                         QStringLiteral("S5")};
        return F.Base->XiCalendrier()->CreerCS(c);
    }
    QString Nom(uint32_t ACursus) const
    {
        // Expected names come from the same function and display form as the code under test. The
        // tests thus check how texts are put together, not how a cursus is named.
        return TStrCursus(C).StrNomCursusSelonConfig(ACursus, TypeGenreAffichage::GA_Liste);
    }

    test::TBaseEssaiVide F;
    test::TParametresUtilisateurEssai P;
    test::TTraductionsEssai Traductions;
    // Must stay declared after F and P: members are initialised in declaration order, and this
    // context is built from both.
    TContexteCursus C{*F.Base, P, {}};
};

TEST_F(TextesCursus, CursusDeLaPromotionParPeriodeQuelQueSoitLOrdreDesLiens)
{
    const uint32_t calendrier = Calendrier();
    // A link with calendar 0 counts as having none, so a failed creation would quietly change the
    // expected texts.
    ASSERT_NE(calendrier, 0u);
    const uint32_t annee = Cursus(QStringLiteral("Licence 1"), QStringLiteral("L1"));
    const uint32_t semestre = Cursus(QStringLiteral("Semestre 2"), QStringLiteral("L1S2"));
    // The whole year comes first even when its link is created last.
    const QString attendu = QStringLiteral("Toute l'année : ") + Nom(annee) + QStringLiteral(", S2 : ") + Nom(semestre);

    struct Cas
    {
        const char* Nom;
        bool PeriodeDAbord;
    };
    // Both orders of creation must give one text. With P2 first, slot 2 is filled before slot 0,
    // yet the join still starts at slot 0.
    for (const Cas& cas : {Cas{"P2 lié d'abord", true}, Cas{"année liée d'abord", false}}) {
        SCOPED_TRACE(cas.Nom);
        // A new promotion for each case, so that the links of one don't show up in the other.
        const uint32_t promo = F.Ressource(TypeGenreRessource::Classe, QString::fromUtf8(cas.Nom));
        if (cas.PeriodeDAbord)
            Suivre(promo, semestre, calendrier, 2);
        // The number of the whole-year link is kept, to ask for the text of that link alone
        // further down.
        const uint32_t lienAnnee = Suivre(promo, annee, calendrier, 0);
        if (!cas.PeriodeDAbord)
            Suivre(promo, semestre, calendrier, 2);
        EXPECT_EQ(TStrRessourceCursus::StrCursusDeLaPromotion(C, promo), attendu);
        // The single-link form adds the calendar's name in angle brackets before the period.
        EXPECT_EQ(TStrRessourceCursus::StrNomCursusEtPeriode(C, lienAnnee),
                  QStringLiteral("<Semestres> Toute l'année : ") + Nom(annee));
    }

    // Without calendar, the cursus alone; other kinds of resource, nothing.
    const uint32_t td = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
    // With calendar 0, both forms must drop the prefix and its colon, even though period 0 would
    // otherwise read as the whole year.
    const uint32_t lien = Suivre(td, annee, 0, 0);
    EXPECT_EQ(TStrRessourceCursus::StrCursusDeLaPromotion(C, td), Nom(annee));
    EXPECT_EQ(TStrRessourceCursus::StrNomCursusEtPeriode(C, lien), Nom(annee));
    for (const TypeGenreRessource genre :
         {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Salle}) {
        const uint32_t r = F.Ressource(genre, QStringLiteral("Autre"));
        // The link does exist, so the empty text can only come from the kind of the resource.
        Suivre(r, annee, 0, 0);
        EXPECT_EQ(TStrRessourceCursus::StrCursusDeLaPromotion(C, r), QString()) << int(genre);
    }
    // No link has this number, so the read fails and the text is empty.
    EXPECT_EQ(TStrRessourceCursus::StrNomCursusEtPeriode(C, 9999), QString());
}

TEST_F(TextesCursus, NatureEtRecherchesDesModules)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
    const uint32_t master = Cursus(QStringLiteral("Master"), QStringLiteral("M"));
    TypeMatiereCursus m;
    F.Base->XiMatiereCursus()->InitialiserArticle(m);
    m.GenreApport = TypeGenreApport::ApportCursus;
    m.NumeroElement = licence;
    m.NumeroMatiere = F.Matiere(QStringLiteral("Maths"));
    m.Nature = TypeNatureApport::NA_AuChoix;
    const uint32_t auChoix = F.Base->XiMatiereCursus()->CreerCS(m);
    // The same record is changed and created again: only the nature and the subject differ, and
    // the cursus stays the same.
    m.Nature = TypeNatureApport::NA_Obligatoire;
    m.NumeroMatiere = F.Matiere(QStringLiteral("Latin"));
    const uint32_t obligatoire = F.Base->XiMatiereCursus()->CreerCS(m);
    ASSERT_NE(auChoix, 0u);
    ASSERT_NE(obligatoire, 0u);
    EXPECT_EQ(TStrMatiereCursus::StrNatureDuMatiereCursus(C, auChoix), QStringLiteral("Au choix"));
    EXPECT_EQ(TStrMatiereCursus::StrNatureDuMatiereCursus(C, obligatoire), QStringLiteral("Obligatoire"));
    EXPECT_EQ(TStrMatiereCursus::StrNatureDuMatiereCursus(C, 9999), QString());

    TypeModule mod;
    F.Base->XiModule()->InitialiserArticle(mod);
    mod.Libelle = QStringLiteral("Algèbre");
    mod.Code = QStringLiteral("ALG");
    const uint32_t algebre = F.Base->XiModule()->CreerCS(mod);
    // This module is never linked, which gives ModuleEstDansUnCursus its negative case.
    mod.Libelle = QStringLiteral("Seul");
    mod.Code = QStringLiteral("S");
    const uint32_t seul = F.Base->XiModule()->CreerCS(mod);
    TypeRelationCursusModule r;
    F.Base->XiRelationCursusModule()->InitialiserArticle(r);
    r.NumeroCursus = licence;
    r.NumeroModule = algebre;
    const uint32_t relation = F.Base->XiRelationCursusModule()->CreerCS(r);

    // Starts at a value other than 0, so the checks can tell a number written by the search from
    // one left untouched.
    uint32_t trouvee = 7;
    EXPECT_TRUE(TrouverRelationCursusModule(*F.Base, licence, algebre, trouvee));
    EXPECT_EQ(trouvee, relation);
    // The module is linked, but to the other cursus. The search must fail and also clear the
    // number found just before.
    EXPECT_FALSE(TrouverRelationCursusModule(*F.Base, master, algebre, trouvee));
    EXPECT_EQ(trouvee, 0u);
    EXPECT_EQ(NombreModulesDuCursus(*F.Base, licence), 1u);
    EXPECT_EQ(NombreModulesDuCursus(*F.Base, master), 0u);
    EXPECT_TRUE(ModuleEstDansUnCursus(*F.Base, algebre));
    EXPECT_FALSE(ModuleEstDansUnCursus(*F.Base, seul));
    EXPECT_EQ(TrouverModuleParLibelleEtCode(*F.Base, QStringLiteral("Algèbre"), QStringLiteral("ALG")), algebre);
    // The right name with another code must not match: both have to agree.
    EXPECT_EQ(TrouverModuleParLibelleEtCode(*F.Base, QStringLiteral("Algèbre"), QStringLiteral("X")), 0u);
    // Only checks that there is a name, since its exact parts depend on the user's label settings.
    EXPECT_FALSE(NomModuleSelonParametres(C, algebre, TypeGenreAffichage::GA_Liste).isEmpty());
}

TEST_F(TextesCursus, RaccourcisDuServiceCursus)
{
    test::TServicesReglesEssai services{*F.Base};
    // The test holds its own pointer to the service, so Appels can be read after the shortcuts
    // have run.
    const IPtr<TServiceCursusNoteEssai> service = CreerPartage<TServiceCursusNoteEssai>();
    services.Enregistrer<IServiceCursus>(service.get());

    // An empty array calls nothing and succeeds.
    EXPECT_TRUE(ModifierProprioCursus(*F.Base, {}, 3));
    // Checked before the next call, so the single entry expected afterwards belongs to the array
    // of two: one service call for the whole array, not one per cursus.
    EXPECT_TRUE(service->Appels.isEmpty());
    EXPECT_TRUE(ModifierProprioCursus(*F.Base, {1, 2}, 3));
    EXPECT_EQ(service->Appels, QStringList{QStringLiteral("ModifierProprioTableau")});

    EXPECT_TRUE(ModifierLibelleCursus(*F.Base, 1, QStringLiteral("Licence")));
    // The service throws on this name. The shortcut must catch it and answer a failure, as an
    // exception that escaped would fail the test.
    EXPECT_FALSE(ModifierLibelleCursus(*F.Base, 1, QStringLiteral("Refusé")));
    // An operation the service does not offer raises: false.
    EXPECT_FALSE(ModifierCodeCursus(*F.Base, 1, QStringLiteral("L1")));
    // Creer isn't overridden in the recording service either; the result carries a number, so
    // success is asked through EstSucces.
    EXPECT_FALSE(CreerCursus(*F.Base, QStringLiteral("Nouveau"), QString()).EstSucces());
}

} // namespace
} // namespace orv
