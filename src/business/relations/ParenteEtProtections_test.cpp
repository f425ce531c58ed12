#include "business/relations/InterfacesUtilisateur.h"
#include "business/relations/Module.h"
#include "business/relations/Protections.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/DroitsUtilisateursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;

class TParametresCoursEssai : public TObjetInterfacable, public virtual IParametresUtilisateurCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IParametresUtilisateurCours)
    TypeDomaine DomaineAffichage() override { return Affichage; }
    bool AfficherTousLesFils() override { return TousLesFils; }
    // The full domain by default, so a test that does not set a period has no week left out by it.
    TypeDomaine Affichage = DomainePlein;
    bool TousLesFils = false;
};

class ParenteEtProtections : public ::testing::Test
{
protected:
    // Run once for the suite, before the first base is made; the start-up ignores a second call.
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    void SetUp() override
    {
        // Users 1 to 4 of the users file, their copies in the base; a group of the users file
        // (number 7) and its copy.
        for (uint32_t u = 1; u <= 4; ++u) {
            TypeCopieUtilisateur c;
            B.XiCopieUtilisateur()->InitialiserArticle(c);
            c.NoOriginal = u;
            c.Nom = QStringLiteral("Utilisateur %1").arg(u);
            // Indexed by users-file number, so Copie[3] is the copy of user 3; Copie[0] stays 0
            // and stands for no user.
            Copie[u] = B.XiCopieUtilisateur()->CreerCS(c);
        }
        TypeCopieGroupeUtilisateur g;
        B.XiCopieGroupeUtilisateur()->InitialiserArticle(g);
        g.NoOriginal = 7;
        g.Nom = QStringLiteral("Groupe 7");
        CopieGroupe = B.XiCopieGroupeUtilisateur()->CreerCS(g);
        // These sets take users-file numbers, not copies: user 4 administers the profile and user
        // 3 belongs to group 7.
        Droits->Administrateurs.insert(4);
        Droits->Groupes[3] = 7;
        TSingletonDictionnaireExtensions::AjouterExtension(IParametresUtilisateurCours::IID, Parametres);
        // User 2 is the connected one, so the questions about the connected user are answered for
        // Copie[2].
        F.Connecte->Numero = 2;
    }

    // Reads the whole record and changes two fields, so that the weeks, the state and the family
    // of the course stay as the base made them.
    void Proteger(uint32_t ACours, uint32_t AProprietaire)
    {
        TypeCours c = B.XiCours()->Get(ACours);
        c.Protection = TypeProtectionAcces::AccesProtege;
        c.Proprietaire = AProprietaire;
        B.XiCours()->ModifierCS(ACours, c);
    }
    // Adds a record without protecting the course. On a free course it has no effect, as the
    // access rule answers before it reads any record.
    void Autoriser(uint32_t ACours, TypeAdministre AAdministre)
    {
        TypeProtectionCours p;
        B.XiProtectionCours()->InitialiserArticle(p);
        p.NumeroCours = ACours;
        p.Administre = AAdministre;
        B.XiProtectionCours()->CreerCS(p);
    }
    bool Protege(uint32_t ACours, uint32_t ACopie) { return CoursProtegePourUtilisateur(B, ACours, ACopie); }

    test::TBaseEssaiRelations F;
    // Bound to the base owned by F, so it must be declared after F: members are initialised in the
    // order of their declaration.
    TBaseXiOV& B = *F.Base;
    uint32_t Copie[5] = {};
    uint32_t CopieGroupe = 0;
    // Registered after the base's reset, removed before it.
    test::TDroitsUtilisateursEssai Droits;
    IPtr<TParametresCoursEssai> Parametres{CreerPartage<TParametresCoursEssai>()};
};

TEST_F(ParenteEtProtections, UnEnfantSuitLesAutorisationsDeSonPereMaisSonPropreProprietaire)
{
    using A = TypeGenreAdministre;
    // The parent owned by user 1 allows user 2; the child is owned by user 3's copy.
    Proteger(F.EPSPere, Copie[1]);
    Autoriser(F.EPSPere, {A::User, Copie[2]});
    // The child gets no record of its own, so whatever user 2 is allowed on it below must come
    // from the parent.
    Proteger(F.EPSFils1, Copie[3]);
    EXPECT_FALSE(Protege(F.EPSFils1, Copie[2])) << "the parent's record";
    EXPECT_FALSE(Protege(F.EPSFils1, Copie[3])) << "its own owner";
    EXPECT_TRUE(Protege(F.EPSFils1, Copie[1])) << "the parent's owner is not the child's";
    EXPECT_FALSE(Protege(F.EPSFils1, Copie[4])) << "an administrator of the profile";
    // A child left free is free, whatever its parent.
    EXPECT_FALSE(Protege(F.EPSFils2, Copie[1]));
    // Not protected yet at this point, hence open to everybody; it is protected further down.
    EXPECT_FALSE(Protege(F.MathsA, Copie[1]));

    // The user's group for the profile.
    Autoriser(F.EPSPere, {A::Grp, CopieGroupe});
    // User 3 has no record and does not own the parent: the way in is user 3, then group 7, then
    // CopieGroupe, which the new record names.
    EXPECT_FALSE(Protege(F.EPSPere, Copie[3]));
    // Only the users file loses user 3; the copy stays in the base. MathsA then gets the same kind
    // of group record that has just let this user in, so the refusal can come only from the
    // disappearance.
    Droits->UtilisateursDisparus.insert(3);
    Proteger(F.MathsA, Copie[1]);
    Autoriser(F.MathsA, {A::Grp, CopieGroupe});
    EXPECT_TRUE(Protege(F.MathsA, Copie[3])) << "a user gone from the users file keeps his own records only";

    // The connected user (copy 2) and the list of a resource's protected courses.
    B.XiRessource()->_Courant()->Acceder(F.Petit);
    EXPECT_EQ(ListeCoursProtegesDeRessourceCourante(B), Numeros{});
    B.XiRessource()->_Courant()->Acceder(F.Durand);
    // MathsA is owned by copy 1 and its single record names the group, which is not that of user
    // 2, so it is protected for the connected user.
    EXPECT_EQ(ListeCoursProtegesDeRessourceCourante(B), Numeros{F.MathsA});
    // The list walks the courses of the current resource and must leave the resource cursor where
    // it was.
    EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), F.Durand);
}

TEST_F(ParenteEtProtections, UnGroupeDeMemeNumeroQueLeProprietaireNEstPasLeProprietaire)
{
    // The group copy's number equals the owner's user-copy number: the group is still refused.
    Proteger(F.MathsA, CopieGroupe);
    // The question asked below reads the course cursor, so it has to stand on the protected course
    // first.
    B.XiCours()->_Courant()->Acceder(F.MathsA);
    EXPECT_FALSE(AccesAutoriseAuCoursCourant(B, {TypeGenreAdministre::Grp, CopieGroupe}));
    // The same number with the genre User matches the owner field, which shows that the genre
    // alone makes the difference.
    EXPECT_TRUE(AccesAutoriseAuCoursCourant(B, {TypeGenreAdministre::User, CopieGroupe}));
    EXPECT_EQ(B.XiCours()->_Courant()->Numero(), F.MathsA);
}

TEST_F(ParenteEtProtections, SeulesLesSallesSontProtegees)
{
    // Both get the same protection and the same owner, one being a room and the other not, so that
    // the genre is the only reason for different answers.
    for (uint32_t r : {F.Salle101, F.Durand}) {
        TypeRessource res = B.XiRessource()->Get(r);
        res.Protection = TypeProtectionAcces::AccesProtege;
        res.Proprietaire = Copie[1];
        B.XiRessource()->ModifierArticle(r, res);
    }
    // The connected user 2 is neither the owner nor named in a record yet.
    EXPECT_TRUE(RessourceProtegeePourUtilisateurConnecte(B, F.Salle101));
    EXPECT_FALSE(RessourceProtegeePourUtilisateurConnecte(B, F.Durand));
    EXPECT_FALSE(RessourceProtegeePourUtilisateur(B, F.Salle101, Copie[1]));
    // Never protected, so it is free although it is a room.
    EXPECT_FALSE(RessourceProtegeePourUtilisateurConnecte(B, F.Salle102));
    TypeProtectionRessource p;
    B.XiProtectionRessource()->InitialiserArticle(p);
    // The genre is part of the search key along with the number and the administered party; a
    // record without the right genre would not be found.
    p.GenreRessource = TypeGenreRessource::Salle;
    p.NumeroRessource = F.Salle101;
    p.Administre = {TypeGenreAdministre::User, Copie[2]};
    B.XiProtectionRessource()->CreerCS(p);
    // The same question as at the start of the test, turned round by the one record just added.
    EXPECT_FALSE(RessourceProtegeePourUtilisateurConnecte(B, F.Salle101));
    EXPECT_EQ(AdministresProtectionRessource(B, F.Salle101, TypeGenreAdministre::User), Numeros{Copie[2]});
    // Each of the three is open for its own reason: the first by its record, the second because it
    // is free, the third because it is not a room.
    EXPECT_EQ(NombreRessourcesProtegees(B, {F.Salle101, F.Salle102, F.Durand}), 0u);
    B.XiCours()->_Courant()->Acceder(F.MathsA);
    Droits->ConnecteAdministrateur = true;
    // An administrator is answered before the resources of the course are listed.
    EXPECT_FALSE(CoursCourantAUneRessourceProtegee(B, DomainePlein));
}

TEST_F(ParenteEtProtections, FilsFreresEtLeursSemaines)
{
    TGestionCourant_* cours = B.XiCours()->_Courant();
    cours->Acceder(F.EPSFils1);
    Numeros freres;
    // Builds a callback that notes the course on which the walk has put the cursor. The inner
    // function copies the cursor pointer and keeps a reference to the caller's list, which must
    // outlive the walk. It answers false so that the walk goes on to the next course.
    const auto noter = [&](Numeros& AVus) {
        return [&AVus, cours](void*) {
            AVus.push_back(cours->Numero());
            return false;
        };
    };
    // The last argument says whether the starting course is visited too: false gives the brother
    // alone, true gives both children.
    EXPECT_FALSE(TRelationParenteCours::ParcourirFreresDuCoursCourant(B, noter(freres), nullptr, false));
    EXPECT_EQ(freres, Numeros{F.EPSFils2});
    freres.clear();
    TRelationParenteCours::ParcourirFreresDuCoursCourant(B, noter(freres), nullptr, true);
    EXPECT_EQ(freres, (Numeros{F.EPSFils1, F.EPSFils2}));
    EXPECT_EQ(cours->Numero(), F.EPSFils1);
    EXPECT_EQ(TRelationParenteCours::NumeroCoursPereDuCoursCourant(B), F.EPSPere);
    // Child 1 has one brother, child 2, placed in weeks 27 to 52; that makes 52 - 27 + 1 = 26
    // weeks in the count below.
    EXPECT_EQ(TRelationParenteCours::DomaineFreresPlacesDuCoursCourant(B), test::TBaseEssaiVide::Semaines(27, 52));
    EXPECT_EQ(TRelationParenteCours::DomaineOccupeParLesFreresDuCoursCourant(B), test::TBaseEssaiVide::Semaines(27,
                                                                                                                52));
    EXPECT_EQ(TRelationParenteCours::NombreSemainesDesFreres(B), 26u);
    EXPECT_EQ(TRelationParenteCours::NombreSemainesDuPere(B), 52u);

    // On a parent or a simple course: no brother, nothing called.
    for (uint32_t c : {F.EPSPere, F.MathsA}) {
        // The walk is asked to include the starting course, and still calls nothing when that
        // course is not a child.
        cours->Acceder(c);
        Numeros vus;
        EXPECT_FALSE(TRelationParenteCours::ParcourirFreresDuCoursCourant(B, noter(vus), nullptr, true));
        EXPECT_TRUE(vus.empty());
    }
    cours->Acceder(F.EPSPere);
    Numeros fils;
    TRelationParenteCours::ParcourirFilsDuCoursCourant(B, noter(fils), nullptr, true);
    // The parent comes first because the last argument is true, then its children in order.
    EXPECT_EQ(fils, (Numeros{F.EPSPere, F.EPSFils1, F.EPSFils2}));
    EXPECT_EQ(cours->Numero(), F.EPSPere);
    EXPECT_EQ(TRelationParenteCours::NombreFilsPlacesDuCoursCourant(B), 2u);
    // The weeks of the two placed children together fill the whole domain.
    EXPECT_EQ(TRelationParenteCours::DomaineFilsPlacesDuCoursCourant(B), DomainePlein);
    // Counts links, not courses: the parent is in two of them, a child in one.
    EXPECT_EQ(TRelationParenteCours::Liste(B, F.EPSPere).size(), 2u);
    EXPECT_EQ(TRelationParenteCours::Liste(B, F.EPSFils2).size(), 1u);

    // A superposable child: its brothers occupy nothing.
    TypeCours c = B.XiCours()->Get(F.EPSFils1);
    c.Fractionnement = TypeGenreFractionnement::Superposable;
    B.XiCours()->ModifierCS(F.EPSFils1, c);
    EXPECT_EQ(TRelationParenteCours::DomaineOccupeParLesFreresDuCours(B, F.EPSFils1), DomaineVide);
}

TEST_F(ParenteEtProtections, LaFamilleSExtraitEnEntier)
{
    // Kept before anything is written, to prove later that a course outside the family is left
    // alone.
    const bool maths = B.XiCours()->Get(F.MathsA).EstExtrait;
    TRelationParenteCours::ModifierEstExtraitDeCours(B, {F.EPSPere, F.EPSFils1, F.EPSFils2}, false);
    // Asked on one child, yet the parent and the other child must follow.
    TRelationParenteCours::ModifierEstExtraitFamilleCours(B, F.EPSFils2, true, false);
    for (uint32_t c : {F.EPSPere, F.EPSFils1, F.EPSFils2})
        EXPECT_TRUE(B.XiCours()->Get(c).EstExtrait) << c;
    EXPECT_EQ(B.XiCours()->Get(F.MathsA).EstExtrait, maths);
    // With the value it already has and without forcing: nothing written.
    TypeCours pere = B.XiCours()->Get(F.EPSPere);
    pere.EstExtrait = false;
    // The family is now uneven on purpose: the parent is false while child 2 is still true. The
    // unforced call looks at the child it is given, finds the value already there and writes
    // nothing, so the parent stays false; the forced call repairs it.
    B.XiCours()->ModifierCS(F.EPSPere, pere);
    TRelationParenteCours::ModifierEstExtraitFamilleCours(B, F.EPSFils2, true, false);
    EXPECT_FALSE(B.XiCours()->Get(F.EPSPere).EstExtrait);
    TRelationParenteCours::ModifierEstExtraitFamilleCours(B, F.EPSFils2, true, true);
    EXPECT_TRUE(B.XiCours()->Get(F.EPSPere).EstExtrait);
}

TEST_F(ParenteEtProtections, LaPeriodeAfficheeEtLesFils)
{
    Parametres->Affichage = test::TBaseEssaiVide::Semaines(1, 10);
    TypeCours fils2 = B.XiCours()->Get(F.EPSFils2);
    // Child 2 has weeks 27 to 52, which do not meet the displayed weeks 1 to 10.
    EXPECT_FALSE(TRelationParenteCours::CalculerDansDomaineCours(B, F.EPSFils2, fils2));
    Parametres->TousLesFils = true;
    EXPECT_TRUE(TRelationParenteCours::CalculerDansDomaineCours(B, F.EPSFils2, fils2)) << "shown with its parent";
    TypeCours sansSemaines = fils2;
    sansSemaines.DomainePotentiel = DomaineVide;
    Parametres->TousLesFils = false;
    // A course without potential weeks counts as inside, although no week of it can meet the
    // period.
    EXPECT_TRUE(TRelationParenteCours::CalculerDansDomaineCours(B, F.EPSFils2, sansSemaines));
    // A parent with a child that cannot be placed is judged on its potential weeks.
    TypeCours fils1 = B.XiCours()->Get(F.EPSFils1);
    // One such child is enough for the parent to answer true; child 2 is still placed. This state
    // also serves the last part of the test, where child 1 no longer takes weeks from its brother.
    fils1.Etat = TypeEtatCours::NonPlacable;
    B.XiCours()->ModifierCS(F.EPSFils1, fils1);
    EXPECT_TRUE(TRelationParenteCours::AUnFilsNonPlacable(B, F.EPSPere));

    // The potential weeks of a mobile course's children: a non-mobile course changes nothing
    // and the cursor stays.
    B.XiCours()->_Courant()->Acceder(F.MathsA);
    // The parent is not mobile yet, so the weeks of child 2 must come out unchanged.
    TRelationParenteCours::RecalculerDomainesPotentielsDesFils(B, F.EPSPere);
    EXPECT_EQ(B.XiCours()->_Courant()->Numero(), F.MathsA);
    EXPECT_EQ(B.XiCours()->Get(F.EPSFils2).DomainePotentiel, test::TBaseEssaiVide::Semaines(27, 52));
    TypeCours pere = B.XiCours()->Get(F.EPSPere);
    pere.CoursMobile = true;
    B.XiCours()->ModifierCS(F.EPSPere, pere);
    // Asked on a child that is not mobile itself: nothing.
    TRelationParenteCours::RecalculerDomainesPotentielsDesFils(B, F.EPSFils2);
    EXPECT_EQ(B.XiCours()->Get(F.EPSFils2).DomainePotentiel, test::TBaseEssaiVide::Semaines(27, 52));
    TRelationParenteCours::RecalculerDomainesPotentielsDesFils(B, F.EPSPere);
    // Placed child 2 takes weeks 27-52; child 1 (no longer placed) gets the rest and its own.
    EXPECT_EQ(B.XiCours()->Get(F.EPSFils1).DomainePotentiel, test::TBaseEssaiVide::Semaines(1, 26));
    // Child 1 is not placed and takes nothing away, so child 2 may go anywhere in the 52 weeks.
    EXPECT_EQ(B.XiCours()->Get(F.EPSFils2).DomainePotentiel, DomainePlein);
    EXPECT_EQ(B.XiCours()->_Courant()->Numero(), F.MathsA);
}

} // namespace
} // namespace orv
