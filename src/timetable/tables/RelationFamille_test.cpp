/*
 * These tests file elements of eight kinds under sub-families and read the memberships back
 * through the lookups of TXiRelationFamille. The fixture ties each kind to a table, prepares the
 * tables, then creates two families with their sub-families, so a test starts with an empty
 * membership table. Ranger is the single way in, used for accepted and refused filings alike. The
 * expected lists depend on creation order, since article numbers are taken to grow with each
 * creation.
 */
#include "timetable/tables/RelationFamille.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CursusEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using GF = TypeGenreFamilles;
using Numeros = std::vector<uint32_t>;

// Every table an element can come from, the kinds associated with their tables as the base
// does, families and their sub-families.
class AppartenancesFamilles : public ::testing::Test
{
protected:
    // Associations come first, then the preparation of the tables, then the articles, because
    // families and sub-families can be created only in prepared tables.
    void SetUp() override
    {
        const TTypeInfo* genre = TypeInfoGenreFamilles();
        TAssocParGenreValeurEtTable& assoc = K.C.InfoParGenre;
        assoc.Declarer(genre, uint32_t(GF::GF_Matieres), K.C.Matieres.get());
        // Teachers, classes and rooms share the resources table, so their numbers never collide
        // with one another, while a student or a course may carry the same number as a room.
        for (GF g : {GF::GF_Professeurs, GF::GF_Classes, GF::GF_Salles})
            assoc.Declarer(genre, uint32_t(g), K.C.R.Ressources.get());
        assoc.Declarer(genre, uint32_t(GF::GF_Eleves), &Eleves);
        assoc.Declarer(genre, uint32_t(GF::GF_Cursus), &K.Cursus);
        assoc.Declarer(genre, uint32_t(GF::GF_Modules), &K.Modules);
        assoc.Declarer(genre, uint32_t(GF::GF_Cours), K.C.Cours.get());
        K.C.Preparer({&Modalites, &Eleves, &Familles, &SousFamilles, &Relations});

        // Niveaux gets T1 then T2, and Pôles gets Sciences. T1 therefore has a lower number than
        // T2, which the order checks below rely on.
        FNiveaux = Famille(QStringLiteral("Niveaux"));
        FPoles = Famille(QStringLiteral("Pôles"));
        FT1 = SousFamille(FNiveaux, QStringLiteral("T1"));
        FT2 = SousFamille(FNiveaux, QStringLiteral("T2"));
        FSciences = SousFamille(FPoles, QStringLiteral("Sciences"));
    }

    uint32_t Famille(const QString& ANom)
    {
        TypeFamille f;
        Familles.InitialiserArticle(f);
        f.Nom = ANom;
        return Familles.CreerCS(f);
    }
    // The family number is passed as given, so the sub-family belongs to exactly one family, the
    // one the cross-family case below departs from.
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        TypeSousFamille s;
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return SousFamilles.CreerCS(s);
    }
    uint32_t Eleve(const QString& ANom)
    {
        TypeEleve e;
        Eleves.InitialiserArticle(e);
        e.Nom = ANom;
        return Eleves.CreerCS(e);
    }
    // Returns the new membership's number. Nothing is checked here: a missing reference or a
    // duplicate surfaces as the exception thrown by CreerCS, which the tests expect.
    uint32_t Ranger(uint32_t AElement, GF AGenre, uint32_t AFamille, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = AGenre;
        r.NumeroFamille = AFamille;
        r.NumeroSousFamille = ASousFamille;
        return Relations.CreerCS(r);
    }

    // Members are built in declaration order and destroyed in reverse. K must stay first and
    // Relations after the tables it points to, as the constructors take pointers into the earlier
    // members.
    TTablesCursusEssai K;
    TXiModaliteAdmission Modalites;
    TXiEleve Eleves{K.C.R.Connecte.get(), K.C.R.Configuration.get(), &K.C.R.Civilites, K.C.R.Copies.get(),
                    K.C.R.Lieux.get(),    &Modalites,                 &K.C.R.Pays,      &K.C.R.Provinces};
    TXiFamille Familles{K.C.R.Configuration.get(), K.C.R.Copies.get()};
    TXiSousFamille SousFamilles{K.C.R.Configuration.get(), &Familles};
    TXiRelationFamille Relations{K.C.Cours.get(), &K.Cursus,          &Eleves, &Familles, K.C.Matieres.get(),
                                 &K.Modules,      K.C.R.Ressources.get(), &SousFamilles};
    // Numbers of the families and sub-families, 0 until SetUp fills them.
    uint32_t FNiveaux = 0, FPoles = 0, FT1 = 0, FT2 = 0, FSciences = 0;
};

} // namespace

TEST_F(AppartenancesFamilles, LElementEstChercheDansLaTableDeSonGenre)
{
    const uint32_t prof = K.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"));
    const uint32_t classe = K.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("BTS1"));
    const uint32_t salle = K.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("A12"));
    const uint32_t eleve = Eleve(QStringLiteral("Martin"));
    const uint32_t cursus = K.UnCursus(QStringLiteral("Licence"));
    const uint32_t module = K.UnModule(QStringLiteral("UE1"));
    const uint32_t cours = K.C.UnCours();
    // A subject whose number is no resource's.
    uint32_t matiere = 0;
    // Subjects are created until one has a number that no resource uses; otherwise the refusal
    // under GF_Salles below would prove nothing. If the three resources held 1 to 3 and subjects
    // counted from 1, the loop would stop at subject 4. The label uses the previous number, so it
    // changes on each pass.
    TypeRessource ressource;
    do
        matiere = K.UneMatiere(QStringLiteral("Matière %1").arg(matiere));
    while (K.C.R.Ressources->TryGet(matiere, ressource));

    struct Cas
    {
        GF Genre;
        uint32_t Element;
    };
    // All eight go into the same sub-family. Equal numbers from different tables do not clash,
    // because the kind is part of the unique key.
    for (const Cas& c : {Cas{GF::GF_Matieres, matiere}, Cas{GF::GF_Professeurs, prof}, Cas{GF::GF_Classes, classe},
                         Cas{GF::GF_Eleves, eleve}, Cas{GF::GF_Salles, salle}, Cas{GF::GF_Cursus, cursus},
                         Cas{GF::GF_Modules, module}, Cas{GF::GF_Cours, cours}})
        EXPECT_NE(Ranger(c.Element, c.Genre, FNiveaux, FT1), 0u) << EnTexte(c.Genre).toStdString();

    EXPECT_THROW(Ranger(matiere, GF::GF_Salles, FNiveaux, FT1), EExceptionReferencementInvalide)
        << "a subject's number that is no resource";
    // Only one student exists, so a number 100 higher matches none.
    EXPECT_THROW(Ranger(eleve + 100, GF::GF_Eleves, FNiveaux, FT1), EExceptionReferencementInvalide);
    // Zero is refused in turn for the element, the sub-family and the family: none of the three
    // references is optional.
    EXPECT_THROW(Ranger(0, GF::GF_Cours, FNiveaux, FT1), EExceptionReferencementInvalide);
    EXPECT_THROW(Ranger(cours, GF::GF_Cours, FNiveaux, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(Ranger(cours, GF::GF_Cours, 0, FT1), EExceptionReferencementInvalide);
    // The eight accepted filings remain; the five refused ones left no article behind.
    EXPECT_EQ(Relations.NombreArticles(), 8u);

    // An article that a membership refers to cannot be deleted. For the room this works through
    // the table associated with its kind.
    EXPECT_THROW(K.C.R.Ressources->DetruireCS(salle), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(SousFamilles.DetruireCS(FT1), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Familles.DetruireCS(FNiveaux), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AppartenancesFamilles, UnElementParSousFamilleEtPlusieursSousFamillesParFamille)
{
    const uint32_t salle = K.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("A12"));
    // T2 is filed before T1 on purpose, so that an order by membership can be told from an order
    // by sub-family number.
    const uint32_t aT2 = Ranger(salle, GF::GF_Salles, FNiveaux, FT2);
    const uint32_t aSciences = Ranger(salle, GF::GF_Salles, FPoles, FSciences);
    const uint32_t aT1 = Ranger(salle, GF::GF_Salles, FNiveaux, FT1);
    // Same element, family, kind and sub-family as aT1: the unique index refuses the second
    // filing.
    EXPECT_THROW(Ranger(salle, GF::GF_Salles, FNiveaux, FT1), EExceptionCreationImpossible);
    // The sub-family's own family is not compared with the membership's.
    const uint32_t croisee = Ranger(salle, GF::GF_Salles, FPoles, FT1);

    // The cross-family membership also names T1 but belongs to Pôles, so it stays out of the
    // Niveaux list.
    EXPECT_EQ(Relations.NumerosArticlesDeFamilleEtDElementNumeroEtGenre(FNiveaux, salle, GF::GF_Salles),
              (Numeros{aT2, aT1}));
    EXPECT_EQ(Relations.NumerosSousFamillesDeFamilleDElementNumeroEtGenre(FNiveaux, salle, GF::GF_Salles),
              (Numeros{FT2, FT1}));
    // The four memberships give T2, Sciences, T1, T1; the second T1 is dropped and the first keeps
    // its place.
    EXPECT_EQ(Relations.NumerosSousFamillesDElementNumeroEtGenre(salle, GF::GF_Salles),
              (Numeros{FT2, FSciences, FT1})) << "each sub-family once, in the order of the memberships";
    EXPECT_EQ(Relations.NumerosArticlesDElementNumeroEtGenre(salle, GF::GF_Salles),
              (Numeros{aT2, aSciences, aT1, croisee}));
    EXPECT_EQ(Relations.NumeroArticleDElementFamilleGenreEtSousFamille(salle, FNiveaux, GF::GF_Salles, FT1), aT1);
    EXPECT_EQ(Relations.NumeroArticleDeSousFamilleEtDElementNumeroEtGenre(FPoles, FT1, salle, GF::GF_Salles), croisee);
    // Under Pôles the room sits in Sciences and T1 only, so T2 finds nothing although the room is
    // in T2 under Niveaux.
    EXPECT_EQ(Relations.NumeroArticleDeSousFamilleEtDElementNumeroEtGenre(FPoles, FT2, salle, GF::GF_Salles), 0u);
    EXPECT_EQ(Relations.NumeroArticleDElementFamilleGenreEtSousFamille(salle, FNiveaux, GF::GF_Classes, FT1), 0u)
        << "the same number under another kind is another element";
}

TEST_F(AppartenancesFamilles, ListesDesFamillesEtDesSousFamilles)
{
    const uint32_t salle = K.C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("A12"));
    const uint32_t classe = K.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("BTS1"));
    const uint32_t prof = K.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"));
    // The room must have the lower number, while the class is filed first in each sub-family.
    // Without this gap, sorting by element and sorting by article would give the same lists.
    ASSERT_LT(salle, classe);
    const uint32_t classeT2 = Ranger(classe, GF::GF_Classes, FNiveaux, FT2);
    const uint32_t salleT2 = Ranger(salle, GF::GF_Salles, FNiveaux, FT2);
    const uint32_t classeT1 = Ranger(classe, GF::GF_Classes, FNiveaux, FT1);
    const uint32_t profSciences = Ranger(prof, GF::GF_Professeurs, FPoles, FSciences);
    const uint32_t salleT1 = Ranger(salle, GF::GF_Salles, FNiveaux, FT1);

    // If the five filings got articles 1 to 5, T1 holds 3 and 5 and T2 holds 1 and 2, so the list
    // reads 3, 5, 1, 2.
    EXPECT_EQ(Relations.NumerosArticlesDeFamilleNumero(FNiveaux), (Numeros{classeT1, salleT1, classeT2, salleT2}))
        << "by sub-family, then article";
    EXPECT_EQ(Relations.NumerosArticlesDeSousFamilleNumero(FT2), (Numeros{classeT2, salleT2}));
    EXPECT_EQ(Relations.NumerosArticlesDeSousFamilleNumero(FSciences), (Numeros{profSciences}));
    // Both memberships are of the same class, so the article number decides and T2, filed first,
    // leads.
    EXPECT_EQ(Relations.NumerosArticlesDeFamilleNumeroDuGenre(FNiveaux, GF::GF_Classes), (Numeros{classeT2, classeT1}));
    EXPECT_EQ(Relations.NumerosArticlesDeFamilleNumeroDuGenre(FNiveaux, GF::GF_Professeurs), Numeros{});

    // Empty results instead of exceptions: family 0, an unknown sub-family, a teacher's number
    // asked for as a room, an unknown element, and a room with no membership in Pôles.
    for (const Numeros& vide : {Relations.NumerosArticlesDeFamilleNumero(0),
                                Relations.NumerosArticlesDeSousFamilleNumero(99),
                                Relations.NumerosArticlesDElementNumeroEtGenre(prof, GF::GF_Salles),
                                Relations.NumerosSousFamillesDElementNumeroEtGenre(99, GF::GF_Cours),
                                Relations.NumerosSousFamillesDeFamilleDElementNumeroEtGenre(FPoles, salle, GF::GF_Salles)})
        EXPECT_TRUE(vide.empty());
}
