/*
 * Checks that curriculum articles stored by several base versions load correctly, and that the
 * export declares their tables as expected. Each test builds its own bases for chosen versions, so
 * no state passes from one test to the next. The reading tests feed stored bytes to LireArticles,
 * which gives back a null pointer when there is no error, then look the articles up again. Stored
 * bytes refer to articles by ident while loaded articles refer to them by table number, so the
 * tests keep converting between the two.
 */
#include "storage/base/StructuresNet.h"
#include "storage/testing/BaseCursusEssai.h"
#include "storage/testing/OctetsStockesEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

TypeVersion VersionCursus(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    // The fourth part of the version stays at 0, so the tests vary the first three only.
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

// Looks the ident up as a number, then reads the article at that number. It uses EXPECT because
// the ASSERT macros of gtest need a function returning void. A cursus that is not found therefore
// fails the test, with its ident in the message, but the caller still goes on with whatever c
// holds.
TypeCursus CursusLu(TBaseCursusEssai& ABase, uint32_t AIdent)
{
    TypeCursus c;
    EXPECT_TRUE(ABase.BaseXi->Cursus->TryGet(ABase.BaseXi->Cursus->IdentEnNumero(AIdent), c)) << AIdent;
    return c;
}

} // namespace

// A cursus of a 6.0 base gets a fresh ident and no owner; one of an 8.0.3 base keeps its ident
// and gets no owner; from 8.0.4 the owner is read.
TEST(NetCursus, LesDispositionsDesCursus)
{
    TBaseCursusEssai b6(VersionCursus(6, 0, 3));
    // The braces zero the layout first, so the fields not set below have a known value in the
    // image.
    TypeNetCursusAvant7_0_0 c6{};
    c6.Libelle = QStringLiteral("Licence");
    c6.Code = QStringLiteral("L1");
    ASSERT_FALSE(b6.LireArticles(QStringLiteral("CURSUS"), Image(c6), 1, 0));
    // No ident was given to c6, so the cursus is looked for under 1, the ident it receives in this
    // new base.
    EXPECT_EQ(CursusLu(b6, 1).Code, QStringLiteral("L1"));
    EXPECT_EQ(CursusLu(b6, 1).Proprietaire, 0u);

    TBaseCursusEssai b803(VersionCursus(8, 0, 3));
    // The record is the marker, ident 12 and two texts, with nothing after the code. If the reader
    // expected an owner here, it would run past the end of the bytes.
    ASSERT_FALSE(b803.LireArticles(QStringLiteral("CURSUS"),
                                   CanaryEcrit + U32(12) + Texte(QStringLiteral("Master")) + Texte(QStringLiteral("M")), 1));
    EXPECT_EQ(CursusLu(b803, 12).Libelle, QStringLiteral("Master"));
    EXPECT_EQ(CursusLu(b803, 12).Proprietaire, 0u);

    TBaseCursusEssai b804(VersionCursus(8, 0, 4));
    TypeCopieUtilisateur copie;
    b804.BaseXi->Copies->InitialiserArticle(copie);
    copie.Nom = QStringLiteral("prof");
    // CreerCS gives a table number, but the stored record needs an ident, hence the conversion on
    // the next line. The final check compares with the number again, because that is what a loaded
    // cursus holds.
    const uint32_t proprietaire = b804.BaseXi->Copies->CreerCS(copie);
    const uint32_t identProprietaire = b804.BaseXi->Copies->NumeroEnIdent(proprietaire);
    ASSERT_FALSE(b804.LireArticles(QStringLiteral("CURSUS"),
                                   CanaryEcrit + U32(12) + Texte(QStringLiteral("Master")) + Texte(QStringLiteral("M")) +
                                       U32(identProprietaire),
                                   1));
    EXPECT_EQ(CursusLu(b804, 12).Proprietaire, proprietaire);
}

// A module of a 7.0 base keeps its ident and texts and drops its stored extracted flag.
TEST(NetCursus, UnModule7_0PerdEstExtrait)
{
    TBaseCursusEssai b(VersionCursus(7, 0, 5));
    TypeNetModuleAvant8_0_0 m{};
    m.Ident = 3;
    m.Libelle = QStringLiteral("Algèbre");
    m.Code = QStringLiteral("ALG");
    m.EstExtrait = true;
    ASSERT_FALSE(b.LireArticles(QStringLiteral("MODULE"), Image(m), 1));
    TypeModule lu;
    // Finding the module under 3 shows that its ident was kept rather than replaced by a fresh
    // one. The accented label also checks that a character outside ASCII survives the stored form.
    ASSERT_TRUE(b.BaseXi->Modules->TryGet(b.BaseXi->Modules->IdentEnNumero(3), lu));
    EXPECT_EQ(lu.Libelle, QStringLiteral("Algèbre"));
    EXPECT_EQ(lu.Code, QStringLiteral("ALG"));
}

// A relation whose cursus or module is missing is left out, with one line for all of them.
TEST(NetCursus, LesRelationsSansCursusSontAbandonnees)
{
    TBaseCursusEssai b(VersionCursus(9, 0, 0));
    const uint32_t cursus = b.Cursus(QStringLiteral("Licence"));
    TypeModule m;
    b.BaseXi->Modules->InitialiserArticle(m);
    m.Libelle = QStringLiteral("Analyse");
    const uint32_t module = b.BaseXi->Modules->CreerCS(m);
    const uint32_t ic = b.BaseXi->Cursus->NumeroEnIdent(cursus);
    const uint32_t im = b.BaseXi->Modules->NumeroEnIdent(module);
    // Three records follow one another, each as ident, cursus, module. Record 1 is complete,
    // record 2 has cursus 0 and record 3 names module 99, which was not created. Two are therefore
    // left out, as the message must say, and 3 - 2 = 1 relation remains.
    const QByteArray octets = CanaryEcrit + U32(1) + U32(ic) + U32(im) + CanaryEcrit + U32(2) + U32(0) + U32(im) +
                              CanaryEcrit + U32(3) + U32(ic) + U32(99);
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("RELATIONCURSUSMODULE"), octets, 3);
    ASSERT_TRUE(e);
    const QString texte = TexteErreur(e.get());
    EXPECT_TRUE(texte.contains(QStringLiteral("RELATIONCURSUSMODULE : 2 article(s) non repris"))) << texte.toStdString();
    ASSERT_EQ(b.BaseXi->CursusModules->NombreArticles(), 1u);
    TypeRelationCursusModule r;
    ASSERT_TRUE(b.BaseXi->CursusModules->TryGet(b.BaseXi->CursusModules->IdentEnNumero(1), r));
    EXPECT_EQ(r.NumeroCursus, cursus);
    EXPECT_EQ(r.NumeroModule, module);

    // A class's cursus with a calendar that is gone: kept, without calendar, with the error.
    const uint32_t classe = b.Ressource(QStringLiteral("6A"));
    // The fields are ident 1, the class, the cursus, calendar 55 and period 2. No calendar 55
    // exists in this base, so the calendar becomes 0 while the period stays 2.
    IPtr<IErreur> calendrier = b.LireArticles(
        QStringLiteral("RESSOURCECURSUS"),
        CanaryEcrit + U32(1) + U32(b.BaseXi->Ressources->NumeroEnIdent(classe)) + U32(ic) + U32(55) + U32(2), 1);
    ASSERT_TRUE(calendrier);
    TypeRessourceCursus rc;
    ASSERT_TRUE(b.BaseXi->RessourcesCursus->TryGet(b.BaseXi->RessourcesCursus->IdentEnNumero(1), rc));
    EXPECT_EQ(rc.NumeroCalendrier, 0u);
    EXPECT_EQ(rc.PeriodeCalendrier, 2u);
}

// The export of the curriculum tables: each structure declared, each foreign key to a table
// declared before it, none deferred.
TEST(NetCursus, LesStructuresDesTablesDuCursus)
{
    TBaseCursusEssai b(VersionCursus(9, 0, 0));
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    const std::pair<const char*, const char*> attendus[] = {
        {"TXiMatiere", "ORV_MATIERE"},
        {"TXiRelationMatieres", "ORV_REL_MATIERES"},
        {"TXiCursus", "ORV_CURSUS"},
        {"TXiModule", "ORV_MODULE"},
        {"TXiRelationCursusModule", "ORV_REL_CURSUSMODULE"},
        {"TXiRelationCoursCursus", "ORV_REL_COURSCURSUS"},
        {"TXiRessourceCursus", "ORV_RESSOURCECURSUS"},
        {"TXiLibelleMatiereCursus", "ORV_LIBELLEMATIERECURSUS"},
        {"TXiMatiereCursus", "ORV_MatiereCursus"},
        {"TXiApportCursus", "ORV_APPORTCURSUS"},
        {"TXiPersonnalisationCursus", "ORV_PersonnalisationCursus"},
        {"TXiProgramme", "ORV_PROGRAMME"},
        {"TXiProgrammeContenu", "ORV_PROGRAMMECONTENU"},
        {"TXiRelationProgrammeRessource", "ORV_REL_PROGRAMMERESSOURCE"},
    };
    for (const auto& [classe, table] : attendus) {
        // The structures are keyed by class name, not by table name, so the order of the pairs
        // above does not matter to the search.
        auto* s = dynamic_cast<TStructureTable*>(structures.GetValeur(QString::fromLatin1(classe)));
        ASSERT_TRUE(s) << classe;
        EXPECT_EQ(s->NomTable(), QString::fromLatin1(table));
        EXPECT_EQ(s->NombreContraintesAlterFK(), 0);
        // Each column of an index must resolve to a declared field; a misspelt column name would
        // show up here as a null field.
        for (int32_t i = 0; i < s->NombreIndex(); ++i)
            for (int32_t j = 0; j < s->GetIndex(i)->NombreChamps(); ++j)
                EXPECT_TRUE(s->GetIndex(i)->GetChamp(j)) << classe;
    }
    // The loop has already asserted that this entry exists and is a TStructureTable, so the cast
    // is not checked again.
    auto* personnalisations = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiPersonnalisationCursus")));
    // The key name is all capitals even though the table name itself is in mixed case.
    EXPECT_EQ(personnalisations->ContraintePK()->Nom(), QStringLiteral("PK_ORV_PERSONNALISATIONCURSUS"));
    // Foreign keys are counted from 0, so GetContrainteFK(1) is the second of two. The count is
    // asserted first so that the access below stays in range.
    ASSERT_EQ(personnalisations->NombreContraintesFK(), 2);
    EXPECT_EQ(personnalisations->GetContrainteFK(1)->TableFK()->NomTable(), QStringLiteral("ORV_APPORTCURSUS"));
    auto* matieresCursus = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiMatiereCursus")));
    ASSERT_EQ(matieresCursus->NombreContraintesFK(), 2);
    EXPECT_EQ(matieresCursus->GetContrainteFK(1)->TableFK()->NomTable(), QStringLiteral("ORV_LIBELLEMATIERECURSUS"));
}
