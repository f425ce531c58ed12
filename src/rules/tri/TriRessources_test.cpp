/*
 * Checks the resource sorts against a small base of related teachers, classes, groups and rooms. A
 * test changes a few resources, runs a sort through the shared context, then reads the rows back
 * in display order, so both the stored values and the index are exercised. Other tests call single
 * key functions directly, after placing the context on a resource. The last one goes through the
 * layer that picks the column and decides whether a sort is due.
 */
#include "rules/tri/TriRessources.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "business/testing/DialoguesEssai.h"
#include "rules/tri/ClesTriRessources.h"
#include "rules/tri/EtatTrisRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using G = TypeGenreRessource;
using Numeros = std::vector<uint32_t>;

class TriRessources : public ::testing::Test
{
protected:
    TBaseXiOV& B() { return *F.Base; }

    // The second resources of the rows of a kind in the display index's order, a resource
    // repeated on consecutive rows written once.
    Numeros Ordre(G AGenre)
    {
        // Only neighbouring repeats are merged: a resource that comes back further down is listed
        // again, so a block split by a wrong sort shows up in the comparison.
        Numeros r;
        TXiRelationRessources* t = B().XiRelationRessources();
        for (uint32_t n : t->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2->NumerosArticles()) {
            const TypeRelationRessources l = t->Get(n);
            if (l.GenreRessource1 == AGenre && (r.empty() || r.back() != l.NumeroRessource2))
                r.push_back(l.NumeroRessource2);
        }
        return r;
    }
    void Modifier(uint32_t ARessource, const std::function<void(TypeRessource&)>& AModification)
    {
        // ModifierCS takes a complete record, so the stored one is read first and the fields the
        // test leaves alone keep their values.
        TypeRessource r = B().XiRessource()->Get(ARessource);
        AModification(r);
        B().XiRessource()->ModifierCS(ARessource, r);
    }

    // C is built from the base and from P, and members are initialised in the order of
    // declaration, so it has to stay after both.
    test::TBaseEssaiRelations F;
    test::TParametresUtilisateurEssai P;
    TContexteCleTri C{B(), P};
};

// The sorts index these tables directly by column number, so their sizes have to follow the column
// types. An entry forgotten at the end of a std::array still compiles and is left empty, which the
// loop detects for the teachers.
TEST_F(TriRessources, ChaqueColonneASaCle)
{
    for (TCleTri c : ClesTriProfs())
        EXPECT_NE(c, nullptr);
    EXPECT_EQ(ClesTriProfs().size(), 74u);
    EXPECT_EQ(ClesTriClasses().size(), 25u);
    EXPECT_EQ(ClesTriGroupes().size(), 11u);
    EXPECT_EQ(ClesTriSalles().size(), 19u);
}

// The keys read from the open base and from the lookups the caller hands in: the display
// "OCCUPATION", days of presence, computed head-counts, owners and their groups.
TEST_F(TriRessources, ClesSelonAffichageEtProprietaire)
{
    // Two group copies; the owner's copy belongs to the second one.
    uint32_t groupes[2] = {};
    // The original numbers are 10 and 11, so they cannot be mistaken for the numbers that CreerCS
    // returns. The owner joins the second group, and the profile case below expects 2 for his room
    // and 0 for a room without an owner.
    for (uint32_t i = 0; i < 2; ++i) {
        TypeCopieGroupeUtilisateur g;
        B().XiCopieGroupeUtilisateur()->InitialiserArticle(g);
        g.NoOriginal = 10 + i;
        g.Nom = QStringLiteral("Groupe %1").arg(i);
        groupes[i] = B().XiCopieGroupeUtilisateur()->CreerCS(g);
    }
    TypeCopieUtilisateur u;
    B().XiCopieUtilisateur()->InitialiserArticle(u);
    u.NoOriginal = 9;
    u.Nom = QStringLiteral("Propriétaire");
    u.NoCopieGroupe = groupes[1];
    const uint32_t proprietaire = B().XiCopieUtilisateur()->CreerCS(u);
    // Looked up rather than written as a constant, so the expected access keys hold whatever rank
    // the new copy receives.
    const int32_t rangProprietaire = int32_t(B().XiCopieUtilisateur()->IndexCreation()->RangDuNumero(proprietaire));
    // Both rooms have the same owner and only this one is protected, so the protection is what
    // separates their access keys apart from the name rank.
    Modifier(F.Salle101, [&](TypeRessource& r) {
        r.Proprietaire = proprietaire;
        r.Protection = TypeProtectionAcces::AccesProtege;
        r.TauxOccupation2 = 5;
    });
    Modifier(F.Salle102, [&](TypeRessource& r) { r.Proprietaire = proprietaire; });
    Modifier(F.Labo, [](TypeRessource& r) { r.TauxOccupation2 = 5; });
    Modifier(F.Durand, [](TypeRessource& r) { r.TauxOccupation2 = 17; });
    // An empty result means that the display has no row for the resource, which differs from a
    // total of 0: those cases expect CleTriMax, at the end of the list.
    const TTotalOccupation occupation = [this](uint32_t n) -> std::optional<int32_t> {
        if (n == F.Durand || n == F.Salle101 || n == F.Labo)
            return 300;
        return std::nullopt;
    };
    // Only Classe6A has a head-count. The group Langues gets 0 from this lookup, and its case
    // expects CleTriMax rather than 0.
    C.EffectifCalcule = [this](uint32_t n, const TypeDomaine&) { return n == F.Classe6A ? 25u : 0u; };
    const int32_t n = C.NombreRessources;
    // This moves the shared context. The calls are made while the table of cases is being filled,
    // and the loop places the context again before reading a key.
    auto rangNom = [this](uint32_t r) {
        C.Positionner(r);
        return C.RangNom();
    };

    using CP = TypeColonneProf;
    using CC = TypeColonneClasse;
    using CG = TypeColonneGroupe;
    using CS = TypeColonneSalle;
    // One key function, the resource it is read for and the key expected. affichageOccupation
    // tells whether the occupation lookup is handed to the context, so one column can be tried
    // both ways: Durand gives 17 from his own field without it and 300 from the row with it.
    struct Cas
    {
        const char* quoi;
        TCleTri cle;
        uint32_t ressource;
        bool affichageOccupation;
        int32_t attendu;
    };
    const Cas cas[] = {
        {"period occupation elsewhere", ClesTriProfs()[size_t(CP::ColProfOccPeriode)], F.Durand, false, 17},
        {"row total", ClesTriProfs()[size_t(CP::ColProfOccPeriode)], F.Durand, true, 300},
        {"no row", ClesTriProfs()[size_t(CP::ColProfOccPeriode)], F.Martin, true, CleTriMax},
        {"class without row", ClesTriClasses()[size_t(CC::ColClasseOccPeriode)], F.Classe6A, true, CleTriMax},
        {"room row total", ClesTriSalles()[size_t(CS::ColSalleOccPeriode)], F.Salle101, true, 300},
        {"room group after the rooms", ClesTriSalles()[size_t(CS::ColSalleOccPeriode)], F.Labo, true, 300 + n},
        {"room without row", ClesTriSalles()[size_t(CS::ColSalleOccAnnuelle)], F.Salle102, true, CleTriMax},
        {"room group elsewhere", ClesTriSalles()[size_t(CS::ColSalleOccPeriode)], F.Labo, false,
         205 * 16384 + rangNom(F.Labo)},
        {"computed head-count", ClesTriClasses()[size_t(CC::ColClasseEffCalcule)], F.Classe6A, false, 25},
        {"group without computed head-count", ClesTriGroupes()[size_t(CG::ColGroupeEffCalcule)], F.Langues, false,
         CleTriMax},
        {"owner, protected", ClesTriSalles()[size_t(CS::ColSalleAcces)], F.Salle101, false,
         rangProprietaire * 10 + 2 + rangNom(F.Salle101)},
        {"owner, free", ClesTriSalles()[size_t(CS::ColSalleAcces)], F.Salle102, false,
         rangProprietaire * 10 + rangNom(F.Salle102)},
        {"no owner", ClesTriProfs()[size_t(CP::ColProfProprietaire)], F.Durand, false, 0},
        {"profile", ClesTriSalles()[size_t(CS::ColSalleProfil)], F.Salle101, false, 2},
        {"no profile", ClesTriSalles()[size_t(CS::ColSalleProfil)], F.Labo, false, 0},
    };
    // The connected user has no copy: the protected room is out of his reach.
    for (const Cas& c : cas) {
        // C lives through the whole loop, so the lookup is set on each pass; the empty one removes
        // what an earlier case left.
        C.TotalOccupation = c.affichageOccupation ? occupation : TTotalOccupation{};
        C.Positionner(c.ressource);
        EXPECT_EQ(c.cle(C), c.attendu) << c.quoi;
    }
    // Set after the loop, whose protected case needs the context without this lookup. Once the
    // lookup answers false, the same room's key goes from rank * 10 + 2 to rank * 10 + 1, plus the
    // name rank in both cases.
    C.ProtegeePourUtilisateurConnecte = [](uint32_t) { return false; };
    C.Positionner(F.Salle101);
    EXPECT_EQ(ClesTriSalles()[size_t(CS::ColSalleAcces)](C), rangProprietaire * 10 + 1 + C.RangNom());
}

// Days of presence over the user's display weeks: the days of the teacher's courses in the first week.
TEST_F(TriRessources, JoursDePresence)
{
    P.Semaines = test::TBaseEssaiVide::Semaines(1, 1);
    // A teacher just created has no course. The key must be a real 0: an empty optional would not
    // compare equal to it.
    const uint32_t nouveau = F.Ressource(G::Professeur, QStringLiteral("Nouveau"));
    C.Positionner(nouveau);
    EXPECT_EQ(ClesTriProfs()[size_t(TypeColonneProf::ColProfNbJoursPresent)](C), 0);
    C.Positionner(F.Durand);
    EXPECT_EQ(ClesTriProfs()[size_t(TypeColonneProf::ColProfNbJoursPresent)](C), 3) << "Monday, Friday and Saturday";
}

TEST_F(TriRessources, Enseignants)
{
    // The months run against the names: Petit 9, Durand 10, Martin 11. A sort that fell back on
    // the names would give Durand, Martin, Petit and fail that case.
    Modifier(F.Martin, [](TypeRessource& r) {
        r.Code.clear();
        r.NombreMoisDeTravail = 11;
    });
    Modifier(F.Durand, [](TypeRessource& r) { r.NombreMoisDeTravail = 10; });
    Modifier(F.Petit, [](TypeRessource& r) { r.NombreMoisDeTravail = 9; });
    struct Cas
    {
        const char* nom;
        TypeColonneProf colonne;
        Numeros attendu;
    };
    const Cas cas[] = {
        {"nom", TypeColonneProf::ColProfNom, {F.Durand, F.Martin, F.Petit}},
        {"sans code en dernier", TypeColonneProf::ColProfCode, {F.Durand, F.Petit, F.Martin}},
        {"valeur du champ", TypeColonneProf::ColProfNbMois, {F.Petit, F.Durand, F.Martin}},
        // Equal keys (no weekly maximum): name order.
        {"clés égales", TypeColonneProf::ColProfMHH, {F.Durand, F.Martin, F.Petit}},
    };
    // The cases run on the same rows without a reset, so their order counts. The equal-keys case
    // follows the months case, which leaves Petit first; the expected name order appears only if
    // the old first values are replaced.
    for (const Cas& c : cas) {
        TrierProfs(C, c.colonne);
        EXPECT_EQ(Ordre(G::Professeur), c.attendu) << c.nom;
    }
}

// A family of teachers with 100 rubrics: a teacher filed under the 100th sorts with those
// filed nowhere, by name, after a teacher filed under a usable one.
TEST_F(TriRessources, FamilleDeRang100CommeSansFamille)
{
    TypeFamille f;
    B().XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("Pôles");
    // The family is declared for teachers, and the relations created below carry the same genre.
    f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Professeurs});
    const uint32_t famille = B().XiFamille()->CreerCS(f);
    Numeros rubriques;
    for (int i = 0; i < 100; ++i) {
        TypeSousFamille s;
        B().XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = famille;
        // The number is padded to three digits, from R000 to R099, so name order matches creation
        // order. Unpadded, R10 would come before R2.
        s.Nom = QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
        rubriques.push_back(B().XiSousFamille()->CreerCS(s));
    }
    const auto classer = [&](uint32_t AProf, uint32_t ARubrique) {
        TypeRelationFamille r;
        r.NumeroElement = AProf;
        r.GenreFamille = TypeGenreFamilles::GF_Professeurs;
        r.NumeroFamille = famille;
        r.NumeroSousFamille = ARubrique;
        B().XiRelationFamille()->CreerCS(r);
    };
    // The indexes start at 0: rubriques[99] is the 100th rubric, R099, and rubriques[1] is the
    // second, R001. Martin is filed nowhere.
    classer(F.Durand, rubriques[99]);
    classer(F.Petit, rubriques[1]);

    EXPECT_EQ(ValeurTriFamille(C, F.Petit, TypeGenreFamilles::GF_Professeurs), 2000000);
    TrierProfs(C, TypeColonneProf::ColProfFamille);
    // Petit is last by name, so his first place can only come from his rubric.
    EXPECT_EQ(Ordre(G::Professeur), (Numeros{F.Petit, F.Durand, F.Martin}));
}

TEST_F(TriRessources, PartiesSousLeurClasseTDAvantOptions)
{
    // The codes run against the names, so the two sorts below must disagree: by code Classe6B
    // leads with A, by name Classe6A does.
    Modifier(F.Classe6A, [](TypeRessource& r) { r.Code = QStringLiteral("B"); });
    Modifier(F.Classe6B, [](TypeRessource& r) { r.Code = QStringLiteral("A"); });
    TrierClasses(C, TypeColonneClasse::ColClasseCode);
    // Each class comes first in its block, then its two TDs, then its option. The parts move with
    // their class because the class's values are compared before their own.
    EXPECT_EQ(Ordre(G::Classe), (Numeros{F.Classe6B, F.TD6BG1, F.TD6BG2, F.Allemand6B, F.Classe6A, F.TD6AG1, F.TD6AG2,
                                         F.Latin6A}));
    TrierClasses(C, TypeColonneClasse::ColClasseNom);
    EXPECT_EQ(Ordre(G::Classe).front(), F.Classe6A);
}

TEST_F(TriRessources, SallesApresLeurGroupe)
{
    // "Z 101" sorts last by name; by number of rooms the group (three rooms) and its rooms come
    // after the single rooms, in name order.
    Modifier(F.Salle101, [](TypeRessource& r) { r.Nom = QStringLiteral("Z 101"); });
    // The two cases place Salle101 differently: last by its new name, but ahead of the group by
    // number of rooms. In both, Labo1 to Labo3 directly follow Labo, since they share its key as
    // first value.
    struct Cas
    {
        const char* nom;
        TypeColonneSalle colonne;
        Numeros attendu;
    };
    const Cas cas[] = {
        {"nom", TypeColonneSalle::ColSalleNom, {F.Salle102, F.Labo, F.Labo1, F.Labo2, F.Labo3, F.Salle101}},
        {"nombre de salles", TypeColonneSalle::ColSalleNb, {F.Salle102, F.Salle101, F.Labo, F.Labo1, F.Labo2, F.Labo3}},
    };
    for (const Cas& c : cas) {
        TrierSalles(C, c.colonne);
        EXPECT_EQ(Ordre(G::Salle), c.attendu) << c.nom;
    }
}

TEST_F(TriRessources, GroupesParCodeSansCodeEnDernier)
{
    const uint32_t sciences = F.Ressource(G::Groupe, QStringLiteral("Sciences"));
    // The sort and Ordre both work from relation rows, so the new group needs a row with itself to
    // appear in the list.
    F.Relier(sciences, sciences);
    // Without a code Langues must come after Sciences, the reverse of their name order, so the two
    // sorts below give different results.
    Modifier(F.Langues, [](TypeRessource& r) { r.Code.clear(); });
    TrierGroupes(C, TypeColonneGroupe::ColGroupeCode);
    // The two TDs are second resources of rows belonging to Langues. They take that group's values
    // and so move with it.
    EXPECT_EQ(Ordre(G::Groupe), (Numeros{sciences, F.Langues, F.TD6AG1, F.TD6BG1}));
    TrierGroupes(C, TypeColonneGroupe::ColGroupeNom);
    EXPECT_EQ(Ordre(G::Groupe), (Numeros{F.Langues, F.TD6AG1, F.TD6BG1, sciences}));
}

// Mode 0 sorts by the user's setting, mode 1 by the column last picked, another mode keeps the
// column in effect; a kind is sorted only when marked, behind the waiting box handed in.
TEST_F(TriRessources, ModesEtMarqueDeTri)
{
    Modifier(F.Martin, [](TypeRessource& r) { r.Code.clear(); });
    TEtatTrisRessources etat;
    P.Colonnes.ChampsListeProf = uint8_t(TypeColonneProf::ColProfCode);
    // An empty waiting box is accepted: the sort still runs, as the order checked below shows.
    AppliquerTriProfs(etat, C, 0, {});
    EXPECT_EQ(etat.Profs.EnVigueur, TypeColonneProf::ColProfCode);
    EXPECT_FALSE(etat.Profs.ATrier);
    EXPECT_EQ(Ordre(G::Professeur), (Numeros{F.Durand, F.Petit, F.Martin}));

    // The last picked column now differs from the one in effect, so mode 2, which must ignore the
    // pick, can be told apart from mode 1, which must take it.
    etat.Profs.DernierChoisi = TypeColonneProf::ColProfNom;
    AppliquerTriProfs(etat, C, 2, {});
    EXPECT_EQ(etat.Profs.EnVigueur, TypeColonneProf::ColProfCode) << "another mode keeps the column";
    // The caller's waiting box runs the sort; the rule opens none of the application's.
    test::TDialoguesEssai dialogues;
    QStringList boites;
    // The box has to call ATri itself, since the sort happens inside that call. The texts are kept
    // to count how often a box was asked for.
    const TAvecPatience patience = [&](const QString& ATexte, const std::function<void()>& ATri) {
        boites << ATexte;
        ATri();
    };
    AppliquerTriProfs(etat, C, 1, patience);
    // Martin is back before Petit: his missing code no longer matters once the sort is by name.
    EXPECT_EQ(Ordre(G::Professeur), (Numeros{F.Durand, F.Martin, F.Petit}));
    EXPECT_EQ(boites.size(), 1);
    EXPECT_TRUE(dialogues.Patience.isEmpty());
    // The sort just done left the list unmarked, so this call returns false and the box count
    // stays at 1.
    EXPECT_FALSE(TrierProfsSiNecessaire(etat, C, patience)) << "not marked";
    EXPECT_EQ(boites.size(), 1) << "nothing sorted, no box";
}

} // namespace
} // namespace orv
