// Resources of courses: the relations and their rules (weeks within the course, one relation per
// resource but for counted rooms, a parent summing up its children by rank), adding and removing
// one resource, and the replacement of a room over a set of courses with its failed courses
// reported, its passes in sequence and its destinations.

#include "services/cours/ImplServiceCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using test::TBaseEssaiVide;

class RessourcesCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    // The weeks of the course's relations with the resource, in rank order.
    std::vector<TypeDomaine> Semaines(uint32_t ACours, uint32_t ARessource)
    {
        std::vector<uint32_t> relations = B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, ARessource);
        std::sort(relations.begin(), relations.end());
        std::vector<TypeDomaine> r;
        for (uint32_t n : relations)
            r.push_back(B.XiRelationCours()->Get(n).DomaineRelation);
        return r;
    }
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }

    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Prof2 = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    uint32_t SalleA = F.Salle(QStringLiteral("A"));
    uint32_t SalleB = F.Salle(QStringLiteral("B"));
    uint32_t SalleC = F.Salle(QStringLiteral("C"));
    uint32_t Double = F.Salle(QStringLiteral("Double"), 2);
};

TEST_F(RessourcesCours, CreationDeRelations)
{
    const uint32_t fixe = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    struct Cas
    {
        const char* Nom;
        uint32_t Ressource;
        TypeDomaine Demandees;
        QString Refus;
        std::vector<TypeDomaine> Attendues;
    };
    const std::vector<Cas> cas = {
        {"hors des semaines du cours", Prof, S(20, 30), {}, {}},
        {"coupee aux semaines du cours", Prof, S(5, 30), {}, {S(5, 10)}},
        {"un second professeur identique", Prof, S(1, 4), QStringLiteral("Contexte d'appel incorrect"), {S(5, 10)}},
        {"une salle de deux salles", Double, S(1, 10), {}, {S(1, 10)}},
        {"la meme salle de deux salles encore", Double, S(1, 3), {}, {S(1, 10), S(1, 3)}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        uint32_t cree = 777;
        EXPECT_EQ(MessageLeve([&] { Service->CreerRelationCours(fixe, c.Ressource, c.Demandees, true, cree); }), c.Refus);
        if (c.Refus.isEmpty() && !c.Attendues.empty()) {
            EXPECT_NE(cree, 777u);
        } else {
            EXPECT_EQ(cree, 777u); // nothing created: the caller's value stays
        }
        EXPECT_EQ(Semaines(fixe, c.Ressource), c.Attendues);
    }
}

TEST_F(RessourcesCours, ModificationDeRelationsMobilesEtFixes)
{
    const uint32_t fixe = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    const uint32_t mobile = Simple(TypeEtatCours::APoser, S(1, 10));
    Modifier(mobile, [](TypeCours& c) { c.CoursMobile = true; });
    const uint32_t rf = F.RelationCours(fixe, Prof, S(1, 10));
    const uint32_t rm = F.RelationCours(mobile, Prof, S(1, 10));

    // A mobile course keeps the weeks as given, a fixed one within its own.
    Service->ModifierRelationCours(rm, S(5, 20));
    Service->ModifierRelationCours(rf, S(5, 20));
    EXPECT_EQ(B.XiRelationCours()->Get(rm).DomaineRelation, S(5, 20));
    EXPECT_EQ(B.XiRelationCours()->Get(rf).DomaineRelation, S(5, 10));
    // Weeks that end empty delete the relation.
    Service->ModifierRelationCours(rf, S(30, 40));
    EXPECT_FALSE(B.XiRelationCours()->Existe(rf));
    Service->ModifierRelationCours(rm, DomaineVide);
    EXPECT_FALSE(B.XiRelationCours()->Existe(rm));
    // Without the right nothing moves.
    const uint32_t autre = F.RelationCours(fixe, Prof2, S(1, 10));
    Droits->Modification = false;
    EXPECT_EQ(MessageLeve([&] { Service->ModifierRelationCours(autre, S(1, 2)); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(B.XiRelationCours()->Get(autre).DomaineRelation, S(1, 10));
}

TEST_F(RessourcesCours, RelationsDuPereParRangEtSuppressionAvecLesFils)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    F.RelationCours(fils1, Prof, S(1, 5));
    F.RelationCours(fils2, Prof, S(6, 10));
    F.RelationCours(fils1, Double, S(1, 5));
    F.RelationCours(fils1, Double, S(2, 3));
    F.RelationCours(fils2, Double, S(6, 7));
    Service->MAJRelationsCoursPourPere(pere);
    EXPECT_EQ(Semaines(pere, Prof), std::vector<TypeDomaine>{S(1, 10)});
    EXPECT_EQ(Semaines(pere, Double), (std::vector<TypeDomaine>{TBaseEssaiVide::SemainesDe({1, 2, 3, 4, 5, 6, 7}), S(2, 3)}));
    EXPECT_EQ(MessageLeve([&] { Service->MAJRelationsCoursPourPere(fils1); }), QStringLiteral("Contexte d'appel incorrect"));

    // The parent's relation of the second rank goes with the children's of the same rank only.
    const std::vector<uint32_t> duPere = B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(pere, Double);
    Service->SupprimerRelationCours(*std::max_element(duPere.begin(), duPere.end()), true);
    EXPECT_EQ(Semaines(pere, Double), std::vector<TypeDomaine>{TBaseEssaiVide::SemainesDe({1, 2, 3, 4, 5, 6, 7})});
    EXPECT_EQ(Semaines(fils1, Double), std::vector<TypeDomaine>{S(1, 5)});
    EXPECT_EQ(Semaines(fils2, Double), std::vector<TypeDomaine>{S(6, 7)});

    // A child's relation changed: the parent follows.
    Service->ModifierRelationCours(B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(fils2, Prof).front(), S(6, 8));
    EXPECT_EQ(Semaines(pere, Prof), std::vector<TypeDomaine>{S(1, 8)});
}

TEST_F(RessourcesCours, AjoutEtRetraitDUneRessource)
{
    const uint32_t c = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    F.RelationCours(c, Prof, S(1, 10));
    Service->AjouterRessource(c, SalleA, S(1, 4), false);
    EXPECT_EQ(Semaines(c, SalleA), std::vector<TypeDomaine>{S(1, 4)});
    // Already there on every week asked: nothing to add.
    EXPECT_EQ(MessageLeve([&] { Service->AjouterRessource(c, SalleA, S(2, 3), false); }),
              QStringLiteral("Modification impossible"));
    // A room busy on some weeks: refused whole, or given where free.
    Edition->Libres[SalleB] = S(1, 3);
    EXPECT_EQ(MessageLeve([&] { Service->AjouterRessource(c, SalleB, S(1, 6), false); }),
              QStringLiteral("Modification impossible"));
    Service->AjouterRessource(c, SalleB, S(1, 6), true);
    EXPECT_EQ(Semaines(c, SalleB), std::vector<TypeDomaine>{S(1, 3)});
    // The user may not touch that room.
    Edition->Refusees.insert(SalleC);
    EXPECT_EQ(MessageLeve([&] { Service->AjouterRessource(c, SalleC, S(1, 6), true); }), QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(Semaines(c, SalleC).empty());

    Service->SoustraireRessource(c, SalleA, S(3, 10), DomainePlein, 0, false);
    EXPECT_EQ(Semaines(c, SalleA), std::vector<TypeDomaine>{S(1, 2)});
    // Outside a replacement a resource leaves the course altogether only when the course may lose
    // it (it keeps another resource there).
    Edition->Attachees.insert(SalleA);
    EXPECT_EQ(MessageLeve([&] { Service->SoustraireRessource(c, SalleA, S(1, 10), DomainePlein, 0, false); }),
              QStringLiteral("Modification impossible"));
    EXPECT_EQ(Semaines(c, SalleA), std::vector<TypeDomaine>{S(1, 2)});
    Edition->Attachees.clear();
    Service->SoustraireRessource(c, SalleA, S(1, 10), DomainePlein, 0, false);
    EXPECT_TRUE(Semaines(c, SalleA).empty());
    EXPECT_EQ(Semaines(c, Prof), std::vector<TypeDomaine>{S(1, 10)});
}

TEST_F(RessourcesCours, UnGroupeAjouteAUnFilsRefaitLesRelationsDuPere)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    const uint32_t groupe = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    F.RelationCours(fils2, Prof, S(6, 10));
    Service->AjouterRessource(fils1, groupe, DomainePlein, false);
    EXPECT_EQ(Semaines(fils1, groupe), std::vector<TypeDomaine>{S(1, 5)});
    EXPECT_EQ(Semaines(pere, groupe), std::vector<TypeDomaine>{S(1, 5)});
    EXPECT_EQ(Semaines(pere, Prof), std::vector<TypeDomaine>{S(6, 10)});
}

TEST_F(RessourcesCours, RemplacementDeSalle)
{
    struct Cas
    {
        const char* Nom;
        TypeDomaine LibreB;
        bool Partielle;
        std::vector<TypeDomaine> A, B;
        QString Echec; // empty: replaced
    };
    // A course on weeks 1 to 10 in room A, room A replaced by B on weeks 1 to 6. Without partial
    // assignment a room free on some weeks only replaces nothing: the course keeps room A on
    // every week (it never loses a room no other takes over) and the failure is told.
    const std::vector<Cas> cas = {
        {"B libre partout", DomainePlein, false, {S(7, 10)}, {S(1, 6)}, {}},
        {"B libre en partie, sans affectation partielle", S(1, 3), false, {S(1, 10)}, {},
         QStringLiteral("Modification impossible")},
        {"B libre en partie, avec affectation partielle", S(1, 3), true, {S(4, 10)}, {S(1, 3)}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = Simple(TypeEtatCours::Pose, S(1, 10), 2);
        F.RelationCours(n, Prof, S(1, 10));
        F.RelationCours(n, SalleA, S(1, 10));
        Edition->Libres[SalleB] = c.LibreB;
        TTableauNumeros dest;
        const IPtr<IResultat> r = Service->RemplacerRessourcesPourTableau({n}, dest, SalleA, {SalleB}, S(1, 6), c.Partielle,
                                                                          O::OOT_ContinuerSiErreurRetourSucces);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetEstUneErreur(), !c.Echec.isEmpty()) << PremierEchec(r).toStdString();
        EXPECT_EQ(PremierEchec(r), c.Echec);
        EXPECT_EQ(dest, TTableauNumeros{n});
        EXPECT_EQ(Semaines(n, SalleA), c.A);
        EXPECT_EQ(Semaines(n, SalleB), c.B);
        EXPECT_EQ(Semaines(n, Prof), std::vector<TypeDomaine>{S(1, 10)});
    }
}

TEST_F(RessourcesCours, RemplacementRapporteLesCoursEnEchec)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    F.RelationCours(pere, SalleA, S(1, 10));
    F.RelationCours(fils1, SalleA, S(1, 5));
    F.RelationCours(fils2, SalleA, S(6, 10));
    const uint32_t sansSalle = Simple(TypeEtatCours::Pose, S(1, 10), 2);
    F.RelationCours(sansSalle, Prof, S(1, 10));
    const uint32_t normal = Simple(TypeEtatCours::Pose, S(1, 10), 4);
    F.RelationCours(normal, SalleA, S(1, 10));
    Edition->Libres[SalleB] = S(1, 3);
    Edition->Refusees.insert(SalleC);

    // Two new rooms in sequence: B (free on weeks 1-3 only, given partly), then C the user may
    // not give; the parent is refused, the course without room A is skipped.
    TTableauNumeros dest;
    const IPtr<IResultat> r = Service->RemplacerRessourcesPourTableau({pere, sansSalle, normal, fils1}, dest, SalleA,
                                                                      {SalleB, SalleC}, DomainePlein, true,
                                                                      O::OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    // Both passes went through; the parent failed in each, and in the second pass every course
    // still holding room A failed to take C.
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(t->Echecs(), (std::vector<uint32_t>{pere, pere, normal, fils1}));
    EXPECT_EQ(Semaines(pere, SalleA).size(), 1u);
    EXPECT_EQ(Semaines(normal, SalleB), std::vector<TypeDomaine>{S(1, 3)});
    EXPECT_EQ(Semaines(normal, SalleA), std::vector<TypeDomaine>{S(4, 10)});
    EXPECT_EQ(Semaines(fils1, SalleB), std::vector<TypeDomaine>{S(1, 3)});
    EXPECT_EQ(Semaines(fils1, SalleA), std::vector<TypeDomaine>{S(4, 5)});
    EXPECT_TRUE(Semaines(sansSalle, SalleB).empty());
    // The destinations of the last pass, once each and ascending.
    TTableauNumeros attendus{pere, sansSalle, normal, fils1};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(dest, attendus);

    // Removing the only resource of a course fails and changes nothing.
    const IPtr<IResultat> retrait = Service->RemplacerRessourcesPourTableau({sansSalle}, dest, Prof, {}, DomainePlein, false,
                                                                            O::OOT_ContinuerSiErreur);
    EXPECT_EQ(PremierEchec(retrait), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Semaines(sansSalle, Prof), std::vector<TypeDomaine>{S(1, 10)});
}

TEST_F(RessourcesCours, RemplacementSelonLesProtectionsReelles)
{
    // Course editing's own answers: nobody is connected, so a course or a room protected by an
    // owner is protected against the user.
    Service->DefinirEditionCours({});
    TypeCopieUtilisateur copie{0, 42, QStringLiteral("proprietaire"), 0};
    const uint32_t proprietaire = B.XiCopieUtilisateur()->CreerCS(copie);
    const uint32_t salleProtegee = F.Salle(QStringLiteral("Protegee"));
    TypeRessource r = B.XiRessource()->Get(salleProtegee);
    r.Protection = TypeProtectionAcces::AccesProtege;
    r.Proprietaire = proprietaire;
    B.XiRessource()->ModifierCS(salleProtegee, r);
    const auto coursEnSalleA = [&](uint32_t APlace, bool AProtege) {
        const uint32_t n = Simple(TypeEtatCours::Pose, S(1, 10), APlace);
        F.RelationCours(n, Prof, S(1, 10));
        F.RelationCours(n, SalleA, S(1, 10));
        if (AProtege)
            Modifier(n, [&](TypeCours& c) {
                c.Protection = TypeProtectionAcces::AccesProtege;
                c.Proprietaire = proprietaire;
            });
        return n;
    };
    struct Cas
    {
        const char* Nom;
        bool CoursProtege;
        uint32_t Nouvelle;
        bool Refuse;
        bool TemoinRefuse;
    };
    const std::vector<Cas> cas = {
        {"cours libre, salle libre", false, SalleB, false, false},
        {"cours protege, salle libre", true, SalleB, true, false},
        {"cours libre, salle protegee", false, salleProtegee, true, true},
    };
    uint32_t place = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A free course beside the one tried: the refusal of one leaves the other replaced.
        const uint32_t temoin = coursEnSalleA(place++, false);
        const uint32_t n = coursEnSalleA(place++, c.CoursProtege);
        TTableauNumeros dest;
        const IPtr<IResultat> res = Service->RemplacerRessourcesPourTableau({temoin, n}, dest, SalleA, {c.Nouvelle},
                                                                            S(1, 6), false, O::OOT_ContinuerSiErreur);
        if (c.Refuse) {
            ASSERT_TRUE(res);
            const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(res);
            std::vector<uint32_t> echecs{n};
            if (c.TemoinRefuse)
                echecs.insert(echecs.begin(), temoin);
            EXPECT_EQ(t->Echecs(), echecs);
            EXPECT_EQ(PremierEchec(res), QStringLiteral("Droits insuffisants"));
            // Rolled back whole: the old room kept on every week, the new one not given.
            EXPECT_EQ(Semaines(n, SalleA), std::vector<TypeDomaine>{S(1, 10)});
            EXPECT_TRUE(Semaines(n, c.Nouvelle).empty());
        } else {
            EXPECT_FALSE(res && res->GetEstUneErreur()) << PremierEchec(res).toStdString();
            EXPECT_EQ(Semaines(n, SalleA), std::vector<TypeDomaine>{S(7, 10)});
            EXPECT_EQ(Semaines(n, c.Nouvelle), std::vector<TypeDomaine>{S(1, 6)});
        }
        // The free course takes a free room; a protected room is refused to it as well.
        if (!c.TemoinRefuse)
            EXPECT_EQ(Semaines(temoin, SalleB), std::vector<TypeDomaine>{S(1, 6)});
        else
            EXPECT_EQ(Semaines(temoin, SalleA), std::vector<TypeDomaine>{S(1, 10)});
        std::vector<uint32_t> attendus{temoin, n};
        std::sort(attendus.begin(), attendus.end());
        EXPECT_EQ(dest, attendus);
    }
}

TEST_F(RessourcesCours, SemainesDUneRessourceDansUnTableauDeCours)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    const uint32_t simple = Simple(TypeEtatCours::Pose, S(1, 10), 7);
    F.RelationCours(simple, SalleA, S(1, 10));
    TypeParamModifDomaineRessource ordre;
    ordre.DRCAAjouter = S(4, 7);
    ordre.CreerSiInexistante = true;
    uint32_t modifies = 0;
    IPtr<IResultat> r = Service->ModifierDomaineRessourceTableau({pere, simple}, SalleA, ordre, modifies, O::OOT_ContinuerSiErreur);
    EXPECT_FALSE(r) << PremierEchec(r).toStdString();
    EXPECT_EQ(modifies, 3u);
    EXPECT_EQ(Semaines(fils1, SalleA), std::vector<TypeDomaine>{S(4, 5)});
    EXPECT_EQ(Semaines(fils2, SalleA), std::vector<TypeDomaine>{S(6, 7)});
    EXPECT_EQ(Semaines(pere, SalleA), std::vector<TypeDomaine>{S(4, 7)});
    EXPECT_EQ(Semaines(simple, SalleA), std::vector<TypeDomaine>{S(1, 10)});

    // Without the creation asked, a course lacking the resource fails; the others change.
    ordre.CreerSiInexistante = false;
    ordre.DRCAAjouter = DomaineVide;
    ordre.DRCAEnlever = S(1, 2);
    const uint32_t sans = Simple(TypeEtatCours::Pose, S(1, 10), 9);
    F.RelationCours(sans, Prof, S(1, 10));
    r = Service->ModifierDomaineRessourceTableau({simple, sans}, SalleA, ordre, modifies, O::OOT_ContinuerSiErreur);
    EXPECT_EQ(modifies, 1u);
    EXPECT_EQ(IPtr<IResultatOperationTableau>(Supports<IResultatOperationTableau>(r))->Echecs(), std::vector<uint32_t>{sans});
    EXPECT_EQ(Semaines(simple, SalleA), std::vector<TypeDomaine>{S(3, 10)});
}

} // namespace
} // namespace orv
