#include "solver/familles/ContraintesMatiere.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/tables/RelationMatieres.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using S = TypeSymptome;
using test::TBaseEssaiVide;
using test::TypeElementVu;
using Vus = std::vector<TypeElementVu>;

TypeDomaine SemMatiere(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

class MatiereEssai : public ::testing::Test
{
protected:
    uint32_t UneMatiere(const char* ANom, uint32_t AMaxJour = 0, uint32_t AMaxHebdo = 0)
    {
        const uint32_t m = F.Matiere(QString::fromUtf8(ANom));
        TypeMatiere article = F.Base->XiMatiere()->Get(m);
        article.MaxHeuresJour = AMaxJour;
        article.MaxHeuresHebdo = AMaxHebdo;
        F.Base->XiMatiere()->ModifierCS(m, article);
        return m;
    }
    void Incompatibles(uint32_t A, uint32_t B)
    {
        for (const auto& [m1, m2] : {std::pair{A, B}, std::pair{B, A}}) {
            TypeRelationMatieres r;
            F.Base->XiRelationMatieres()->InitialiserArticle(r);
            r.NumeroMatiere1 = m1;
            r.NumeroMatiere2 = m2;
            F.Base->XiRelationMatieres()->CreerCS(r);
            if (A == B)
                break;
        }
    }
    uint32_t DeMatiere(uint32_t ACours, uint32_t AMatiere)
    {
        F.ModifierCours(ACours, [&](TypeCours& C) { C.NumeroMatiere = AMatiere; });
        return ACours;
    }

    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray Incompatibilite{&TMetaContrainteIncompatibiliteMatiere::Classe()};
    TMetaContrainteClassDynArray Jour{&TMetaContrainteMaxHoraireJourMatiere::Classe()};
    TMetaContrainteClassDynArray Semaine{&TMetaContrainteMaxHoraireSemaineMatiere::Classe()};
};

TEST_F(MatiereEssai, UneMatiereIncompatibleInterditLeJourDansSesSemaines)
{
    const uint32_t maths = UneMatiere("Maths"), musique = UneMatiere("Musique"), dessin = UneMatiere("Dessin");
    Incompatibles(maths, musique);
    // Music for the class on Tuesday at place 3, weeks 3 to 10; drawing on Thursday.
    const uint32_t mardi = DeMatiere(F.CoursPose(F.Place(1, 3), 2, SemMatiere(3, 10), {F.Classe}), musique);
    DeMatiere(F.CoursPose(F.Place(3, 3), 2, DomainePlein, {F.Classe}), dessin);
    const uint32_t evalue = DeMatiere(F.CoursAPoser(1, DomainePlein, {F.Classe, F.Prof}), maths);
    Possede<TEvaluation> e = F.Evaluer(evalue, Incompatibilite);
    ASSERT_EQ(e->NombreContraintes(), 1); // the class only, not the teacher
    const Vus interdit{{S::DMatieresIncompatibles, SemMatiere(3, 10), F.Classe, {mardi}}};
    // Every hour of Tuesday, in weeks 3 to 10 only; the other days stay possible.
    for (int32_t h : {0, 3, 10, 19})
        EXPECT_EQ(F.Diagnostic(*e, 1, h), interdit) << h;
    EXPECT_TRUE(F.Diagnostic(*e, 1, 10, SemMatiere(11, 52)).empty());
    for (int32_t j : {0, 2, 3})
        EXPECT_TRUE(F.Diagnostic(*e, j, 10).empty()) << j;

    // A part of the class counts too: its evaluation sees the class's Tuesday course.
    const uint32_t pourPartie = DeMatiere(F.CoursAPoser(1, DomainePlein, {F.TD1}), maths);
    EXPECT_EQ(F.Diagnostic(*F.Evaluer(pourPartie, Incompatibilite), 1, 8),
              (Vus{{S::DMatieresIncompatibles, SemMatiere(3, 10), F.TD1, {mardi}}}));

    // A subject without incompatible subjects, or the blank subject: no constraint at all.
    for (uint32_t m : {dessin, F.Base->XiMatiere()->FNumeroArticleVide})
        EXPECT_EQ(F.Evaluer(DeMatiere(evalue, m), Incompatibilite)->NombreContraintes(), 0) << m;
}

TEST_F(MatiereEssai, UneMatiereIncompatibleAvecElleMemeUneFoisParJour)
{
    const uint32_t eps = UneMatiere("EPS");
    Incompatibles(eps, eps);
    const uint32_t lundi = DeMatiere(F.CoursPose(F.Place(0, 2), 2, DomainePlein, {F.Classe}), eps);
    const uint32_t evalue = DeMatiere(F.CoursAPoser(2, DomainePlein, {F.Classe}), eps);
    Possede<TEvaluation> e = F.Evaluer(evalue, Incompatibilite);
    EXPECT_EQ(F.Diagnostic(*e, 0, 12), (Vus{{S::DMatieresIncompatibles, DomainePlein, F.Classe, {lundi}}}));
    EXPECT_TRUE(F.Diagnostic(*e, 1, 12).empty());

    // With a daily maximum, the subject is no longer incompatible with itself.
    TypeMatiere m = F.Base->XiMatiere()->Get(eps);
    m.MaxHeuresJour = 4;
    F.Base->XiMatiere()->ModifierCS(eps, m);
    EXPECT_EQ(F.Evaluer(evalue, Incompatibilite)->NombreContraintes(), 0);
}

TEST_F(MatiereEssai, MaximumDuJourCompteLesPlacesDeLaMatiere)
{
    const uint32_t maths = UneMatiere("Maths", 4);
    const uint32_t autre = UneMatiere("Anglais", 4);
    // Two places of maths for the class on Monday, two of maths for its part on Tuesday, and a
    // course of another subject that does not count.
    const uint32_t classe = DeMatiere(F.CoursPose(F.Place(0, 0), 2, DomainePlein, {F.Classe}), maths);
    const uint32_t partie = DeMatiere(F.CoursPose(F.Place(1, 0), 2, DomainePlein, {F.TD1}), maths);
    DeMatiere(F.CoursPose(F.Place(0, 4), 2, DomainePlein, {F.Classe}), autre);

    struct Cas
    {
        const char* Nom;
        uint32_t Ressource, Duree;
        int32_t Jour;
        Vus Attendu;
    };
    const Cas cas[] = {
        {"2 + 2 places within 4", F.Classe, 2, 0, {}},
        {"2 + 3 places beyond 4", F.Classe, 3, 0, {{S::DMaxHeureJourMatiere, DomainePlein, F.Classe, {classe}}}},
        {"a class ignores its part's courses", F.Classe, 3, 1, {}},
        {"a part counts its own", F.TD1, 3, 1, {{S::DMaxHeureJourMatiere, DomainePlein, F.TD1, {partie}}}},
        {"a part counts its class's", F.TD1, 3, 0, {{S::DMaxHeureJourMatiere, DomainePlein, F.TD1, {classe}}}},
        {"a free day", F.TD1, 4, 2, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t evalue = DeMatiere(F.CoursAPoser(c.Duree, DomainePlein, {c.Ressource}), maths);
        EXPECT_EQ(F.Diagnostic(*F.Evaluer(evalue, Jour), c.Jour, 10), c.Attendu);
    }
    // Without a daily maximum, no constraint.
    const uint32_t libre = DeMatiere(F.CoursAPoser(2, DomainePlein, {F.Classe}), UneMatiere("Libre"));
    EXPECT_EQ(F.Evaluer(libre, Jour)->NombreContraintes(), 0);
}

TEST_F(MatiereEssai, LaMatiereRepousseSonJourEtSesVoisins)
{
    const uint32_t maths = UneMatiere("Maths", 6);
    // Two places of maths on Wednesday in weeks 1 to 10, one on Monday in weeks 5 to 20.
    DeMatiere(F.CoursPose(F.Place(2, 0), 2, SemMatiere(1, 10), {F.Classe}), maths);
    DeMatiere(F.CoursPose(F.Place(0, 0), 1, SemMatiere(5, 20), {F.Classe}), maths);
    const uint32_t evalue = DeMatiere(F.CoursAPoser(1, DomainePlein, {F.Classe}), maths);
    Possede<TEvaluation> e = F.Evaluer(evalue, Jour, DomainePlein, true);

    const int32_t jours = F.Base->ParametresTemps()->JoursOuvres().Count();
    struct Cas
    {
        int32_t Jour, Semaine, Repulsion;
    };
    const Cas cas[] = {
        {0, 3, 0},              // Monday, before the Monday course's weeks
        {0, 6, 1 * jours},      // the Monday course's own day
        {1, 3, 2},              // Tuesday: neighbour of Wednesday
        {1, 6, 2 + 1},          // and of Monday
        {2, 6, 2 * jours},      // the Wednesday course's own day
        {2, 12, 0},             // after its weeks
        {3, 6, 2},              // Thursday: neighbour of Wednesday
        {4, 6, 0},              // Friday: nothing
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "day " << c.Jour << ", week " << c.Semaine);
        TValeurPlaceCours v;
        e->GetValeurPlace(TypeCoordGrille::Creer(c.Jour, 12), v, false);
        EXPECT_EQ(v.Valeurs(TypeGenreValPlace::GVP_RepulsionMatiere)[size_t(c.Semaine - 1)], c.Repulsion);
    }
}

TEST_F(MatiereEssai, MaximumDeLaSemaine)
{
    const uint32_t maths = UneMatiere("Maths", 0, 5);
    const uint32_t lundi = DeMatiere(F.CoursPose(F.Place(0, 0), 2, SemMatiere(1, 5), {F.Classe}), maths);
    const uint32_t jeudi = DeMatiere(F.CoursPose(F.Place(3, 6), 2, SemMatiere(3, 8), {F.Classe}), maths);
    const uint32_t un = DeMatiere(F.CoursAPoser(1, DomainePlein, {F.Classe}), maths);
    const uint32_t deux = DeMatiere(F.CoursAPoser(2, DomainePlein, {F.Classe}), maths);
    EXPECT_TRUE(F.Diagnostic(*F.Evaluer(un, Semaine), 4, 10).empty());
    Possede<TEvaluation> e = F.Evaluer(deux, Semaine);
    // Weeks 3 to 5: 4 places taken, beyond 5 - 2, at every place of the week.
    for (const auto& [j, h] : {std::pair{0, 10}, {3, 0}, {5, 18}})
        EXPECT_EQ(F.Diagnostic(*e, j, h), (Vus{{S::DMaxHeureHebdoMatiere, SemMatiere(3, 5), F.Classe, {lundi, jeudi}}}));
}

} // namespace
} // namespace orv
