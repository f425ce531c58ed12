// The planning display fields as a section of the user's settings file, read and written by the
// file's own reader: the table goes out and comes back, and a row that cannot be stored puts the
// defaults back while the article flags that follow the block are still read.
#include "screens/planning/grille/SectionInfosAfficheesPlanning.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/FichierParametresUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/testing/UtilisateursEssai.h"
#include "users/visibilite/Visibilites.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using G = TypeGenreRessourceEx;
using A = TypeGenreAAfficher;

class SectionInfosAfficheesTest : public ::testing::Test
{
protected:
    SectionInfosAfficheesTest() { Sections.Enregistrer(TypeSectionExterne::ChoixPlanning, Section); }

    QByteArray Ecrire()
    {
        test::FluxBinaire flux;
        EcrireFichierParametres({*P, *V, Sections}, flux.F, VersionEcritureParametres);
        return flux.Octets();
    }
    bool Lire(const QByteArray& AOctets)
    {
        test::FluxBinaire flux(AOctets);
        LireFichierParametres({*P, *V, Sections}, flux.F);
        return flux.Flux.GetPosition() == flux.Flux.GetSize();
    }
    void SetExtrait(bool AValeur)
    {
        TypeCours c = Base.Base->XiCours()->Get(Base.MathsA);
        c.EstExtrait = AValeur;
        Base.Base->XiCours()->ModifierArticle(Base.MathsA, c);
    }

    test::TBaseEssaiRelations Base;
    test::TEnvironnementUtilisateursEssai Env;
    std::shared_ptr<TSectionInfosAfficheesPlanning> Section = std::make_shared<TSectionInfosAfficheesPlanning>();
    TSectionsParametresUtilisateur Sections;
    Possede<TParametresUtilisateur> P = FairePossede<TParametresUtilisateur>(*Base.Base);
    Possede<TVisibilites> V = FairePossede<TVisibilites>(*Base.Base, [] { return false; });
};

TEST_F(SectionInfosAfficheesTest, LeFichierRendLaTable)
{
    TypeInfoAfficheePlanning l = *Section->Table().Chercher(G::ProfesseurEx, A::AffProf);
    l.Visible = true;
    ASSERT_TRUE(Section->Table().Stocker(l));
    const auto avant = Section->Table().Lignes();
    const QByteArray octets = Ecrire();
    Section->Table().RemplirParDefaut();
    EXPECT_TRUE(Lire(octets));
    EXPECT_EQ(Section->Table().Lignes(), avant);
}

TEST_F(SectionInfosAfficheesTest, UneLigneIllisibleRemetLesDefautsEtLaSuiteSeLit)
{
    SetExtrait(false);
    TypeInfoAfficheePlanning l = *Section->Table().Chercher(G::SalleEx, A::AffSalle);
    l.Visible = true;
    ASSERT_TRUE(Section->Table().Stocker(l));
    QByteArray octets = Ecrire();
    // The block's header (42 rows of declared size 8), then the first entry's line kind.
    const QByteArray entete("\x2A\x00\x00\x00\x08\x00\x00\x00", 8);
    const qsizetype debut = octets.indexOf(entete);
    ASSERT_GE(debut, 0);
    octets[debut + 8 + 4] = char(40);
    SetExtrait(true);
    EXPECT_TRUE(Lire(octets));
    TXiInfoAfficheePlanning defauts;
    defauts.RemplirParDefaut();
    EXPECT_EQ(Section->Table().Lignes(), defauts.Lignes());
    EXPECT_FALSE(Base.Base->XiCours()->Get(Base.MathsA).EstExtrait);
}

} // namespace
} // namespace orv
