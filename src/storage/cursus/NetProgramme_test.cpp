#include "storage/testing/BaseCursusEssai.h"
#include "storage/testing/OctetsStockesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

// A 7.0 programme with subject S and resource R, and its relation to R, become a programme of R
// and a relation (programme, S, R) in group 1; the reading opens the conversion map around the
// tables, as the opening of a base does.
TEST(NetProgramme, LeProgramme7_0DonneSaMatiereALaRelation)
{
    TBaseCursusEssai b(TypeVersion::FaireVersion(7, 0, 5, 0));
    const uint32_t r = b.Ressource(QStringLiteral("6A"));
    const uint32_t s = b.Matiere(QStringLiteral("Maths"));
    const uint32_t ir = b.BaseXi->Ressources->NumeroEnIdent(r);
    const uint32_t is = b.BaseXi->Matieres->NumeroEnIdent(s);
    TypeNetProgrammeAvant8_0_0 p{};
    p.Ident = 8;
    p.Nom = QStringLiteral("Programme");
    p.IdentRessource = ir;
    p.IdentMatiere = is;
    p.EstDeploye = true;
    {
        TConversionProgrammesPendantLecture conversion(b.BaseXi->Programmes);
        ASSERT_FALSE(b.LireArticles(QStringLiteral("PRO"), Image(p), 1));
        ASSERT_FALSE(b.LireArticles(QStringLiteral("RELATIONPROGRAMMERESSOURCE"), U32(3) + U32(8) + U32(ir), 1));
    }
    EXPECT_FALSE(b.BaseXi->Programmes->LDictionnaireConversionProgrammme8040);
    TypeProgramme lu;
    const uint32_t programme = b.BaseXi->Programmes->IdentEnNumero(8);
    ASSERT_TRUE(b.BaseXi->Programmes->TryGet(programme, lu));
    EXPECT_EQ(lu.NoRessource, r);
    EXPECT_TRUE(lu.EstDeploye);
    TypeRelationProgrammeRessource rel;
    ASSERT_TRUE(b.BaseXi->ProgrammesRessources->TryGet(b.BaseXi->ProgrammesRessources->IdentEnNumero(3), rel));
    EXPECT_EQ(rel.NumeroProgramme, programme);
    EXPECT_EQ(rel.NumeroMatiere, s);
    EXPECT_EQ(rel.NumeroRessource, r);
    EXPECT_EQ(rel.IdentRPR, 1u);
}

// A relation of an 8.0.3 base whose programme is unknown gets no programme, no subject and the
// conversion error.
TEST(NetProgramme, UneRelationSansProgramme)
{
    TBaseCursusEssai b(TypeVersion::FaireVersion(8, 0, 3, 0));
    const uint32_t ir = b.BaseXi->Ressources->NumeroEnIdent(b.Ressource(QStringLiteral("6A")));
    TConversionProgrammesPendantLecture conversion(b.BaseXi->Programmes);
    IPtr<IErreur> e =
        b.LireArticles(QStringLiteral("RELATIONPROGRAMMERESSOURCE"), CanaryEcrit + U32(3) + U32(44) + U32(ir), 1);
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("Article inexistant TXiProgramme - IDENT = 44")))
        << TexteErreur(e.get()).toStdString();
}

// Programmes read from 8.0.4 on leave the map alone; their relations carry their own subject.
TEST(NetProgramme, DepuisLa8_0_4LaMatiereEstDansLaRelation)
{
    TBaseCursusEssai b(TypeVersion::FaireVersion(8, 0, 4, 0));
    const uint32_t r = b.Ressource(QStringLiteral("6A"));
    const uint32_t s = b.Matiere(QStringLiteral("Maths"));
    const uint32_t ir = b.BaseXi->Ressources->NumeroEnIdent(r);
    const uint32_t is = b.BaseXi->Matieres->NumeroEnIdent(s);
    TConversionProgrammesPendantLecture conversion(b.BaseXi->Programmes);
    ASSERT_FALSE(b.LireArticles(QStringLiteral("PRO"),
                                CanaryEcrit + U32(8) + Texte(QStringLiteral("P")) + U32(ir) + Octet(0), 1));
    EXPECT_EQ(b.BaseXi->Programmes->LDictionnaireConversionProgrammme8040->NombreCles(), 0);
    ASSERT_FALSE(b.LireArticles(QStringLiteral("RELATIONPROGRAMMERESSOURCE"),
                                CanaryEcrit + U32(3) + U32(8) + U32(is) + U32(ir) + U32(2), 1));
    TypeRelationProgrammeRessource rel;
    ASSERT_TRUE(b.BaseXi->ProgrammesRessources->TryGet(b.BaseXi->ProgrammesRessources->IdentEnNumero(3), rel));
    EXPECT_EQ(rel.NumeroMatiere, s);
    EXPECT_EQ(rel.IdentRPR, 2u);
    // The contents of a 7.0 base: ANSI texts, their programme by ident.
    TBaseCursusEssai b7(TypeVersion::FaireVersion(7, 0, 5, 0));
    TypeNetProgrammeContenuAvant8_0_0 c{};
    c.Ident = 1;
    c.IdentProgramme = 5;
    c.Nom = QStringLiteral("Chapitre");
    IPtr<IErreur> e = b7.LireArticles(QStringLiteral("CTN"), Image(c), 1);
    EXPECT_TRUE(TexteErreur(e.get()).contains(QStringLiteral("TXiProgramme - IDENT = 5")));
}
