/*
 * Checks the occupation table of teachers, rooms and classes: the text of its cells, the means and
 * totals, the order of the rows and the resources over capacity. Tests put courses and
 * unavailabilities into a small base, run CalculerOccupation with a context of settings and
 * callbacks, then read the model, whose answers come from the table of the last computation.
 * Settings come from two places, the TReglagesOccupation of the context and the
 * ParametresOccupation of the base. Other tests interrupt a computation, call the model again from
 * inside it, or keep two bases open at once.
 */
#include "screens/occupation/calcul/ModeleOccupation.h"

#include "business/cumuls/ParametresOccupation.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/IPtr.h"
#include "domain/cours/Cours.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Locale.h"
#include "printing/testing/ProgressionEssai.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/extraction/ExtractionRessources.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/occupation/calcul/RessourcesSurOccupees.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

using E = TypeEtatCours;
using P = TypeParenteCours;
using G = TypeGenreRessource;
using V = test::TBaseEssaiVide;

// Two teachers on the test grid: Monday to Saturday, 20 places a day, 2 places an hour (120
// places, 60 hours a week); week 1 starts on Monday 31 August 2026, week 10 on 2 November.
class OccupationEssai : public ::testing::Test
{
protected:
    void SetUp() override { NouvelleBase(); }
    void TearDown() override
    {
        FModele.reset();
        FBase.reset();
    }

    // A new base with the teacher Durand alone, the settings back to a new user's.
    void NouvelleBase()
    {
        // The model was built on the base, so it goes first, here as in TearDown.
        FModele.reset();
        FBase.reset();
        FBase.emplace();
        FModele.emplace(*FBase->Base);
        Durand = Prof("Durand");
        Modele().Genre = TypeGenreListe::GL_Professeur;
        Reglages = {};
        // The period gives the columns their meaning: with weeks 4 and 5, column 1 is week 4 and
        // column 2 is week 5.
        Reglages.Domaine = V::Semaines(4, 5);
    }

    // The relation of the teacher with itself is what stands for its row in the list, as for the
    // rooms and classes of the other tests.
    uint32_t Prof(const char* ANom)
    {
        const uint32_t r = F().Ressource(G::Professeur, QString::fromUtf8(ANom));
        F().Relier(r, r);
        return r;
    }
    V& F() { return *FBase; }
    // The course and its relation get the same weeks, so the teacher takes part in all of it.
    // APlace counts from the start of the week and ADuree is in places: 2 places are one hour.
    uint32_t CoursDe(uint32_t ARessource, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                     P AParente = P::CoursSimple)
    {
        const uint32_t c = F().Cours(AParente, E::Pose, APlace, ADuree, ASemaines);
        F().RelationCours(c, ARessource, ASemaines);
        return c;
    }
    // Both ends are included and places are numbered over the whole week: 0 to 119 takes all of
    // it, 2 to 119 leaves places 0 and 1.
    void Indisponible(uint32_t ARessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines)
    {
        TypeDisponibiliteRessource d;
        F().Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.Genre = TypeGenreDisponibilite::GRDisponibilite;
        d.NumeroRessource = ARessource;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        F().Base->XiDisponibiliteRessource()->CreerCS(d);
    }
    // The set is sized for a full week before its bits are set. It belongs to the settings of the
    // base, so NouvelleBase drops the exclusion with the base.
    void ExclureToutesLesPlaces()
    {
        TypeOccupation& places = ParametresOccupation(*F().Base).FDisponibiliteTauxOccupationSalle;
        places.resize(size_t(F().Base->ParametresTemps()->BitsetsParSemaine()));
        for (uint32_t p = 0; p < F().Base->ParametresTemps()->PlacesParSemaine(); ++p)
            TMethodesBitSet::IncludeBit(places, uint16_t(p));
    }

    // Built again at each call, so a test changes Reglages first and then calls Calculer. The last
    // callback does nothing; the tests on interruption and messages replace a callback in their
    // own copy.
    TContexteOccupation Contexte() { return TContexteOccupation{Reglages, {}, {}, [] {}}; }
    bool Calculer() { return Modele().CalculerOccupation(Contexte()); }
    // Two cases must be kept apart: no value means that there is no table or no row for the
    // resource, -1 that the row exists but has nothing to average.
    std::optional<int32_t> Total(uint32_t ARessource) const { return Modele().TotalOccupation(ARessource); }
    // AColonne is the rank of the week within the period, from 1, and not the week number. The
    // over-capacity flag is dropped; tests that need it call the model directly.
    QString Cellule(uint32_t ARessource, uint32_t AColonne) const
    {
        bool sur = false;
        return Modele().TexteOccupationSemaine(ARessource, AColonne, sur);
    }

    // Declared before FModele, so that it is destroyed after the model that refers to it.
    std::optional<V> FBase;
    uint32_t Durand = 0;
    TReglagesOccupation Reglages;
    // Over the base of the test, made again with it.
    std::optional<TModeleOccupation> FModele;
    TModeleOccupation& Modele() { return *FModele; }
    const TModeleOccupation& Modele() const { return *FModele; }
};

TEST_F(OccupationEssai, UnePeriodeVideDonneUneLigneParRessourceSansRien)
{
    const uint32_t martin = Prof("Martin");
    CoursDe(Durand, 0, 4, V::Semaines(1, 52));
    // The course runs all year, so only the empty period can explain the missing totals. The
    // computation still succeeds and still creates the rows.
    Reglages.Domaine = DomaineVide;
    ASSERT_TRUE(Calculer());
    ASSERT_EQ(Modele().Affichage()->Nombre(), 2u) << "a row per resource of the list";
    for (uint32_t r : {Durand, martin}) {
        EXPECT_EQ(Total(r), -1) << r;
        EXPECT_EQ(Modele().TexteOccupationPeriode(r), QString());
    }
    for (uint32_t s = 1; s <= 52; ++s) {
        EXPECT_EQ(Modele().TotalHebdoDureeCours(s), 0) << s;
        EXPECT_EQ(Modele().TotalHebdoDisponibilite(s), 0) << s;
    }
}

// Rates and totals of one teacher in weeks 4 and 5 (1 hour a week: 2 places of 120 is 2 %).
TEST_F(OccupationEssai, TauxParSemaineEtMoyenneSelonLeMode)
{
    // One row of the table: the occupation mode, what to add to the base, then the texts and the
    // total expected. Semaine4, Semaine5 and Periode belong to the teacher, TotalSemaine5 to the
    // week over the whole list.
    struct Cas
    {
        const char* Nom;
        bool Totale;
        std::function<void()> Preparer;
        QString Semaine4, Semaine5, Periode, TotalSemaine5;
        int32_t Total;
    };
    // The lambdas capture the fixture and not a base, so each acts on the base that NouvelleBase
    // has just made. The plain rate is 2 / 120, or 1.67 %, shown rounded as 2.
    const Cas cas[] = {
        {"ordinaire", true, [] {}, QStringLiteral("  2 %"), QStringLiteral("  2 %"),
         QStringLiteral("  2 %"), QStringLiteral("  2 %"), 2},
        // Partial mode, unavailable on every place of week 5: "I", in no mean, in no weekly total.
        {"indisponible", false, [this] { Indisponible(Durand, 0, 119, V::Semaines(5, 5)); },
         QStringLiteral("  2 %"), QStringLiteral("I"), QStringLiteral("  2 %"), QStringLiteral("-"), 2},
        // Total mode, every place excluded: 100 a week, left out of the mean.
        {"tout exclu", true, [this] { ExclureToutesLesPlaces(); }, QStringLiteral("100 %"),
         QStringLiteral("100 %"), QString(), QStringLiteral("100 %"), -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Must come before the mode, the course and Preparer, which all write into the base it
        // replaces.
        NouvelleBase();
        ParametresOccupation(*F().Base).FOccupationTotale = c.Totale;
        CoursDe(Durand, 0, 2, V::Semaines(1, 52));
        c.Preparer();
        ASSERT_TRUE(Calculer());
        EXPECT_EQ(Cellule(Durand, 1), c.Semaine4);
        EXPECT_EQ(Cellule(Durand, 2), c.Semaine5);
        // When week 5 is unavailable the mean rests on week 4 alone and stays at 2. When both
        // weeks are left out nothing remains to average, hence -1 and an empty text, although the
        // cells show 100 %.
        EXPECT_EQ(Total(Durand), c.Total);
        EXPECT_EQ(Modele().TexteOccupationPeriode(Durand), c.Periode);
        // This method takes the week number, 5, where Cellule takes the column, 2, for the same
        // week.
        EXPECT_EQ(Modele().StrTotalOccupationHebdomadaire(5), c.TotalSemaine5);
    }
}

TEST_F(OccupationEssai, UneRessourceSansCoursAUnTotalNegatif)
{
    const uint32_t martin = Prof("Martin");
    CoursDe(Durand, 0, 2, V::Semaines(1, 52));
    ASSERT_TRUE(Calculer());
    // Martin has a row without a course: -1 and empty texts. The number 9999 has no row at all and
    // reads as a question mark.
    EXPECT_EQ(Total(martin), -1);
    EXPECT_EQ(Cellule(martin, 1), QString());
    EXPECT_EQ(Modele().TexteOccupationPeriode(martin), QString());
    EXPECT_EQ(Modele().TexteOccupationPeriode(9999), QStringLiteral("?")) << "a resource without row";
}

// Week 10 is a public holiday from Monday to Sunday.
TEST_F(OccupationEssai, UneSemaineFerieeNonCompteeEstHorsDesMoyennes)
{
    F().Ferie(EncodeDate(2026, 11, 2), EncodeDate(2026, 11, 8));
    CoursDe(Durand, 0, 2, V::Semaines(1, 52));
    // Week 9 is an ordinary week and gives the mean on its own; week 10, the holiday, is column 2.
    Reglages.Domaine = V::Semaines(9, 10);
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(Cellule(Durand, 1), QStringLiteral("  2 %"));
    EXPECT_EQ(Cellule(Durand, 2), QStringLiteral("F"));
    EXPECT_EQ(Total(Durand), 2) << "the holiday week counts in no mean";
    EXPECT_EQ(Modele().StrTotalOccupationHebdomadaire(10), QStringLiteral("F"));
    EXPECT_EQ(Modele().TotalHebdoDisponibilite(10), 0);

    // The same base and model are computed again with holidays counted: week 10 loses its F and
    // the weekly availability goes from 0 to 1, Durand being the only teacher.
    ParametresOccupation(*F().Base).FOccupationCompterJoursFeries = true;
    ASSERT_TRUE(Calculer());
    EXPECT_NE(Cellule(Durand, 2), QStringLiteral("F"));
    EXPECT_EQ(Modele().TotalHebdoDisponibilite(10), 1);
}

TEST_F(OccupationEssai, UnCoursPereEtSesFilsComptentUneFois)
{
    // The parent covers the weeks of both children at the same place. Counted with them it would
    // double the total to 6240 minutes instead of 52 x 60 = 3120.
    const uint32_t pere = CoursDe(Durand, 0, 2, V::Semaines(1, 52), P::CoursPere);
    const uint32_t fils1 = CoursDe(Durand, 0, 2, V::Semaines(1, 26), P::CoursFils);
    const uint32_t fils2 = CoursDe(Durand, 0, 2, V::Semaines(27, 52), P::CoursFils);
    F().Parente(pere, fils1);
    F().Parente(pere, fils2);
    Reglages.EnTaux = false;
    Reglages.Domaine = DomainePlein;
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(Total(Durand), 52 * 60) << "one hour a week, through the children";
    TypeAffOccupation ligne;
    ASSERT_TRUE(Modele().TrouverOccupationRessource(Durand, ligne));
    // The row keeps the children's numbers only, without the parent.
    EXPECT_EQ(ligne.NumerosCours, (std::set<uint32_t>{fils1, fils2}));
    // TauxOccupation is read by week number, here in minutes since EnTaux is false; week 30 falls
    // to the second child.
    EXPECT_EQ(ligne.TauxOccupation[30], 60);
}

TEST_F(OccupationEssai, LesSemainesAuDelaDeLaCapaciteSontSurOccupees)
{
    const uint32_t martin = Prof("Martin");
    CoursDe(Durand, 0, 4, V::Semaines(1, 52));
    CoursDe(martin, 0, 4, V::Semaines(1, 52));
    // Durand has 2 places left in week 5 for a course of 4.
    Indisponible(Durand, 2, 119, V::Semaines(5, 5));
    // Partial mode, as in the unavailability case of the rates test: the places taken by
    // Indisponible must come off the capacity of week 5.
    ParametresOccupation(*F().Base).FOccupationTotale = false;
    // Being over capacity must not depend on the display, so rates and durations give the same
    // answer.
    for (bool enTaux : {true, false}) {
        SCOPED_TRACE(enTaux ? "taux" : "duree");
        Reglages.EnTaux = enTaux;
        ASSERT_TRUE(Calculer());
        bool sur = false;
        Modele().TexteOccupationSemaine(Durand, 2, sur);
        EXPECT_TRUE(sur);
        // The flag still holds true from the call before: the model has to write false for week 4
        // and not merely leave it alone.
        Modele().TexteOccupationSemaine(Durand, 1, sur);
        EXPECT_FALSE(sur);
        // Martin has the same course with all 120 places open, so he is not in the list.
        EXPECT_EQ(Modele().RessourcesSurOccupees(), std::vector<uint32_t>{Durand});
    }
    // Relies on the last pass of the loop, which left EnTaux false. The course of 4 places is 2
    // hours, the open week of 120 places is 60.
    EXPECT_EQ(Cellule(Durand, 1), QStringLiteral(" 2h00 / 60h00")) << "the minutes and the capacity of the week";
    // The raw duration drops the capacity from the text.
    Reglages.DureeBrute = true;
    ASSERT_TRUE(Calculer());
    EXPECT_EQ(Cellule(Durand, 1), QStringLiteral(" 2h00"));
}

// The rooms of the relations base: the group Labo of three rooms, booked three times by TPLabo
// on Wednesdays, the rooms 101 and 102.
TEST(OccupationSallesEssai, UnGroupeDeSallesCompteSesSallesOccupees)
{
    test::TBaseEssaiRelations f;
    TModeleOccupation modele(*f.Base);
    modele.Genre = TypeGenreListe::GL_Salle;
    TReglagesOccupation reglages;
    reglages.Domaine = V::Semaines(1, 2);
    ASSERT_TRUE(modele.CalculerOccupation(TContexteOccupation{reglages, {}, {}, [] {}}));
    bool sur = false;
    // A group shows a number of rooms, not a rate: the cell gives the rooms taken in the week, the
    // period text adds the rooms of the group after the slash.
    EXPECT_EQ(modele.TexteOccupationSemaine(f.Labo, 1, sur), QStringLiteral(" 3"));
    EXPECT_EQ(modele.TexteOccupationPeriode(f.Labo), QStringLiteral(" 3/ 3"));
    EXPECT_EQ(modele.TotalOccupation(f.Labo), 3);
    // A single room, computed in the same table, still shows a rate.
    EXPECT_EQ(modele.TexteOccupationPeriode(f.Salle101).right(2), QStringLiteral(" %"));
    // The group's rooms are in no weekly total.
    int64_t disponibilite = 0, duree = 0;
    // The group is the only resource passed, so any availability found here would come from its
    // rooms.
    modele.CalculerTotalHebdomadaireDeLaSemainePourLesRessource(1, {f.Labo}, disponibilite, duree);
    EXPECT_EQ(disponibilite, 0);
}

// Room 101 has one place left in week 1 for its Monday course of two: it alone is over capacity.
TEST(OccupationSallesEssai, SeulesLesSallesSurOccupeesRestentExtraites)
{
    test::TBaseEssaiRelations f;
    TypeDisponibiliteRessource d;
    f.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
    d.Genre = TypeGenreDisponibilite::GRDisponibilite;
    d.NumeroRessource = f.Salle101;
    d.PlaceDebut = 1;
    d.PlaceFin = 119;
    d.DomaineDisponibilite = V::Semaines(1, 1);
    f.Base->XiDisponibiliteRessource()->CreerCS(d);
    ParametresOccupation(*f.Base).FOccupationTotale = false;
    // The extraction flag is carried by the relation of the room with itself, so that record is
    // what the test reads and writes.
    const auto ligne = [&](uint32_t ASalle) {
        return f.Base->RequetesRessources()->NumeroRelationRessources(ASalle, ASalle);
    };
    // Reads the record from the base at each call, so it sees what the extraction wrote.
    const auto extraite = [&](uint32_t ASalle) { return f.Base->XiRelationRessources()->Get(ligne(ASalle)).EstExtrait; };
    {
        // Room 102 is taken out of the list beforehand, to check that the computation covers the
        // rooms not extracted as well.
        TypeRelationRessources r = f.Base->XiRelationRessources()->Get(ligne(f.Salle102));
        r.EstExtrait = false;
        f.Base->XiRelationRessources()->ModifierCS(ligne(f.Salle102), r);
    }
    test::TExtractionEssai<test::TParametresUtilisateurEssai> e{*f.Base};
    e.Ecrans.Liste = TypeGenreListe::GL_Salle;
    TExtractionRessources extraction(e.Contexte);
    TModeleOccupation modele(*f.Base);
    modele.Genre = TypeGenreListe::GL_Salle;
    TReglagesOccupation reglages;
    reglages.Domaine = V::Semaines(1, 2);
    // Computes the table first, then keeps in the extraction only the rooms found over capacity.
    // The model keeps its table, which is why the total of room 102 can be read afterwards.
    ASSERT_TRUE(CalculerRessourcesSurOccupees(modele, TContexteOccupation{reglages, {}, {}, [] {}}, extraction));
    EXPECT_TRUE(modele.TotalOccupation(f.Salle102).has_value()) << "the room taken out was computed too";
    EXPECT_TRUE(extraite(f.Salle101));
    for (uint32_t s : {f.Salle102, f.Labo, f.Labo1})
        EXPECT_FALSE(extraite(s)) << s;
}

// The list sorts read the display's totals only while the display holds its table.
TEST_F(OccupationEssai, LesTrisLisentLesTotauxDeLAffichageOuvert)
{
    CoursDe(Durand, 0, 2, V::Semaines(1, 52));
    EXPECT_FALSE(TotalOccupationAffichee(nullptr)) << "no model";
    EXPECT_FALSE(TotalOccupationAffichee(&Modele())) << "no table yet";
    TModeleOccupation& modele = Modele();
    modele.Genre = TypeGenreListe::GL_Professeur;
    ASSERT_TRUE(modele.CalculerOccupation(Contexte()));
    // The result is itself a function, empty while there is no table to read. A sort therefore
    // tests the function first, then the optional total it returns for each resource.
    const auto total = TotalOccupationAffichee(&modele);
    ASSERT_TRUE(total);
    EXPECT_EQ(total(Durand), 2);
    EXPECT_FALSE(total(9999).has_value());
    // Closing frees the table, so a reader has to be asked for again after that instead of being
    // kept.
    modele.FermerAffichageOccupation();
    EXPECT_FALSE(TotalOccupationAffichee(&modele)) << "the display left";
}

// The models of two bases open in one process, each its own table: each answers its base's
// teachers, computing or closing one leaves the other's rows and totals as they were, and the
// sorts read the totals of the model handed to them.
TEST_F(OccupationEssai, DeuxBasesDeuxModeles)
{
    CoursDe(Durand, 0, 2, V::Semaines(1, 52));
    test::TBaseEssaiSeconde seconde(F());
    const uint32_t martin = seconde.Ressource(G::Professeur, QStringLiteral("Martin"));
    seconde.Relier(martin, martin);
    const uint32_t petit = seconde.Ressource(G::Professeur, QStringLiteral("Petit"));
    seconde.Relier(petit, petit);
    seconde.RelationCours(seconde.Cours(P::CoursSimple, E::Pose, 0, 2, V::Semaines(1, 52)), martin, V::Semaines(1, 52));
    TModeleOccupation autre(*seconde.Base);
    autre.Genre = TypeGenreListe::GL_Professeur;

    ASSERT_TRUE(Calculer());
    // The context names no base, so one context serves both models; each reads the base given to
    // its constructor.
    ASSERT_TRUE(autre.CalculerOccupation(Contexte()));
    EXPECT_EQ(Modele().RessourcesListe(), std::vector<uint32_t>{Durand});
    EXPECT_EQ(autre.RessourcesListe().size(), 2u) << "Martin and Petit";
    // Each function reads the model it was made from, hence two of them side by side with
    // different teachers.
    const auto totalCourante = TotalOccupationAffichee(&Modele());
    const auto totalSeconde = TotalOccupationAffichee(&autre);
    ASSERT_TRUE(totalCourante && totalSeconde);
    EXPECT_EQ(totalCourante(Durand), 2);
    EXPECT_EQ(totalSeconde(martin), 2);
    // Petit has a row, so his total is -1 and not an empty value.
    EXPECT_EQ(totalSeconde(petit), -1) << "no course in the period";

    autre.FermerAffichageOccupation();
    EXPECT_FALSE(TotalOccupationAffichee(&autre));
    ASSERT_TRUE(TotalOccupationAffichee(&Modele())) << "the current base's display keeps its table";
    EXPECT_EQ(Total(Durand), 2);
}

// Classes with their parts and options, in minutes instead of rates. The model is declared after F
// because its initialiser reads F.Base.
class OccupationClassesEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Modele.Genre = TypeGenreListe::GL_Classe;
        Reglages.EnTaux = false;
    }

    // Ranks are indexes into Lignes(), not resource numbers; this turns them into resources in the
    // order displayed.
    std::vector<uint32_t> Ordre(const std::vector<uint32_t>& ARangs) const
    {
        std::vector<uint32_t> r;
        for (uint32_t i : ARangs)
            r.push_back(Modele.Affichage()->Lignes()[i].NumeroRessource);
        return r;
    }
    // A class is its own mother, a part or an option has its class. The row is used without a null
    // test, so ARessource must be one of the displayed resources.
    uint32_t Mere(uint32_t ARessource) const
    {
        return Modele.Affichage()->GetArticleDeNumeroRessource(ARessource)->NumeroRessourceMere;
    }

    test::TBaseEssaiRelations F;
    TReglagesOccupation Reglages;
    TModeleOccupation Modele{*F.Base};
};

TEST_F(OccupationClassesEssai, ParNomLesGroupesSuiventLeurClassePuisLesOptions)
{
    ASSERT_TRUE(Modele.CalculerOccupation(TContexteOccupation{Reglages, {}, {}, [] {}}));
    // Two blocks, 6A then 6B: the class, its two groups, then its option.
    EXPECT_EQ(Ordre(Modele.Affichage()->GetIndexParRang()),
              (std::vector<uint32_t>{F.Classe6A, F.TD6AG1, F.TD6AG2, F.Latin6A, F.Classe6B, F.TD6BG1, F.TD6BG2,
                                     F.Allemand6B}));
}

TEST_F(OccupationClassesEssai, ParTotalLesPartiesRestentSousLeurClasse)
{
    ASSERT_TRUE(Modele.CalculerOccupation(TContexteOccupation{Reglages, {}, {}, [] {}}));
    // Only the order changes here: the rows already computed are ranked again without a new
    // computation.
    Modele.Affichage()->ChangerColonneTri(QStringLiteral("Total"));
    const std::vector<uint32_t> ordre = Ordre(Modele.Affichage()->GetIndexParRang());
    ASSERT_EQ(ordre.size(), 8u);
    // Each class comes first in its block, the blocks by the classes' totals, the parts of one
    // partition by their own totals, the options last.
    int32_t totalClasse = INT32_MIN, totalPartie = INT32_MIN;
    uint32_t classe = 0;
    QString partition;
    for (uint32_t r : ordre) {
        const TypeAffOccupation& l = *Modele.Affichage()->GetArticleDeNumeroRessource(r);
        // A row that is its own mother opens a new block. The class total must not fall from one
        // block to the next, and classe then serves to check the parts that follow.
        if (Mere(r) == r) {
            EXPECT_GE(l.Total, totalClasse);
            totalClasse = l.Total;
            classe = r;
            partition.clear();
        } else {
            EXPECT_EQ(Mere(r), classe) << "a part under its own class";
            EXPECT_GE(CompareTextFr(l.ValeurTriPartition, partition), 0);
            // Totals rise only inside one partition, so the comparison starts again when the
            // partition changes.
            if (l.ValeurTriPartition != partition)
                totalPartie = INT32_MIN;
            EXPECT_GE(l.Total, totalPartie);
            totalPartie = l.Total;
            partition = l.ValeurTriPartition;
        }
    }
    ASSERT_LT(*Modele.TotalOccupation(F.Classe6B), *Modele.TotalOccupation(F.Classe6A));
    EXPECT_EQ(ordre.front(), F.Classe6B) << "the class of the smaller total first";
    // Class 6A has the larger total and so the last block, which its option Latin6A ends.
    EXPECT_EQ(ordre.back(), F.Latin6A);
}

TEST_F(OccupationEssai, UnCalculInterrompuRendFauxEtLeSuivantRecalcule)
{
    // Five courses of 2 places follow each other without overlapping, at places 0 to 9: 10 / 120
    // is 8.3 %, the 8 expected from the complete computation below.
    for (uint32_t i = 0; i < 5; ++i)
        CoursDe(Durand, 2 * i, 2, V::Semaines(1, 52));
    IPtr<test::TProgressionEssai> progression = CreerPartage<test::TProgressionEssai>();
    progression->InterruptionApres = 2;
    TContexteOccupation c = Contexte();
    // The waiting callback has to run the work it is given, and hands it the progress object that
    // will ask for the interruption.
    c.Attente = [&](const TTravailProgression& ATravail) { ATravail(progression.get()); };
    EXPECT_FALSE(Modele().CalculerOccupation(c));
    EXPECT_TRUE(Modele().DernierCalculInterrompu());
    EXPECT_EQ(Modele().TotalHebdoDisponibilite(4), 0) << "no weekly total after an interruption";

    EXPECT_TRUE(Calculer());
    // The flag describes the last computation only, so a complete one clears it.
    EXPECT_FALSE(Modele().DernierCalculInterrompu());
    EXPECT_EQ(Total(Durand), 8);
}

// The waiting box lets messages through while it computes: a refresh or a sort they carry must
// neither start a second computation nor free the table being filled.
TEST_F(OccupationEssai, UnRafraichissementPendantLeCalculEstRefuseEtLaFermetureAttend)
{
    for (uint32_t i = 0; i < 3; ++i)
        CoursDe(Durand, 2 * i, 2, V::Semaines(1, 52));
    int refus = 0;
    TContexteOccupation c = Contexte();
    // Called while the table is being filled. The inner computation gets a fresh Contexte() whose
    // callback is empty, so it could not call this one again even if it were accepted.
    c.LaisserPasserMessages = [&] {
        if (!Modele().CalculerOccupation(Contexte()))
            ++refus;
        TypeAffOccupation ligne;
        // The result is ignored: the point is that reading a row in the middle of a computation
        // does no harm.
        Modele().TrouverOccupationRessource(Durand, ligne);
        // The closing is only noted while the computation runs: the table is still there on the
        // next line and is freed once the work ends.
        Modele().FermerAffichageOccupation();
        EXPECT_NE(Modele().Affichage(), nullptr);
    };
    EXPECT_FALSE(Modele().CalculerOccupation(c)) << "the table asked to be freed is gone";
    // Shows that the callback did run and was refused; without it the checks made inside could be
    // skipped unnoticed.
    EXPECT_GT(refus, 0);
    EXPECT_EQ(Modele().Affichage(), nullptr);
    EXPECT_FALSE(Modele().CalculEnCours());
    EXPECT_FALSE(Modele().TotalOccupation(Durand).has_value());

    EXPECT_TRUE(Calculer()) << "the next computation runs";
    // Three courses of 2 places are 6 of 120, exactly 5 %. The closing asked for earlier does not
    // reach this new table.
    EXPECT_EQ(Total(Durand), 5);
}


// The group Ateliers of three rooms: one course books two of its rooms in weeks 1 to 5 and one
// in weeks 6 to 10, a second course one room in weeks 1 to 10, at another time.
TEST(OccupationSallesEssai, UnGroupeDeSallesReserveSurDeuxPeriodesGardeChacunDeSesCours)
{
    test::TBaseEssaiVide f;
    const uint32_t groupe = f.Salle(QStringLiteral("Ateliers"), 3);
    f.Relier(groupe, groupe);
    const uint32_t deuxPeriodes = f.Cours(P::CoursSimple, E::Pose, 0, 2, V::Semaines(1, 10));
    // One relation books one room, so the same relation made twice means two rooms in weeks 1 to
    // 5.
    f.RelationCours(deuxPeriodes, groupe, V::Semaines(1, 5));
    f.RelationCours(deuxPeriodes, groupe, V::Semaines(1, 5));
    f.RelationCours(deuxPeriodes, groupe, V::Semaines(6, 10));
    // Place 20 is the first of Tuesday, so this course never meets the other one.
    const uint32_t autre = f.Cours(P::CoursSimple, E::Pose, 20, 2, V::Semaines(1, 10));
    f.RelationCours(autre, groupe, V::Semaines(1, 10));
    TModeleOccupation modele(*f.Base);
    modele.Genre = TypeGenreListe::GL_Salle;
    TReglagesOccupation reglages;
    // The weeks are not consecutive: columns 1, 2 and 3 are weeks 3, 8 and 12.
    reglages.Domaine = V::SemainesDe({3, 8, 12});
    ASSERT_TRUE(modele.CalculerOccupation(TContexteOccupation{reglages, {}, {}, [] {}}));
    bool sur = false;
    // The cell gives the most rooms taken at one time, not the sum of the bookings: 2 on Monday
    // and 1 on Tuesday give 2, not 3.
    EXPECT_EQ(modele.TexteOccupationSemaine(groupe, 1, sur), QStringLiteral(" 2")) << "week 3";
    EXPECT_EQ(modele.TexteOccupationSemaine(groupe, 2, sur), QStringLiteral(" 1")) << "week 8";
    EXPECT_EQ(modele.TexteOccupationSemaine(groupe, 3, sur), QString()) << "week 12";
    // The period keeps its busiest week: 2 in week 3, 1 in week 8, none in week 12.
    EXPECT_EQ(modele.TexteOccupationPeriode(groupe), QStringLiteral(" 2/ 3"));
    // Each course booking the group is behind its cells, in the weeks of all its bookings.
    for (uint32_t semaine : {3u, 8u}) {
        SCOPED_TRACE(semaine);
        const TModeleOccupation::TDetailCours detail = modele.DetailCours(groupe, V::Semaines(semaine, semaine));
        // The course with two bookings in week 3 appears once, and it is still found in week 8
        // through its third booking.
        EXPECT_EQ(detail.Cours, (std::vector<uint32_t>{deuxPeriodes, autre}));
    }
    EXPECT_TRUE(modele.DetailCours(groupe, V::Semaines(12, 12)).Cours.empty());
}

} // namespace
} // namespace orv
