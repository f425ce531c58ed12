// Weightings, type, site and course templates on the processed weeks: a placed course split so
// that only its part on those weeks changes, a waiting mobile course changed whole, a child's
// type reaching its parent, an unchanged value changing nothing, the call a type asks for, and a
// template applied to a family as one change or not at all.

#include "services/cours/ImplServiceCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using test::TBaseEssaiVide;

class ValeursCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseEssaiVide::Semaines(ADebut, AFin); }
    uint32_t Ponderation(uint32_t AValeur)
    {
        TypePonderation p{0, AValeur};
        return B.XiPonderation()->CreerCS(p);
    }
    uint32_t Typologie(const QString& ANom, TypeAppelObligTypologieCours AAppel)
    {
        TypeTypologieCours t;
        B.XiTypologieCours()->InitialiserArticle(t);
        t.Nom = ANom;
        t.AppelObligatoire = AAppel;
        return B.XiTypologieCours()->CreerCS(t);
    }
    uint32_t NombreCours() { return B.XiCours()->NombreArticles(); }
    uint32_t PonderationInitiale(uint32_t ACours) { return Lire(ACours).NumeroPonderation; }
};

TEST_F(ValeursCours, PonderationSurLesSemainesTraitees)
{
    const uint32_t lourde = Ponderation(3);
    const uint32_t nonPlace = B.ParametresTemps()->NONPLACE();

    // A placed course changed on half its weeks: the part on those weeks carries the value, the
    // other keeps the old one, and the destination is the family it ends in.
    const uint32_t pose = Simple(TypeEtatCours::Pose, S(1, 10), 4);
    const uint32_t ancienne = PonderationInitiale(pose);
    TTableauNumeros dest;
    EXPECT_FALSE(Service->ModifierPonderationTableau({pose}, lourde, S(1, 5), dest, O::OOT_AnnulerSiErreur));
    ASSERT_EQ(dest, TTableauNumeros{pose});
    ASSERT_TRUE(B.XiCours()->EstPere(pose));
    const std::vector<uint32_t> fils = B.RequetesCours()->ListeFils(pose);
    ASSERT_EQ(fils.size(), 2u);
    for (uint32_t f : fils) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Lire(f).NumeroPonderation, Lire(f).DomaineCours == S(1, 5) ? lourde : ancienne);
    }

    // A waiting mobile course is never split.
    const uint32_t mobile = Simple(TypeEtatCours::APoser, S(1, 10));
    Modifier(mobile, [&](TypeCours& k) {
        k.CoursMobile = true;
        k.DomaineCours = DomaineVide;
        k.NombreSemaines = 4;
        k.Place = nonPlace;
    });
    const uint32_t avant = NombreCours();
    EXPECT_FALSE(Service->ModifierPonderationT2Tableau({mobile}, lourde, S(1, 5), dest, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(dest, TTableauNumeros{mobile});
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(Lire(mobile).ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(Lire(mobile).NumeroPonderationT2, lourde);

    // The value a course already has: a success that changes nothing, not even a split.
    const uint32_t deja = Simple(TypeEtatCours::Pose, S(1, 10), 6);
    const TypeCours lu = Lire(deja);
    EXPECT_FALSE(Service->ModifierPonderationTableau({deja}, lu.NumeroPonderation, S(1, 5), dest, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(dest, TTableauNumeros{deja});
    EXPECT_EQ(Lire(deja).ParenteCours, TypeParenteCours::CoursSimple);
    EXPECT_EQ(Lire(deja).DerniereModif, lu.DerniereModif);

    // Refusals, each a failed element leaving the course as it was.
    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        uint32_t Valeur;
        TypeDomaine Semaines;
        bool SansDroit;
        QString Message;
    };
    const uint32_t autre = Simple(TypeEtatCours::Pose, S(1, 10), 8);
    const std::vector<Cas> cas = {
        {"semaines hors du cours", autre, lourde, S(20, 22), false, QStringLiteral("Modification impossible")},
        {"ponderation inexistante", autre, 999, S(1, 5), false, QStringLiteral("Article inexistant")},
        {"ponderation nulle", autre, 0, S(1, 5), false, QStringLiteral("Article inexistant")},
        {"sans droit", autre, lourde, S(1, 5), true, QStringLiteral("Droits insuffisants")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Droits->Modification = !c.SansDroit;
        const IPtr<IResultat> r = Service->ModifierPonderationTableau({c.Cours}, c.Valeur, c.Semaines, dest,
                                                                      O::OOT_ContinuerSiErreur);
        EXPECT_TRUE(PremierEchec(r).startsWith(c.Message)) << PremierEchec(r).toStdString();
        EXPECT_EQ(Lire(c.Cours).ParenteCours, TypeParenteCours::CoursSimple);
        EXPECT_EQ(Lire(c.Cours).NumeroPonderation, ancienne);
    }
}

TEST_F(ValeursCours, TypeDUnFilsJusquAuPereEtAppelDuType)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    Modifier(fils1, [](TypeCours& k) { k.AppelOblig = true; });
    // The parent is rebuilt from its children after the change, keeping the type that comes
    // first by name: the new type is named to come before the other child's ("Aucun").
    const uint32_t sansAppel = Typologie(QStringLiteral("Atelier"), TypeAppelObligTypologieCours::aotcNon);
    TTableauNumeros dest;
    EXPECT_FALSE(Service->ModifierTypologieTableau({fils1}, sansAppel, S(1, 5), dest, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(Lire(fils1).NumeroTypologie, sansAppel);
    EXPECT_EQ(Lire(pere).NumeroTypologie, sansAppel);
    EXPECT_NE(Lire(fils2).NumeroTypologie, sansAppel);
    EXPECT_FALSE(Lire(fils1).AppelOblig);

    // A type that says nothing of the call leaves it.
    const uint32_t muet = Typologie(QStringLiteral("TD"), TypeAppelObligTypologieCours::aotcNonRenseignee);
    Modifier(fils2, [](TypeCours& k) { k.AppelOblig = true; });
    EXPECT_FALSE(Service->ModifierTypologieTableau({fils2}, muet, S(6, 10), dest, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(Lire(fils2).NumeroTypologie, muet);
    EXPECT_TRUE(Lire(fils2).AppelOblig);

    // Site 0 takes the site away.
    Modifier(fils2, [](TypeCours& k) { k.NumeroSite = 0; });
    EXPECT_FALSE(Service->ModifierSiteTableau({fils2}, 0, S(6, 10), dest, O::OOT_AnnulerSiErreur));
}

TEST_F(ValeursCours, ModeleAppliqueALaFamilleOuPasDuTout)
{
    const uint32_t lourde = Ponderation(5);
    const uint32_t type = Typologie(QStringLiteral("Labo"), TypeAppelObligTypologieCours::aotcNonRenseignee);
    TypeModeleCours m;
    B.XiModeleCours()->InitialiserArticle(m);
    m.Nom = QStringLiteral("Modele");
    m.NumeroPonderation = lourde;
    m.NumeroTypologie = type;
    m.Effectif = 24;
    m.Memo = QStringLiteral("memo du modele");
    const uint32_t modele = B.XiModeleCours()->CreerCS(m);

    // Given a child, the whole family takes the template.
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    Service->AppliquerModeleCours(fils1, modele, S(1, 10), true, false);
    for (uint32_t n : {fils1, fils2, pere}) {
        ASSERT_TRUE(B.XiCours()->Existe(n));
        SCOPED_TRACE(n);
        EXPECT_EQ(Lire(n).NumeroPonderation, lourde);
        EXPECT_EQ(Lire(n).NumeroPonderationT2, lourde);
        EXPECT_EQ(Lire(n).NumeroTypologie, type);
        EXPECT_EQ(Lire(n).EffectifCours, 24u);
    }
    EXPECT_EQ(B.XiCours()->GetTexteMemo(fils2), QStringLiteral("memo du modele"));

    // Placement properties: a simple course made mobile and splittable; applied again, the
    // properties it has already change nothing and refuse nothing.
    m.CoursMobile = true;
    m.Fractionnement = TypeGenreFractionnement::SansSuperposition;
    m.Nom = QStringLiteral("Mobile");
    const uint32_t mobile = B.XiModeleCours()->CreerCS(m);
    const uint32_t simple = Simple();
    Service->AppliquerModeleCours(simple, mobile, S(1, 10), false, true);
    EXPECT_TRUE(Lire(simple).CoursMobile);
    EXPECT_EQ(Lire(simple).Fractionnement, TypeGenreFractionnement::SansSuperposition);
    EXPECT_TRUE(MessageLeve([&] { Service->AppliquerModeleCours(simple, mobile, S(1, 10), false, true); }).isEmpty());

    // One course of the family refusing a step (the second child lives outside the weeks given)
    // undoes every step on every course, and the refusal reaches the caller.
    uint32_t autre1 = 0, autre2 = 0;
    const uint32_t autrePere = Famille(autre1, autre2);
    const uint32_t ponderationAvant = Lire(autre1).NumeroPonderation;
    const QString message = MessageLeve([&] { Service->AppliquerModeleCours(autre1, modele, S(1, 5), false, false); });
    EXPECT_FALSE(message.isEmpty());
    for (uint32_t n : {autre1, autre2, autrePere}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Lire(n).NumeroPonderation, ponderationAvant);
        EXPECT_EQ(Lire(n).EffectifCours, 0u);
    }
}

TEST_F(ValeursCours, ModeleRefuseSurUnCoursProtege)
{
    // A template whose type asks for the call: setting it on a course protected against the
    // user is refused, and with it the whole template, on every course of the family.
    const uint32_t appel = Typologie(QStringLiteral("Appel"), TypeAppelObligTypologieCours::aotcOui);
    TypeModeleCours m;
    B.XiModeleCours()->InitialiserArticle(m);
    m.Nom = QStringLiteral("Avec appel");
    m.NumeroPonderation = Ponderation(7);
    m.NumeroTypologie = appel;
    m.Effectif = 12;
    const uint32_t modele = B.XiModeleCours()->CreerCS(m);
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    // Nobody is connected: a course owned by someone is protected against the user.
    TypeCopieUtilisateur copie{0, 42, QStringLiteral("proprietaire"), 0};
    const uint32_t proprietaire = B.XiCopieUtilisateur()->CreerCS(copie);
    Modifier(fils2, [&](TypeCours& k) {
        k.Protection = TypeProtectionAcces::AccesProtege;
        k.Proprietaire = proprietaire;
    });
    // The array step that refused raises its collector's result.
    EXPECT_EQ(MessageLeve([&] { Service->AppliquerModeleCours(fils1, modele, S(1, 10), true, false); }),
              QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles"));
    for (uint32_t n : {fils1, fils2, pere}) {
        SCOPED_TRACE(n);
        EXPECT_NE(Lire(n).NumeroTypologie, appel);
        EXPECT_FALSE(Lire(n).AppelOblig);
        EXPECT_EQ(Lire(n).EffectifCours, 0u);
    }
}

TEST_F(ValeursCours, CursusLiesEtDelies)
{
    const auto cursus = [&](const QString& ANom) {
        TypeCursus k;
        B.XiCursus()->InitialiserArticle(k);
        k.Libelle = ANom;
        k.Code = ANom;
        return B.XiCursus()->CreerCS(k);
    };
    const uint32_t c1 = cursus(QStringLiteral("Bac"));
    const uint32_t c2 = cursus(QStringLiteral("BTS"));
    const uint32_t cours = Simple();
    Service->ModifierCursus(cours, {c1, c2}, {});
    EXPECT_EQ(B.XiRelationCoursCursus()->NumerosCursusDeCoursNumero(cours), (std::vector<uint32_t>{c1, c2}));
    // Removed and added in one call: the link is made again.
    Service->ModifierCursus(cours, {c1}, {c1, c2});
    EXPECT_EQ(B.XiRelationCoursCursus()->NumerosCursusDeCoursNumero(cours), std::vector<uint32_t>{c1});
    EXPECT_EQ(B.XiRelationCoursCursus()->NombreArticles(), 1u);

    // A link to a cursus that does not exist fails after the removals: they are undone too.
    EXPECT_ANY_THROW(Service->ModifierCursus(cours, {999}, {c1}));
    EXPECT_EQ(B.XiRelationCoursCursus()->NumerosCursusDeCoursNumero(cours), std::vector<uint32_t>{c1});

    // Every potential week locked: refused.
    B.ParametresTemps()->SetDomaineVerrouillage(S(1, 10));
    EXPECT_EQ(MessageLeve([&] { Service->AffecterCursus(cours, c2); }),
              QStringLiteral("La modification demandée est inefficace sur le domaine"));
    const IPtr<IResultat> r = Service->ModifierCursusTableau({cours}, {c2}, {}, O::OOT_ContinuerSiErreur);
    EXPECT_EQ(PremierEchec(r), QStringLiteral("La modification demandée est inefficace sur le domaine"));
    EXPECT_EQ(B.XiRelationCoursCursus()->NumerosCursusDeCoursNumero(cours), std::vector<uint32_t>{c1});
}

} // namespace
} // namespace orv
