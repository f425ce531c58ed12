/*
 * Checks which references keep a user copy or a group copy from being deleted, using rows created
 * in a test base. A user copy is held by owning a subject, a resource or a course, or by having
 * created or last modified a course; a group copy is held by its members. The shared class opens
 * the base, creates the copies and exposes the query object, and its helper adds a course with the
 * rows it refers to. It does not depend on gtest, so it serves as a fixture and can also be built
 * afresh inside a loop.
 */
#include "timetable/requetes/RequetesAdministre.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/testing/GlobalesEssai.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// A timetable base with two user copies, Alice in a group copy and Bruno in none.
class TBaseAvecCopies
{
public:
    TBaseAvecCopies()
    {
        // The list is asked for base 0 with this instantiator before B is taken from the same
        // instantiator.
        DonnerListeNetBases().GetNetBase(0, FInstanciateur.get());
        B = FInstanciateur->Base(0);
        // Runs over all tables before the first row is created below.
        for (int32_t i = 0; i < B->NombreTables(); ++i)
            test::NumeroterIdents(*B->Table(i));
        TypeCopieGroupeUtilisateur g{0, 5, QStringLiteral("Secrétariat")};
        // The group copy comes first because Alice's row stores its number.
        Groupe = B->XiCopieGroupeUtilisateur()->CreerCS(g);
        TypeCopieUtilisateur a{0, 7, QStringLiteral("Alice"), Groupe};
        Alice = B->XiCopieUtilisateur()->CreerCS(a);
        TypeCopieUtilisateur b{0, 8, QStringLiteral("Bruno"), 0};
        Bruno = B->XiCopieUtilisateur()->CreerCS(b);
        Q = B->RequetesAdministre();
    }

    // Creates a subject, a weighting and a course type, then a course pointing at them.
    // AChangement runs after the defaults are filled and just before creation, so it can override
    // any field.
    uint32_t UnCours(const std::function<void(TypeCours&)>& AChangement)
    {
        TypeMatiere m;
        B->XiMatiere()->InitialiserArticle(m);
        // The counter goes up once per call and is used again for the type: the first course gets
        // "Matière 1" and "Type 1", the second "Matière 2" and "Type 2".
        m.Libelle = QStringLiteral("Matière %1").arg(++FCompteur);
        TypePonderation p;
        B->XiPonderation()->InitialiserArticle(p);
        p.Valeur = 36000;
        TypeTypologieCours t;
        B->XiTypologieCours()->InitialiserArticle(t);
        t.Nom = QStringLiteral("Type %1").arg(FCompteur);
        TypeCours c;
        B->XiCours()->InitialiserArticle(c);
        c.NumeroMatiere = B->XiMatiere()->CreerCS(m);
        c.NumeroPonderation = B->XiPonderation()->CreerCS(p);
        // Both weighting fields share one row, so a single creation is enough.
        c.NumeroPonderationT2 = c.NumeroPonderation;
        c.NumeroTypologie = B->XiTypologieCours()->CreerCS(t);
        AChangement(c);
        return B->XiCours()->CreerCS(c);
    }

private:
    // Declared before the instantiator so that the globals are set up first and torn down last.
    test::TGlobalesBaseOVEssai FGlobales;
    IPtr<test::TInstanciateurBaseOVEssai> FInstanciateur{CreerPartage<test::TInstanciateurBaseOVEssai>()};

public:
    // B and Q are borrowed and not released here; they are used only while the instantiator member
    // is alive.
    TBaseXiOV* B = nullptr;
    TRequetesAdministre* Q = nullptr;
    uint32_t Groupe = 0, Alice = 0, Bruno = 0;
    int FCompteur = 0;
};

// gtest builds a new fixture object for each test, so each one starts with a new base.
class AdministresReferences : public ::testing::Test, public TBaseAvecCopies
{
};

} // namespace

// The baseline for the cases below: with no reference to her, Alice's copy can go, even though she
// belongs to a group.
TEST_F(AdministresReferences, UneCopieSansDonneesEstSupprimable)
{
    EXPECT_FALSE(Q->CopieUtilisateurEstProprietaire(Alice));
    EXPECT_FALSE(Q->CopieUtilisateurEstModifiant(Alice));
    EXPECT_TRUE(Q->CopieUtilisateurEstSupprimable(Alice));
    EXPECT_TRUE(Q->AdministreEstSupprimable({TypeGenreAdministre::User, Alice}));
}

TEST(AdministresReferencesParCas, LesReferencesQuiEmpechentLaSuppression)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TBaseAvecCopies&)> Referencer;
        // Also fixes the expected modifier answer, which is its opposite, so a case must make
        // Alice an owner or a modifier but not both.
        bool Proprietaire;
    };
    const Cas cas[] = {
        {"propriétaire d'une matière", [](TBaseAvecCopies& b) {
             TypeMatiere m;
             b.B->XiMatiere()->InitialiserArticle(m);
             m.Libelle = QStringLiteral("Possédée");
             m.Proprietaire = b.Alice;
             b.B->XiMatiere()->CreerCS(m);
         }, true},
        {"propriétaire d'une ressource", [](TBaseAvecCopies& b) {
             TypeRessource r;
             b.B->XiRessource()->InitialiserRessource(r, TypeGenreRessource::Salle);
             r.Nom = QStringLiteral("Salle d'Alice");
             r.Proprietaire = b.Alice;
             b.B->XiRessource()->CreerCS(r);
         }, true},
        {"propriétaire d'un cours", [](TBaseAvecCopies& b) { b.UnCours([&](TypeCours& c) { c.Proprietaire = b.Alice; }); },
         true},
        // Only the creator of a course: referenced all the same.
        {"créateur d'un cours", [](TBaseAvecCopies& b) {
             b.UnCours([&](TypeCours& c) {
                 // The creator is given as a genre and a number, and both are set to point at
                 // Alice's user copy.
                 c.GenreCreateur = TypeGenreModifiant::dmUtilisateur;
                 c.Createur = b.Alice;
             });
         }, false},
        {"dernier modifiant d'un cours", [](TBaseAvecCopies& b) {
             b.UnCours([&](TypeCours& c) {
                 c.GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
                 c.DernierModifiant = b.Alice;
             });
         }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base per case keeps one case's reference from holding Alice's copy in the next.
        TBaseAvecCopies b;
        c.Referencer(b);
        TRequetesAdministre* Q = b.Q;
        EXPECT_EQ(Q->CopieUtilisateurEstProprietaire(b.Alice), c.Proprietaire);
        // The creator case expects true here: having created a course counts as modifying it.
        EXPECT_EQ(Q->CopieUtilisateurEstModifiant(b.Alice), !c.Proprietaire);
        EXPECT_TRUE(Q->CopieUtilisateurEstReference(b.Alice));
        EXPECT_FALSE(Q->CopieUtilisateurEstSupprimable(b.Alice));
        EXPECT_FALSE(Q->AdministreEstSupprimable({TypeGenreAdministre::User, b.Alice}));
        // The other copy is not concerned.
        EXPECT_TRUE(Q->CopieUtilisateurEstSupprimable(b.Bruno));
    }
}

TEST_F(AdministresReferences, UneCopieDeGroupeEstSupprimableSansMembre)
{
    // Alice is the group's only member at this point.
    EXPECT_FALSE(Q->CopieGroupeUtilisateurEstSupprimable(Groupe));
    EXPECT_FALSE(Q->AdministreEstSupprimable({TypeGenreAdministre::Grp, Groupe}));
    // Works on a copy of the row; the table changes only with ModifierCS. Clearing NoCopieGroupe
    // empties the group, since Bruno was never in it.
    TypeCopieUtilisateur a = B->XiCopieUtilisateur()->Get(Alice);
    a.NoCopieGroupe = 0;
    B->XiCopieUtilisateur()->ModifierCS(Alice, a);
    EXPECT_TRUE(Q->CopieGroupeUtilisateurEstSupprimable(Groupe));
    EXPECT_TRUE(Q->AdministreEstSupprimable({TypeGenreAdministre::Grp, Groupe}));
}
