/*
 * Runs the composition state of a room group against a small test base and checks the row table,
 * the counts, the classes of candidate rooms and the calls made to the services. A test first
 * creates rooms and courses, then makes a group the current resource, prepares the composition,
 * and only after that moves rooms or writes them. Row numbers in the expectations depend on the
 * needs: free rows come first, then the group's rooms, then the rooms added, so a change in the
 * number of free rows shifts the rooms below. Course marks are read back from the base itself,
 * while the effects of the services are read from their journals.
 */
#include "rules/extraction/CompositionGroupeSalles.h"

#include "business/occupation/Occupation.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "rules/traitement/ParametresTraitement.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreRessource;
using P = TypeParenteCours;
using E = TypeEtatCours;

// Supplies the weeks from which the processing parameters are built. Affichage can be written so
// that a test can narrow the processing weeks after the fixture is built; by default it is the
// full domain, with nothing locked.
struct TSourcesTraitementEssai : ISourcesDomaineTraitement
{
    TypeDomaine DomaineAffichage() const override { return Affichage; }
    TypeDomaine DomaineVerrouillage() const override { return DomaineVide; }
    QString IdentifiantAffichageNiveau2() const override { return {}; }
    TypeDomaine Affichage = DomainePlein;
};

// A room group "Amphis" of two rooms on site 1, capacity 40, among other rooms and courses.
class CompositionGroupeSallesTest : public testing::Test
{
protected:
    CompositionGroupeSallesTest()
    {
        // The 3 is the most rooms the group may hold. With two rooms linked below, exactly one
        // more can be added, which LeGroupePleinRefuseUneSalleDePlus relies on.
        Groupe = Salle("Amphis", 3, 1, 40);
        Amphi1 = Salle("Amphi 1", 1, 1, 40);
        Amphi2 = Salle("Amphi 2", 1, 1, 40);
        F.Relier(Groupe, Amphi1);
        F.Relier(Groupe, Amphi2);
    }

    // Creates a resource, then reads it back to set its site and capacity, and returns its article
    // number. An ANombre above 1 makes it a group for the composition, as "Autre groupe" shows; 1
    // makes it a plain room. An AEffectif of 0 means that no capacity is entered.
    uint32_t Salle(const char* ANom, uint32_t ANombre, uint32_t ASite, uint32_t AEffectif)
    {
        const uint32_t n = F.Salle(QString::fromUtf8(ANom), ANombre);
        TypeRessource r = F.Base->XiRessource()->Get(n);
        r.NumeroSite = ASite;
        r.EffectifSaisi = AEffectif;
        F.Base->XiRessource()->ModifierArticle(n, r);
        // The relation of the resource with itself is the row that carries its extraction mark;
        // the "Répartir" test looks this row up by the pair (Amphi1, Amphi1).
        F.Relier(n, n);
        return n;
    }
    // Creates a course and ties it to the room on the same weeks, so that its occupation counts
    // for that room. The defaults give a placed course on the full domain; two such courses at the
    // same place therefore overlap and add up in the needs.
    uint32_t CoursDans(uint32_t ASalle, uint32_t APlace, const TypeDomaine& ASemaines = DomainePlein,
                       E AEtat = E::Pose)
    {
        const uint32_t c = F.Cours(P::CoursSimple, AEtat, APlace, 2, ASemaines);
        F.RelationCours(c, ASalle, ASemaines);
        return c;
    }
    // Changes a local copy of the course, so the mark reaches the base only through
    // ModifierArticle.
    void Marquer(uint32_t ACours, bool AValeur)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.EstExtrait = AValeur;
        F.Base->XiCours()->ModifierArticle(ACours, c);
    }
    // The numbers come in the order of NumerosArticles, and the tests compare whole vectors, so an
    // expected list must follow that order too.
    std::vector<uint32_t> Extraits() const
    {
        std::vector<uint32_t> r;
        for (uint32_t n : F.Base->XiCours()->NumerosArticles())
            if (F.Base->XiCours()->Get(n).EstExtrait)
                r.push_back(n);
        return r;
    }
    // The group has to be the current resource before preparing, because PreparerCompositionGroupe
    // takes it from there. Tests on another group do the same two steps by hand.
    void Entrer()
    {
        (void)F.Base->XiRessource()->_Courant()->Acceder(Groupe);
        Composition.PreparerCompositionGroupe();
    }

    // The declaration order matters: members are built from top to bottom, X needs the base,
    // Traitement needs Sources, and Composition needs both X and Traitement. Composition keeps a
    // reference to Traitement, so it must also be destroyed first, which the reverse order
    // ensures.
    test::TBaseEssaiVide F;
    test::TTraductionsEssai Traductions;
    test::TExtractionEssai<test::TParametresUtilisateurEssai> X{*F.Base};
    TSourcesTraitementEssai Sources;
    TParametresTraitement Traitement{Sources};
    TCompositionGroupeSalles Composition{X.Contexte, Traitement};
    uint32_t Groupe = 0, Amphi1 = 0, Amphi2 = 0;
};

TEST_F(CompositionGroupeSallesTest, EntrerExtraitLesCoursDuGroupeEtSortirRendLExtractionDeLUtilisateur)
{
    // Of these five courses only a and b meet the three conditions for extraction: tied to the
    // group itself, placed, and on processing weeks. Each of the others fails exactly one.
    const uint32_t a = CoursDans(Groupe, 10);
    const uint32_t b = CoursDans(Groupe, 30);
    const uint32_t nonPlace = CoursDans(Groupe, 0, DomainePlein, E::APoser);
    const uint32_t horsTraitement = CoursDans(Groupe, 50, TypeDomaine(TypeDomaine::BitsIntervalle(40, 52)));
    const uint32_t autre = CoursDans(Amphi1, 70);
    // Processing weeks 1 to 20 leave out horsTraitement, whose weeks are 40 to 52, while a and b
    // still overlap them.
    Sources.Affichage = TypeDomaine(TypeDomaine::BitsIntervalle(1, 20));
    for (uint32_t n : F.Base->XiCours()->NumerosArticles())
        Marquer(n, false);
    // The user's extraction is {a, autre} and the group's will be {a, b}. They differ both ways,
    // so restoring has to clear b as well as mark autre again.
    Marquer(autre, true);
    Marquer(a, true);
    const std::vector<uint32_t> avant = Extraits();

    Entrer();
    Composition.ExtraireCoursDuGroupe();
    EXPECT_EQ(Extraits(), (std::vector<uint32_t>{a, b}));
    EXPECT_FALSE(Composition.AucunCoursDuGroupe());
    EXPECT_TRUE(Composition.ExtractionSauvegardee());
    (void)nonPlace;
    (void)horsTraitement;

    // Entering again before leaving keeps what the user had.
    Composition.ExtraireCoursDuGroupe();
    // Had the second extraction saved the marks again, it would have stored {a, b} over the user's
    // {a, autre}, and this exit would bring back the wrong courses.
    Composition.TerminerCompositionGroupe();
    EXPECT_EQ(Extraits(), avant);
    EXPECT_FALSE(Composition.ExtractionSauvegardee());
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), Groupe);
    EXPECT_FALSE(GrilleAnnuelleCourante());
    // Put back once only: a later command finds nothing saved.
    Marquer(b, true);
    // b is not part of the user's extraction, so a second restore of the same saved marks would
    // clear it.
    Composition.RestaurerExtractionGeneration();
    EXPECT_TRUE(F.Base->XiCours()->Get(b).EstExtrait);
}

TEST_F(CompositionGroupeSallesTest, TroisCoursSimultanesEtUneSalleDonnentDeuxLignesLibres)
{
    const uint32_t seul = Salle("Seul", 3, 1, 40);
    const uint32_t labo = Salle("Labo A", 1, 1, 40);
    F.Relier(seul, labo);
    // The courses are tied to the group and not to labo: they are waiting for a room, and all
    // three fall on place 12 in the same weeks.
    for (int i = 0; i < 3; ++i)
        CoursDans(seul, 12);
    (void)F.Base->XiRessource()->_Courant()->Acceder(seul);
    Composition.PreparerCompositionGroupe();

    EXPECT_EQ(Composition.NombreSallesInitiales(), 1);
    EXPECT_EQ(Composition.MaxOccupationAnnee(), 3u);
    // The processing weeks are the full domain here, so both maxima see the same three courses.
    EXPECT_EQ(Composition.MaxOccupationTraitement(), 3u);
    // Three rooms are needed at once and the group has one: 3 - 1 = 2 free rows, which pushes labo
    // from row 1 down to row 3.
    EXPECT_EQ(Composition.NombreLignesLibres(), 2);
    EXPECT_EQ(Composition.SalleDeLigne(1), 0u);
    EXPECT_EQ(Composition.SalleDeLigne(2), 0u);
    EXPECT_EQ(Composition.SalleDeLigne(3), labo);
    EXPECT_TRUE(X.Ecrans.Messages.isEmpty());
}

// Before the composition is written, a room added to the slots counts place by place: free
// where the group needs rooms it takes a missing row, busy there with its own courses it does
// not.
TEST_F(CompositionGroupeSallesTest, UneSalleAjouteeNeCompteQueLaOuElleEstLibre)
{
    const uint32_t seul = Salle("Seul", 3, 1, 40);
    const uint32_t labo = Salle("Labo A", 1, 1, 40);
    F.Relier(seul, labo);
    for (int i = 0; i < 3; ++i)
        CoursDans(seul, 12);
    const uint32_t libre = Salle("Libre", 1, 1, 40);
    const uint32_t occupee = Salle("Occupee", 1, 1, 40);
    CoursDans(occupee, 12);
    const uint32_t ailleurs = Salle("Ailleurs", 1, 1, 40);
    CoursDans(ailleurs, 40);
    (void)F.Base->XiRessource()->_Courant()->Acceder(seul);
    Composition.PreparerCompositionGroupe();
    ASSERT_EQ(Composition.NombreLignesLibres(), 2);

    ASSERT_TRUE(Composition.AjouterSalle(libre));
    // libre has no course at place 12, so it covers one of the two missing rooms: 2 - 1 = 1 free
    // row. The rooms move up by one, labo to row 2, and libre follows it.
    EXPECT_EQ(Composition.NombreLignesLibres(), 1);
    EXPECT_EQ(Composition.SalleDeLigne(1), 0u);
    EXPECT_EQ(Composition.SalleDeLigne(2), labo);
    EXPECT_EQ(Composition.SalleDeLigne(3), libre);
    // Taken out again, it frees nothing any more.
    ASSERT_TRUE(Composition.RetirerSalle(3));
    // Removing the added room recomputes the needs from the group's own, so the count returns to
    // 2.
    EXPECT_EQ(Composition.NombreLignesLibres(), 2);

    // Busy at the group's place every week: still two rooms missing.
    ASSERT_TRUE(Composition.AjouterSalle(occupee));
    EXPECT_EQ(Composition.NombreSallesAjoutees(), 1);
    // The room is in the table, but its own course uses it up at place 12, the place that sets the
    // maximum. The number of rooms and the number of missing rows are thus not simply tied.
    EXPECT_EQ(Composition.NombreLignesLibres(), 2);
    // Busy elsewhere only: free where the group needs it.
    ASSERT_TRUE(Composition.AjouterSalle(ailleurs));
    // The course at place 40 does not touch place 12, so this room takes a missing row: 2 becomes
    // 1.
    EXPECT_EQ(Composition.NombreLignesLibres(), 1);
    Composition.TerminerCompositionGroupe();
}

TEST_F(CompositionGroupeSallesTest, UnGroupeQuiDepasseLesLignesEstSignaleEtRienNeChange)
{
    // 101 courses at once with one room: 100 free rows and the room make 101 rows.
    const uint32_t grand = Salle("Grand", 200, 1, 40);
    // The group may hold 200 rooms, so what stops the computation is the length of the list and
    // not the group's own maximum. With 100 courses it would still fit: 99 free rows and one room.
    const uint32_t unique = Salle("Unique", 1, 1, 40);
    F.Relier(grand, unique);
    for (int i = 0; i < 101; ++i)
        CoursDans(grand, 5);
    (void)F.Base->XiRessource()->_Courant()->Acceder(grand);
    Composition.PreparerCompositionGroupe();

    ASSERT_EQ(X.Ecrans.Messages.size(), 1);
    EXPECT_TRUE(X.Ecrans.Messages[0].contains(QStringLiteral("100")));
    // The refused computation leaves the state set up on entry: no free row, and the group's room
    // still on row 1.
    EXPECT_EQ(Composition.NombreLignesLibres(), 0);
    EXPECT_EQ(Composition.SalleDeLigne(1), unique);
    // The needs have not changed, so asking again is refused again, and the rows stay as they
    // were.
    EXPECT_FALSE(Composition.CalculerBesoinsGroupe());
    EXPECT_EQ(Composition.SalleDeLigne(1), unique);
}

TEST_F(CompositionGroupeSallesTest, ClassementDesSallesCandidates)
{
    // Gives the group a need at place 10. This is the place where occupee is busy, which is what
    // separates class 2 from class 1 below.
    CoursDans(Groupe, 10);
    const uint32_t sansCapacite = Salle("Sans capacite", 1, 1, 0);
    const uint32_t petite = Salle("Petite", 1, 1, 12);
    const uint32_t ailleurs = Salle("Ailleurs", 1, 2, 40);
    const uint32_t autreGroupe = Salle("Autre groupe", 2, 1, 40);
    const uint32_t occupee = Salle("Occupee", 1, 1, 40);
    const uint32_t libre = Salle("Libre", 1, 1, 60);
    CoursDans(occupee, 10);
    Entrer();
    ASSERT_EQ(Composition.MaxOccupationTraitement(), 1u);

    struct TCas
    {
        uint32_t Salle;
        int32_t Attendu;
    };
    const TCas cas[] = {
        {sansCapacite, 1}, // capacity 0 never refused
        {petite, 0},       // below the group's capacity
        {ailleurs, 0},     // another site
        {autreGroupe, 0},  // itself a group
        {Amphi1, 0},       // already in the group's rows
        {occupee, 2},      // busy where the group needs its rooms
        {libre, 1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(F.Base->XiRessource()->Get(c.Salle).Nom.toStdString());
        EXPECT_EQ(Composition.ClasserSalleCandidate(c.Salle, 40, 1), c.Attendu);
    }
    // The capacity of a room that has one only matters against the group's.
    EXPECT_EQ(Composition.ClasserSalleCandidate(sansCapacite, 500, 1), 1);
    // The site compared is the one passed in, so the room refused above for site 1 is totally free
    // for site 2.
    EXPECT_EQ(Composition.ClasserSalleCandidate(ailleurs, 40, 2), 1);

    std::set<uint32_t> totalement, partiellement;
    // With false, rooms are listed whether extracted or not. The rooms of class 0 must appear in
    // neither set.
    Composition.ListerSallesCandidates(false, totalement, partiellement);
    // The sets hold ranks in the index, not article numbers. A rank depends on the other resources
    // in the index, so it is looked up here, once all the rooms exist.
    auto rang = [&](uint32_t n) { return F.Base->XiRessource()->FIndexParGenreNomEtCode->RangDuNumero(n); };
    EXPECT_EQ(totalement, (std::set<uint32_t>{rang(sansCapacite), rang(libre)}));
    EXPECT_EQ(partiellement, (std::set<uint32_t>{rang(occupee)}));
}

TEST_F(CompositionGroupeSallesTest, UneSalleIndisponibleLaOuLeGroupeNeLEstPasNEstPasCandidate)
{
    const uint32_t indispo = Salle("Indispo", 1, 1, 40);
    TypeDisponibiliteRessource d;
    F.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
    d.Genre = TypeGenreDisponibilite::GRDisponibilite;
    d.NumeroRessource = indispo;
    // The room is unavailable at places 3 to 4 on the full domain, where the group has no such
    // limit. Unlike a course at a needed place, which gives class 2, this excludes the room
    // altogether.
    d.PlaceDebut = 3;
    d.PlaceFin = 4;
    d.DomaineDisponibilite = DomainePlein;
    (void)F.Base->XiDisponibiliteRessource()->CreerCS(d);
    Entrer();
    EXPECT_EQ(Composition.ClasserSalleCandidate(indispo, 40, 1), 0);
}

TEST_F(CompositionGroupeSallesTest, RepartirExtraitLaSalleRetireeEtOteSesDisponibilitesALaSalleAjoutee)
{
    // These services log the calls they receive in a journal, and the test reads the outcome
    // there. They must be attached to the base before AppliquerCompositionGroupe runs.
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(F.Base);
    const uint32_t nouvelle = Salle("Nouvelle", 1, 1, 40);
    Entrer();
    // No course means no need and no free row, so the group's rooms start at row 1.
    ASSERT_EQ(Composition.SalleDeLigne(1), Amphi1);

    ASSERT_TRUE(Composition.RetirerSalle(1));
    EXPECT_EQ(Composition.SallesRetirees(), (std::vector<uint32_t>{Amphi1}));
    EXPECT_EQ(Composition.NombreSallesInitiales(), 1);
    ASSERT_TRUE(Composition.AjouterSalle(nouvelle));
    EXPECT_EQ(Composition.NombreSallesAjoutees(), 1);
    // Taking out row 1 leaves no gap: Amphi2 moves up, and the added room comes after the group's
    // remaining one.
    EXPECT_EQ(Composition.SalleDeLigne(1), Amphi2);
    EXPECT_EQ(Composition.SalleDeLigne(2), nouvelle);

    // The room taken out starts unmarked, so that its mark shows the change.
    const uint32_t ligne = F.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(Amphi1, Amphi1);
    TypeRelationRessources rel = F.Base->XiRelationRessources()->Get(ligne);
    rel.EstExtrait = false;
    F.Base->XiRelationRessources()->ModifierArticle(ligne, rel);

    EXPECT_TRUE(Composition.AppliquerCompositionGroupe());
    EXPECT_TRUE(F.Base->XiRelationRessources()->Get(ligne).EstExtrait);
    // The two journals are joined because the test checks that the calls are made, not which of
    // the two services gets them, nor in what order.
    const QString journal = services.Salle->Journal.join(QLatin1Char('|')) + QLatin1Char('|') +
                            services.Ressource->Journal.join(QLatin1Char('|'));
    EXPECT_TRUE(journal.contains(QStringLiteral("SuppressionDisponibiliteTableau([%1])").arg(nouvelle)))
        << journal.toStdString();
    // Group number 0 takes the room out of its group, whereas the added room gets the number of
    // Groupe. The searched text stops before the closing parenthesis, so later arguments are not
    // checked.
    EXPECT_TRUE(journal.contains(QStringLiteral("ModifierGroupeDeSalleDuTableau([%1],0").arg(Amphi1)))
        << journal.toStdString();
    EXPECT_TRUE(journal.contains(QStringLiteral("ModifierGroupeDeSalleDuTableau([%1],%2").arg(nouvelle).arg(Groupe)))
        << journal.toStdString();
    Composition.TerminerCompositionGroupe();
}

TEST_F(CompositionGroupeSallesTest, ChaqueSalleRetireeNeSeRetireQuUneFois)
{
    // The group and each of its two rooms busy at place 10: three rooms needed there.
    CoursDans(Groupe, 10);
    CoursDans(Amphi1, 10);
    CoursDans(Amphi2, 10);
    Entrer();
    // Three courses at place 10 and two rooms: 3 - 2 = 1 free row, so Amphi1 is on row 2 and
    // Amphi2 on row 3.
    ASSERT_EQ(Composition.NombreLignesLibres(), 1);
    ASSERT_EQ(Composition.SalleDeLigne(2), Amphi1);

    ASSERT_TRUE(Composition.RetirerSalle(2));
    // Amphi1 leaves with its own course, so both sides drop by one: 2 - 1 = 1 free row.
    EXPECT_EQ(Composition.NombreLignesLibres(), 1);
    EXPECT_EQ(Composition.SalleDeLigne(2), Amphi2);
    ASSERT_TRUE(Composition.RetirerSalle(2));
    // Only the group's own course is left to place: one free row.
    EXPECT_EQ(Composition.NombreLignesLibres(), 1);
    EXPECT_EQ(Composition.SallesRetirees(), (std::vector<uint32_t>{Amphi1, Amphi2}));
}

TEST_F(CompositionGroupeSallesTest, LeGroupePleinRefuseUneSalleDePlus)
{
    const uint32_t s1 = Salle("S1", 1, 1, 40);
    const uint32_t s2 = Salle("S2", 1, 1, 40);
    Entrer();
    // The two rooms of the group and s1 reach its maximum of 3, so s2 is refused and the counts
    // stay as they are. Row 50 holds no room, so there is nothing to take out.
    EXPECT_TRUE(Composition.AjouterSalle(s1));
    EXPECT_FALSE(Composition.AjouterSalle(s2));
    EXPECT_EQ(Composition.NombreSallesAjoutees(), 1);
    EXPECT_FALSE(Composition.RetirerSalle(50));
}

TEST_F(CompositionGroupeSallesTest, UneSalleRetireePuisRemiseRedevientUneSalleDuGroupe)
{
    CoursDans(Amphi1, 10);
    Entrer();
    ASSERT_EQ(Composition.SalleDeLigne(1), Amphi1);
    const int32_t libresAvant = Composition.NombreLignesLibres();

    ASSERT_TRUE(Composition.RetirerSalle(1));
    ASSERT_TRUE(Composition.AjouterSalle(Amphi1));
    // The room counts again among the two initial ones and not as an added one, and it leaves the
    // list of rooms taken out; otherwise the next writing would remove it from the group.
    EXPECT_EQ(Composition.NombreSallesInitiales(), 2);
    EXPECT_EQ(Composition.NombreSallesAjoutees(), 0);
    EXPECT_TRUE(Composition.SallesRetirees().empty());
    // Its course counts in the needs again, as before it was taken out.
    EXPECT_EQ(Composition.NombreLignesLibres(), libresAvant);
}

TEST_F(CompositionGroupeSallesTest, UneSalleEcriteDansLeGroupeEnDevientUneSalle)
{
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(F.Base);
    const uint32_t nouvelle = Salle("Nouvelle", 1, 1, 40);
    Entrer();
    ASSERT_TRUE(Composition.AjouterSalle(nouvelle));
    ASSERT_EQ(Composition.NombreSallesAjoutees(), 1);
    // What the room service does when the room joins the group.
    F.Relier(Groupe, nouvelle);

    ASSERT_TRUE(Composition.AppliquerCompositionGroupe());
    // The base now links nouvelle to the group, so the recount moves it from the added rooms to
    // the group's own: 2 + 1 = 3 and 1 - 1 = 0.
    EXPECT_EQ(Composition.NombreSallesInitiales(), 3);
    EXPECT_EQ(Composition.NombreSallesAjoutees(), 0);
    // Taken out now, it must leave the group in the base at the next writing.
    ASSERT_TRUE(Composition.RetirerSalle(3));
    // Row 3 is nouvelle, as there are no free rows. Since it now counts as a group room, the
    // initial count goes from 3 to 2 and the room enters the list that the next writing takes out
    // of the group.
    EXPECT_EQ(Composition.SallesRetirees(), (std::vector<uint32_t>{nouvelle}));
    EXPECT_EQ(Composition.NombreSallesInitiales(), 2);
    EXPECT_EQ(Composition.NombreSallesAjoutees(), 0);
    Composition.TerminerCompositionGroupe();
}

} // namespace
} // namespace orv
