#include "rules/suitedrapeaux/SuiteDrapeauxExtraction.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/fichierparametres/FichierParametresUtilisateur.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {

namespace {

// The relations test base with the settings of its user registered, as the open base has them
// while its settings file is read.
class SuiteDrapeauxExtractionTest : public ::testing::Test
{
protected:
    ~SuiteDrapeauxExtractionTest() override { LibererParametresUtilisateurDeLaBase(Base.Base); }

    TBaseXiOV& b() { return *Base.Base; }
    uint32_t Relation(uint32_t A1, uint32_t A2)
    {
        return b().XiRelationRessources()->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
            b().XiRessource()->GenreRessourceNumero(A1), A1, b().XiRessource()->GenreRessourceNumero(A2), A2);
    }
    bool Extrait(uint32_t A1, uint32_t A2) { return b().XiRelationRessources()->Get(Relation(A1, A2)).EstExtrait; }
    void Marquer(uint32_t A1, uint32_t A2, bool AValeur)
    {
        const uint32_t n = Relation(A1, A2);
        TypeRelationRessources r = b().XiRelationRessources()->Get(n);
        r.EstExtrait = AValeur;
        b().XiRelationRessources()->ModifierArticle(n, r);
    }
    void MarquerCours(uint32_t ANumero, bool AExtrait)
    {
        TypeCours c = b().XiCours()->Get(ANumero);
        c.EstExtrait = AExtrait;
        b().XiCours()->ModifierArticle(ANumero, c);
    }
    bool PartitionsExtraites(uint32_t AClasse)
    {
        bool toutes = true;
        for (uint32_t p : b().XiPartition()->NumerosArticlesDeClasseNumero(AClasse))
            toutes = toutes && b().XiPartition()->Get(p).EstExtrait;
        return toutes;
    }

    test::TBaseEssaiRelations Base;
    TParametresUtilisateur& P = RangerParametresUtilisateurDansLaBase(FairePossede<TParametresUtilisateur>(*Base.Base));
    TSuiteDrapeauxExtraction Suite;
};

// A class, group or room group shows all its components or none: one extracted relation to a
// component unfolds it, and the others follow, with a class's partitions and a group's rooms'
// own rows; a resource with none stays folded.
TEST_F(SuiteDrapeauxExtractionTest, LesRelationsSuiventLeDeploiementDeLeurRessource)
{
    struct Cas
    {
        uint32_t Mere;
        std::vector<uint32_t> Composantes;
        bool UneExtraite;
    };
    const Cas cas[] = {
        {Base.Classe6A, {Base.TD6AG1, Base.TD6AG2, Base.Latin6A}, true},
        {Base.Classe6B, {Base.TD6BG1, Base.TD6BG2, Base.Allemand6B}, false},
        {Base.Labo, {Base.Labo1, Base.Labo2, Base.Labo3}, true},
        {Base.Langues, {Base.TD6AG1, Base.TD6BG1}, false},
    };
    for (const Cas& c : cas)
        for (size_t i = 0; i < c.Composantes.size(); ++i)
            Marquer(c.Mere, c.Composantes[i], c.UneExtraite && i == 1);
    for (uint32_t salle : {Base.Labo1, Base.Labo2, Base.Labo3})
        Marquer(salle, salle, false);

    Suite.DeployerRelations(P);

    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Mere);
        for (uint32_t composante : c.Composantes)
            EXPECT_EQ(Extrait(c.Mere, composante), c.UneExtraite) << composante;
    }
    EXPECT_TRUE(PartitionsExtraites(Base.Classe6A));
    EXPECT_FALSE(PartitionsExtraites(Base.Classe6B));
    for (uint32_t salle : {Base.Labo1, Base.Labo2, Base.Labo3})
        EXPECT_TRUE(Extrait(salle, salle)) << salle;
    // A resource's own row is not a component's.
    EXPECT_TRUE(Extrait(Base.Classe6B, Base.Classe6B));
}

// The whole family takes the flag, even when the parent already had it.
TEST_F(SuiteDrapeauxExtractionTest, UnCoursPereEmporteSesFils)
{
    MarquerCours(Base.EPSPere, false);
    MarquerCours(Base.EPSFils1, true);
    Suite.MarquerCoursExtrait(P, Base.EPSPere, false);
    for (uint32_t n : {Base.EPSPere, Base.EPSFils1, Base.EPSFils2})
        EXPECT_FALSE(b().XiCours()->Get(n).EstExtrait) << n;
    Suite.MarquerCoursExtrait(P, Base.MathsA, false);
    EXPECT_FALSE(b().XiCours()->Get(Base.MathsA).EstExtrait);
    EXPECT_TRUE(b().XiCours()->Get(Base.FrancaisB).EstExtrait);
}

// Read through the settings file: the relations of a class extracted by one of its parts are
// unfolded, and the courses' period state follows the display weeks the file gives.
TEST_F(SuiteDrapeauxExtractionTest, LaLectureDuFichierDeploieEtRecalculeLesPeriodes)
{
    TVisibilites visibilites(b(), [] { return false; });
    TSectionsParametresUtilisateur sections;
    const TContexteFichierParametres contexte{P, visibilites, sections};
    Marquer(Base.Classe6A, Base.TD6AG1, true);
    Marquer(Base.Classe6A, Base.TD6AG2, false);
    Marquer(Base.Classe6A, Base.Latin6A, false);
    MarquerCours(Base.EPSPere, false);
    P.SetDomaineAffichage(test::TBaseEssaiVide::Semaines(27, 52));
    test::FluxBinaire ecrit;
    EcrireFichierParametres(contexte, ecrit.F, VersionEcritureParametres);

    P.SetDomaineAffichage(DomainePlein);
    for (uint32_t n : b().XiCours()->NumerosArticles()) {
        TypeCours c = b().XiCours()->Get(n);
        c.DansDomaine = true;
        b().XiCours()->ModifierArticle(n, c);
    }
    MarquerCours(Base.EPSFils2, true);
    sections.DefinirSuiteDrapeaux(std::make_shared<TSuiteDrapeauxExtraction>());
    test::FluxBinaire lu(ecrit.Octets());
    (void)LireFichierParametres(contexte, lu.F);

    for (uint32_t partie : {Base.TD6AG1, Base.TD6AG2, Base.Latin6A})
        EXPECT_TRUE(Extrait(Base.Classe6A, partie)) << partie;
    EXPECT_TRUE(PartitionsExtraites(Base.Classe6A));
    EXPECT_FALSE(b().XiCours()->Get(Base.LatinCours).DansDomaine);   // weeks 1 to 26
    EXPECT_TRUE(b().XiCours()->Get(Base.AllemandCours).DansDomaine); // weeks 27 to 52
    EXPECT_TRUE(b().XiCours()->Get(Base.MathsA).DansDomaine);        // the whole year
    // The child follows its parent's flag.
    EXPECT_FALSE(b().XiCours()->Get(Base.EPSFils2).EstExtrait);
}

} // namespace

} // namespace orv
