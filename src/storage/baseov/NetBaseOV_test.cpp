/*
 * Checks the stored form of a timetable base from its registry to its bytes. The first tests
 * compare the registry with the timetable base, with each row's own registration and with what
 * SetVersion registers for versions from 6.0.3 to 9.0.0, refused ones included. The next ones
 * create a base and look at its initial articles, with and without a refusal. The last ones write
 * a filled base to an image, read it into a second base, compare articles through their idents,
 * then compare the images, and check the order of the SQL structures.
 */
#include "storage/baseov/NetBaseOV.h"

#include "data/testing/BaseNetEssai.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Possede.h"
#include "storage/base/StructuresNet.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "storage/cours/NetCours.h"
#include "storage/cours/NetPonderation.h"
#include "storage/cours/NetTypologieCours.h"
#include "storage/personnes/NetCivilite.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/tables/Situation.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace orv;
using namespace orv::test;

namespace {

// The process-wide state of the timetable base and of the stored courses (the grid conversion's
// former grid, the stamping, the places of courses read in a grid conversion) put back around
// each test.
class NetBaseOVEssai : public ::testing::Test
{
protected:
    void SetUp() override { ViderInfosDeReplacement(); }
    void TearDown() override { ViderInfosDeReplacement(); }

    // As a member it is built before SetUp runs and destroyed after TearDown, so it covers the
    // whole of each test.
    test::TGlobalesBaseOVEssai FGlobales;
};

using TBaseOVEssai = TBaseOVNetEssai;

// Rank of the row with exactly that name, case included, or -1. NetTableOV answers null for -1, so
// a misspelt name would look like a table the version does not have: spell names as the registry
// does.
int32_t RangDe(const char* ANom)
{
    const std::vector<TypeLigneNetTableOV>& lignes = RegistreNetTablesOV();
    for (size_t i = 0; i < lignes.size(); ++i)
        if (QString::fromLatin1(lignes[i].Nom) == QString::fromLatin1(ANom))
            return int32_t(i);
    return -1;
}

TypeVersion VersionOV(uint32_t AV, uint32_t ASV, uint32_t AR)
{
    return TypeVersion::FaireVersion(AV, ASV, AR, 0);
}

} // namespace

// 82 tables, named once each, in an order that puts referenced tables first.
TEST_F(NetBaseOVEssai, LeRegistreNommeChaqueTableUneFois)
{
    const std::vector<TypeLigneNetTableOV>& lignes = RegistreNetTablesOV();
    ASSERT_EQ(lignes.size(), 82u);
    // Ranks count from 0, so 81 is the last of the 82 rows. Adding or moving a row shifts these
    // figures, and they must then be changed with it.
    EXPECT_EQ(RangDe("CopieGroupeUtilisateur"), 2);
    EXPECT_EQ(RangDe("COPIEUTILISATEUR"), 3);
    EXPECT_EQ(RangDe(".ABE"), 78);
    EXPECT_EQ(RangDe("MAILTYPE"), 81);
    EXPECT_LT(RangDe("TYPOLOGIECOURS"), RangDe("COURS"));
    EXPECT_LT(RangDe("PONDERATION"), RangDe("COURS"));

    // Every table of the timetable base has its row (tables still to come keep theirs).
    QSet<QString> noms;
    // A set drops repeats, so 82 distinct names for 82 rows proves that no name occurs twice.
    // Class names are collected only for the lookup below; their uniqueness is not checked.
    QSet<QString> classes;
    for (const TypeLigneNetTableOV& l : lignes) {
        noms.insert(QString::fromLatin1(l.Nom));
        classes.insert(QString::fromLatin1(l.ClasseXi));
    }
    TBaseOVEssai b;
    // Checked one way only: each table of the base needs a row, while a row may name a class the
    // base does not hold, as for tables of older bases.
    for (int32_t i = 0; i < b.BaseXi->NombreTables(); ++i)
        EXPECT_TRUE(classes.contains(b.BaseXi->Table(i)->ClassType().Nom()))
            << b.BaseXi->Table(i)->ClassType().Nom().toStdString();
    EXPECT_EQ(noms.size(), 82);
}

// The stored class and the file of each table follow the version; a file before 6.0.99 gets a
// position-keyed manager shared by every stored table.
TEST_F(NetBaseOVEssai, LesTablesSuiventLaVersionDeLaBase)
{
    struct Cas
    {
        const char* Nom;
        TypeVersion Version;
        // The file is old enough for its references to be positions, so the shared manager must
        // exist.
        bool Positions;
        // Tables live in files of their own, found by extension. The same flag, reversed, tells
        // when the PRO table is expected.
        bool FichiersPropres;
        // The user copies are stored in this version. The SIT table is expected in the same
        // versions and shares this flag.
        bool Copies;
        // Course types are stored by another class than TNetTypologieCours; the table itself
        // exists in each of these versions.
        bool TypesAvant8;
        bool Modeles;
        // Courses are stored by TNetCours, which in this list is expected for 9.0.0 alone.
        bool CoursCourants;
    };
    // The versions stand on both sides of the changes: 6.0.5 and 6.1.0 around the end of
    // positions, 6.1.0 and 7.0.0 around the move into the base file, 8.0.4 and 8.0.5 around the
    // arrival of the course models.
    const Cas cas[] = {
        {"6.0.3", VersionOV(6, 0, 3), true, true, false, true, false, false},
        {"6.0.5", VersionOV(6, 0, 5), true, true, false, true, false, false},
        {"6.1.0", VersionOV(6, 1, 0), false, true, false, true, false, false},
        {"7.0.0", VersionOV(7, 0, 0), false, false, false, true, false, false},
        {"8.0.4", VersionOV(8, 0, 4), false, false, true, false, false, false},
        {"8.0.5", VersionOV(8, 0, 5), false, false, true, false, true, false},
        {"9.0.0", VersionOV(9, 0, 0), false, false, true, false, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case, so that nothing registered for the previous version can
        // satisfy an expectation.
        TBaseOVEssai b;
        // The position manager depends on the version read, not only on the current one: this call
        // must set both for the 6.0 cases to get a manager.
        b.Net->SetVersion(c.Version, true);
        EXPECT_EQ(b.Net->GestionnairePositions() != nullptr, c.Positions);
        EXPECT_EQ(b.Net->ChercherNetFichier(QStringLiteral(".pon")) != nullptr, c.FichiersPropres);
        EXPECT_EQ(b.Net->ChercherNetFichier(QStringLiteral(".TYP")) != nullptr, c.FichiersPropres);
        EXPECT_EQ(b.Net->ChercherNetFichier(QStringLiteral(".CRS")) != nullptr, c.FichiersPropres);
        EXPECT_EQ(b.Net->ChercherNetFichier(QStringLiteral(".ele")) != nullptr, c.FichiersPropres);
        EXPECT_EQ(b.Net->NetTableOV(RangDe("COPIEUTILISATEUR")) != nullptr, c.Copies);
        TNetXi* types = b.Net->NetTableOV(RangDe("TYPOLOGIECOURS"));
        // The table must be there before its class is tested: a cast from null also gives null and
        // would pass for the older class.
        ASSERT_TRUE(types);
        EXPECT_EQ(dynamic_cast<TNetTypologieCours*>(types) == nullptr, c.TypesAvant8);
        EXPECT_EQ(b.Net->NetTableOV(RangDe("MODELECOURS")) != nullptr, c.Modeles);
        TNetXi* cours = b.Net->NetTableOV(RangDe("COURS"));
        ASSERT_TRUE(cours);
        EXPECT_EQ(dynamic_cast<TNetCours*>(cours) != nullptr, c.CoursCourants);
        EXPECT_TRUE(b.Net->NetTableOV(RangDe("CIVILITE")));
        EXPECT_TRUE(b.Net->NetTableOV(RangDe("ELEVE")));
        EXPECT_TRUE(b.Net->NetTableOV(RangDe("MATIERE")));
        EXPECT_TRUE(b.Net->NetTableOV(RangDe("CURSUS")));
        EXPECT_TRUE(b.Net->NetTableOV(RangDe("APPEL")));
        // Tables that appeared later only number their idents.
        EXPECT_EQ(b.Net->NetTableOV(RangDe("SIT")) != nullptr, c.Copies);
        EXPECT_EQ(b.Net->NetTableOV(RangDe("PRO")) != nullptr, !c.FichiersPropres);
    }
}

// A row that names its registration describes the same table as the registration: name,
// extension, file, creation version; its in-memory table is a table of the timetable base.
TEST_F(NetBaseOVEssai, LesLignesEtLeursEnregistrementsConcordent)
{
    TBaseOVEssai b;
    QSet<QString> classes;
    for (int32_t i = 0; i < b.BaseXi->NombreTables(); ++i)
        classes.insert(b.BaseXi->Table(i)->ClassType().Nom());
    int enregistrees = 0;
    for (const TypeLigneNetTableOV& l : RegistreNetTablesOV()) {
        // A placeholder row has no registration to compare with; CreerNetDonnees builds one from
        // the row itself.
        if (!l.Enregistrement)
            continue;
        ++enregistrees;
        SCOPED_TRACE(l.Nom);
        const TypeEnregistrementNetXi e = l.Enregistrement();
        EXPECT_EQ(e.Nom, QString::fromLatin1(l.Nom));
        // The extension only matters for a table that may have a file of its own, so it is not
        // compared for rows that always live in the base file.
        if (!l.FichierBase) {
            EXPECT_EQ(e.Suffixe, QString::fromLatin1(l.Suffixe));
        }
        EXPECT_EQ(e.FichierBase, l.FichierBase);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(e.Depuis[k], l.Depuis[k]);
        // Stops the test here, because the next line dereferences the class.
        ASSERT_TRUE(e.ClasseXi);
        EXPECT_EQ(e.ClasseXi->Nom(), QString::fromLatin1(l.ClasseXi));
        // A table only old bases hold is made for their reading, outside the timetable base.
        if (e.CreerTableTemporaire)
            continue;
        EXPECT_TRUE(classes.contains(e.ClasseXi->Nom()));
        EXPECT_TRUE(e.Courante);
    }
    // Keeps the test from passing on nothing, as it would if the rows lost their registrations and
    // the loop skipped them all.
    EXPECT_GE(enregistrees, 40);
}

TEST_F(NetBaseOVEssai, LesBasesDe7_0_99A8_0_0SontRefusees)
{
    // 7.0.99 is the first version refused and 7.5.0 lies inside the range; 8.0.0, tried below, is
    // the first one accepted again.
    for (const TypeVersion& v : {VersionOV(7, 0, 99), VersionOV(7, 5, 0)}) {
        TBaseOVEssai b;
        EXPECT_THROW(b.Net->SetVersion(v, true), EExceptionLectureFichier);
    }
    TBaseOVEssai b;
    EXPECT_NO_THROW(b.Net->SetVersion(VersionOV(8, 0, 0), true));
    // Acceptance is not enough: the weightings must also be stored by the TNetPonderation class
    // from 8.0.0 on.
    EXPECT_TRUE(dynamic_cast<TNetPonderation*>(b.Net->NetTableOV(RangDe("PONDERATION"))));
}

TEST_F(NetBaseOVEssai, SeuleUneBaseDEmploiDuTempsSAttache)
{
    // A valid base of another class, so that it is the cast in SetBaseXi that refuses it and not a
    // null pointer, which would be accepted.
    Possede<test::TBaseXiEssaiNet> autre = TBaseXi::CreerBase<test::TBaseXiEssaiNet>(0u);
    EXPECT_THROW((void)Creer<TNetBaseOVCouranteEssai>(0u, autre.get(), 0u, nullptr, nullptr, nullptr), EInvalidCast);
}

// The bytes of two images compared: where they first differ, with the bytes around.
::testing::AssertionResult ImagesEgales(const QByteArray& AAttendue, const QByteArray& ALue)
{
    if (AAttendue == ALue)
        return ::testing::AssertionSuccess();
    // The search stops at the end of the shorter image. When one image is the beginning of the
    // other, the difference is placed at the shorter length.
    qsizetype ecart = 0;
    while (ecart < std::min(AAttendue.size(), ALue.size()) && AAttendue[ecart] == ALue[ecart])
        ++ecart;
    // The excerpt starts 16 bytes before the difference, or at 0 when there are fewer, and holds
    // up to 48 bytes. For images of 100 and 120 bytes alike up to 100, it starts at 84 and shows
    // 16 bytes of the first and 36 of the second.
    return ::testing::AssertionFailure()
           << "sizes " << AAttendue.size() << " / " << ALue.size() << ", first difference at " << ecart << ": "
           << AAttendue.mid(std::max<qsizetype>(0, ecart - 16), 48).toHex().toStdString() << " / "
           << ALue.mid(std::max<qsizetype>(0, ecart - 16), 48).toHex().toStdString();
}

QString TexteDe(const IPtr<IErreur>& AErreur)
{
    // No error gives an empty text, so the assertions can stream it without testing first.
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral(" / ")) : QString();
}

// A new base gets its initial articles: the 13 weightings, "Aucun" and the examples of the
// course types, the blank civility then M, Mlle, Mme, the blank subject, the six teacher
// statuses with "PEG" as default, the blank establishment kind and three examples, the main
// establishment, the default calendar and site, and the blank resource of each kind (a class's
// with the default calendar). Managed again, the base gets nothing more.
TEST_F(NetBaseOVEssai, UneNouvelleBaseRecoitSesArticlesInitiaux)
{
    TBaseOVEssai b;
    const IPtr<IErreur> e = b.Nouvelle();
    ASSERT_FALSE(e) << TexteDe(e).toStdString();
    TBaseXiOV& x = *b.BaseXi;
    EXPECT_EQ(x.XiPonderation()->NombreArticles(), 13u);
    EXPECT_EQ(x.XiTypologieCours()->NombreArticles(), 5u);
    // Article number 0 stands for no article, here and in the checks below; the base must have
    // remembered the number of each special article it made.
    EXPECT_NE(x.XiTypologieCours()->FNumeroTypologieAucun, 0u);
    EXPECT_EQ(x.XiCivilite()->NombreArticles(), 4u);
    EXPECT_EQ(x.XiMatiere()->NombreArticles(), 1u);
    EXPECT_NE(x.XiMatiere()->FNumeroArticleVide, 0u);

    EXPECT_EQ(x.XiStatutProfesseur()->NombreArticles(), 6u);
    const uint32_t peg = x.XiStatutProfesseur()->NumeroDefaut();
    ASSERT_NE(peg, 0u);
    EXPECT_EQ(x.XiStatutProfesseur()->Get(peg).Nom.EnChaine(), QStringLiteral("PEG"));
    EXPECT_EQ(x.XiGenreEtablissement()->NombreArticles(), 4u);
    EXPECT_NE(x.XiGenreEtablissement()->FNumeroArticleVide, 0u);
    ASSERT_EQ(x.XiEtablissement()->NombreArticles(), 1u);
    EXPECT_NE(x.XiEtablissement()->FNumeroEtablissementPrincipal, 0u);
    EXPECT_EQ(x.XiCalendrier()->NombreArticles(), 1u);
    const uint32_t calendrier = x.XiCalendrier()->NumeroDuCalendrierParDefaut();
    EXPECT_NE(calendrier, 0u);
    EXPECT_EQ(x.XiSite()->NombreArticles(), 1u);
    EXPECT_NE(x.XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site), 0u);
    EXPECT_EQ(x.XiTrajetSite()->NombreArticles(), 0u);
    EXPECT_EQ(x.XiFamille()->NombreArticles(), 0u);

    ASSERT_EQ(x.XiRessource()->NombreArticles(), 6u);
    // Each kind must give a blank article of its own kind, so the six found are different ones and
    // account for the six resources counted above.
    for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                 TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle}) {
        SCOPED_TRACE(int(g));
        const uint32_t vide = x.XiRessource()->NumeroArticleVide(g);
        ASSERT_NE(vide, 0u);
        EXPECT_EQ(x.XiRessource()->Get(vide).Genre, g);
        EXPECT_TRUE(x.XiRessource()->Get(vide).Nom.isEmpty());
    }
    EXPECT_EQ(x.XiRessource()->Get(x.XiRessource()->NumeroArticleVide(TypeGenreRessource::Classe)).NumeroCalendrier,
              calendrier);

    // Counts are kept by table rank for the whole base, so an article added twice shows in
    // whichever table it lands, not only in those checked above.
    std::vector<uint32_t> nombres;
    for (int32_t i = 0; i < x.NombreTables(); ++i)
        nombres.push_back(x.Table(i)->NombreArticles());
    const IPtr<IErreur> encore = x.GererArticlesInitiaux(nullptr, false);
    EXPECT_FALSE(encore) << TexteDe(encore).toStdString();
    for (int32_t i = 0; i < x.NombreTables(); ++i)
        EXPECT_EQ(x.Table(i)->NombreArticles(), nombres[size_t(i)]) << x.Table(i)->ClassType().Nom().toStdString();
}

// A refusal of a reference-data service is reported with the other initial articles; the
// others are still made.
TEST_F(NetBaseOVEssai, UnRefusDesArticlesInitiauxEstSignale)
{
    TBaseOVEssai b;
    // The refusal must be in place before Nouvelle, which is what creates the initial articles.
    b.Referentiel->Refus.insert(QStringLiteral("PETT"));
    const IPtr<IErreur> e = b.Nouvelle();
    ASSERT_TRUE(e);
    EXPECT_TRUE(TexteDe(e).contains(QStringLiteral("PETT"))) << TexteDe(e).toStdString();
    // Six statuses less the refused one. The default status, checked next, is another article and
    // must still be found.
    EXPECT_EQ(b.BaseXi->XiStatutProfesseur()->NombreArticles(), 5u);
    EXPECT_NE(b.BaseXi->XiStatutProfesseur()->NumeroDefaut(), 0u);
    EXPECT_EQ(b.BaseXi->XiRessource()->NombreArticles(), 6u);
    EXPECT_EQ(b.BaseXi->XiEtablissement()->NombreArticles(), 1u);
}

// A current base holding every kind of article of the stored tables built so far is written,
// read back with the same articles and references, and written again byte for byte.
TEST_F(NetBaseOVEssai, UneBaseCouranteSeRelitALIdentique)
{
    TBaseOVEssai b;
    ASSERT_FALSE(b.Nouvelle());
    // The numbers kept in n belong to b; they mean nothing in the base read back until they are
    // translated by ident.
    const TContenuEssai n = b.Remplir();
    const QByteArray image = b.Image();
    // Errors are looked at once the image is made and stop the test: comparing an incomplete image
    // would only give misleading differences further on.
    ASSERT_FALSE(b.Erreurs) << TexteDe(b.Erreurs).toStdString();
    EXPECT_FALSE(image.contains("AnEc"));

    TBaseOVEssai relue;
    const IPtr<IErreur> e = relue.LireImage(image);
    ASSERT_FALSE(e) << TexteDe(e).toStdString();
    TBaseXiOV& x = *b.BaseXi;
    TBaseXiOV& y = *relue.BaseXi;
    // The same article in the base read, found by its ident.
    auto lu = [](TXiClientServeur_* AEcrite, TXiClientServeur_* ALue, uint32_t ANumero) {
        // Numbers may differ from one base to the other while the ident is stored: the number
        // becomes an ident in the base written, then a number again in the base read. Comparing
        // raw numbers could fail on a correct reading.
        return ALue->IdentEnNumero(AEcrite->NumeroEnIdent(ANumero));
    };
    // Both bases are of the same class, so a rank names the same table in each.
    for (int32_t i = 0; i < x.NombreTables(); ++i)
        EXPECT_EQ(y.Table(i)->NombreArticles(), x.Table(i)->NombreArticles())
            << x.Table(i)->ClassType().Nom().toStdString();

    // This number is kept beside the articles, so reading must find it again; it is compared with
    // a search by name in the same base.
    EXPECT_EQ(y.XiTypologieCours()->FNumeroTypologieAucun,
              y.XiTypologieCours()->NumeroArticleDeNom(QStringLiteral("Aucun")));
    EXPECT_EQ(y.XiPonderation()->Get(y.XiPonderation()->FNumeroArticleDefaut).Valeur, 36000u);
    const uint32_t copie = lu(x.XiCopieUtilisateur(), y.XiCopieUtilisateur(), n.Copie);
    EXPECT_EQ(y.XiCopieUtilisateur()->Get(copie).Nom, QStringLiteral("MARTIN"));
    // The expected group is looked up by name in the base read, so the reference must have been
    // turned into a number of that base.
    EXPECT_EQ(y.XiCopieUtilisateur()->Get(copie).NoCopieGroupe,
              y.XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNom(QStringLiteral("Direction")));

    const TypeEleve eleve = y.XiEleve()->Get(lu(x.XiEleve(), y.XiEleve(), n.Eleve));
    // The accented capital also checks that texts outside ASCII survive the round trip.
    EXPECT_EQ(eleve.Prenom, QStringLiteral("Élise"));
    EXPECT_EQ(eleve.IdentifiantConnexion, QStringLiteral("ebernard"));
    EXPECT_EQ(y.XiCivilite()->Get(eleve.NumeroCivilite).Nom.EnChaine(), QStringLiteral("Dr"));
    EXPECT_EQ(y.XiLieu()->Get(eleve.InfoNaissance.NumeroLieu).Libelle, QStringLiteral("Lyon"));
    EXPECT_EQ(y.XiPays()->Get(eleve.InfoNaissance.Nationalite).Nom, QStringLiteral("France"));
    // The owner is compared with the number already translated for the user copy, not with the one
    // in n.
    EXPECT_EQ(eleve.Proprietaire, copie);
    const TypeResponsable parent = y.XiResponsable()->Get(lu(x.XiResponsable(), y.XiResponsable(), n.Responsable));
    EXPECT_EQ(parent.TelephonePortable.Indicatif, QStringLiteral("+41"));
    ASSERT_EQ(y.XiRelationEleveResponsable()->NombreArticles(), 1u);

    const uint32_t cursus = lu(x.XiCursus(), y.XiCursus(), n.Cursus);
    EXPECT_EQ(y.XiCursus()->Get(cursus).Code, QStringLiteral("L1"));
    const TypeMatiereCursus mc =
        y.XiMatiereCursus()->Get(lu(x.XiMatiereCursus(), y.XiMatiereCursus(), n.MatiereCursus));
    // The element is the course of study found above, reached this time through the relation: both
    // ends must have been translated alike.
    EXPECT_EQ(mc.NumeroElement, cursus);
    EXPECT_DOUBLE_EQ(mc.ECTS, 6.5);
    EXPECT_EQ(y.XiMatiere()->Get(mc.NumeroMatiere).CodeMatiere, QStringLiteral("MATH"));

    const uint32_t cours = lu(x.XiCours(), y.XiCours(), n.Cours);
    const TypeCours c = y.XiCours()->Get(cours);
    EXPECT_EQ(c.Place, 26u);
    EXPECT_EQ(c.Duree, 4u);
    EXPECT_EQ(c.ParenteCours, TypeParenteCours::CoursFils);
    EXPECT_EQ(c.NumeroMatiere, lu(x.XiMatiere(), y.XiMatiere(), n.Maths));
    EXPECT_EQ(y.XiTypologieCours()->Get(c.NumeroTypologie).Nom, QStringLiteral("Atelier"));
    // The pupil and the course have the same owner, so two different tables must resolve their
    // references to one and the same article.
    EXPECT_EQ(c.Proprietaire, copie);
    EXPECT_EQ(y.XiMemoCOurs()->Get(c.NumeroMemo).Texte, QStringLiteral("Apporter les blouses ; salle é 12"));
    EXPECT_EQ(y.XiRegroupementCours()->Get(c.NumeroRegroupement).Nom.EnChaine(), QStringLiteral("G1"));
    EXPECT_TRUE(c.AppelOblig);
    const TypeRelationCoursCursus cc = y.XiRelationCoursCursus()->Get(y.XiRelationCoursCursus()->ListeArticlesParIdent().at(0));
    EXPECT_EQ(cc.NumeroCours, cours);
    EXPECT_EQ(cc.NumeroCursus, cursus);
    const TypeAppel appel = y.XiAppel()->Get(y.XiAppel()->ListeArticlesParIdent().at(0));
    EXPECT_EQ(appel.NumeroCours, cours);

    // The reference tables and the resources.
    const uint32_t prof = lu(x.XiRessource(), y.XiRessource(), n.Professeur);
    // The teacher's own fields come first, then the status and civility it refers to, read by name
    // through the numbers it holds.
    const TypeRessource p = y.XiRessource()->Get(prof);
    EXPECT_EQ(p.Prenom, QStringLiteral("Jeanne"));
    EXPECT_EQ(p.IdentifiantConnexion, QStringLiteral("jdupont"));
    EXPECT_EQ(y.XiStatutProfesseur()->Get(p.NumeroStatut).Nom.EnChaine(), QStringLiteral("PETT"));
    EXPECT_EQ(y.XiCivilite()->Get(p.NumeroCivilite).Nom.EnChaine(), QStringLiteral("Dr"));
    // This class serves again below as the expected end of the partition, the protection and the
    // link with the pupil.
    const uint32_t classe = lu(x.XiRessource(), y.XiRessource(), n.Classe);
    EXPECT_EQ(y.XiRessource()->Get(classe).NumeroCalendrier, y.XiCalendrier()->NumeroDuCalendrierParDefaut());
    EXPECT_EQ(y.XiRessource()->Get(classe).EffectifSaisi, 25u);
    const TypeRessource salle = y.XiRessource()->Get(lu(x.XiRessource(), y.XiRessource(), n.Salle));
    EXPECT_EQ(y.XiSite()->Get(salle.NumeroSite).Nom.EnChaine(), QStringLiteral("Annexe"));
    EXPECT_EQ(salle.NombreSalles, 2u);
    const uint32_t annexe = lu(x.XiSite(), y.XiSite(), n.Annexe);
    const uint32_t siteDefaut = y.XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::Site);
    // A journey has a direction: 15 from the default site to the annex, 20 on the way back, in two
    // articles. Different durations make an exchange of the two sites visible.
    EXPECT_EQ(y.XiTrajetSite()->Get(y.XiTrajetSite()->NumeroArticleDeSiteAEtSiteB(siteDefaut, annexe)).DureeTrajet, 15);
    EXPECT_EQ(y.XiTrajetSite()->Get(y.XiTrajetSite()->NumeroArticleDeSiteAEtSiteB(annexe, siteDefaut)).DureeTrajet, 20);
    const uint32_t partition = lu(x.XiPartition(), y.XiPartition(), n.Partition);
    EXPECT_EQ(y.XiPartition()->Get(partition).NumeroClasse, classe);
    ASSERT_EQ(y.XiRelationRessourcePartition()->NombreArticles(), 2u);
    // Both relations must lead to the one partition, whatever order they are listed in.
    for (uint32_t rp : y.XiRelationRessourcePartition()->NumerosArticles())
        EXPECT_EQ(y.XiRelationRessourcePartition()->Get(rp).NumeroPartition, partition);
    const TypeLiensPartie lien = y.XiLiensPartie()->Get(y.XiLiensPartie()->NumerosArticles().at(0));
    // The two ends are checked separately, so an exchange of the first and second resource would
    // show.
    EXPECT_EQ(lien.NumeroRessource1, lu(x.XiRessource(), y.XiRessource(), n.Anglais));
    EXPECT_EQ(lien.NumeroRessource2, lu(x.XiRessource(), y.XiRessource(), n.Espagnol));
    EXPECT_TRUE(lien.Obligatoire);
    const TypeRelationFamille appartenance =
        y.XiRelationFamille()->Get(y.XiRelationFamille()->NumerosArticles().at(0));
    EXPECT_EQ(appartenance.NumeroElement, lu(x.XiMatiere(), y.XiMatiere(), n.Maths));
    // The family, the sub-family and the element are three separate references of one article;
    // each is checked, since one could be wrong while the others are right.
    EXPECT_EQ(appartenance.NumeroSousFamille, lu(x.XiSousFamille(), y.XiSousFamille(), n.SousFamille));
    EXPECT_EQ(y.XiFamille()->Get(appartenance.NumeroFamille).Nom, QStringLiteral("Sciences"));
    const TypeEtablissement etablissement =
        y.XiEtablissement()->Get(lu(x.XiEtablissement(), y.XiEtablissement(), n.Etablissement));
    EXPECT_EQ(etablissement.Ville, QStringLiteral("Mâcon"));
    EXPECT_EQ(y.XiGenreEtablissement()->Get(etablissement.NumeroGenreEtablissement).Libelle.EnChaine(),
              QStringLiteral("Lycée"));
    const TypeQuotitesProfesseur quotites =
        y.XiQuotitesProfesseur()->Get(y.XiQuotitesProfesseur()->NumerosArticles().at(0));
    // The quota must refer to the teacher found above, which ties this table to the resources.
    EXPECT_EQ(quotites.NumeroProfesseur, prof);
    EXPECT_EQ(quotites.Quotites.GetValeur(10), 1800);
    const TypeProtectionRessource protection =
        y.XiProtectionRessource()->Get(y.XiProtectionRessource()->NumerosArticles().at(0));
    EXPECT_EQ(protection.NumeroRessource, classe);
    // The protection is given to a group of users, hence the comparison with a number from the
    // group table and not from the user copies.
    EXPECT_EQ(protection.Administre.NumeroAdministre,
              y.XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNom(QStringLiteral("Direction")));
    const TypeRelationRessourceEleve re =
        y.XiRelationRessourceEleve()->Get(y.XiRelationRessourceEleve()->NumerosArticles().at(0));
    EXPECT_EQ(re.NumeroRessource, classe);
    EXPECT_EQ(re.NumeroEleve, lu(x.XiEleve(), y.XiEleve(), n.Eleve));

    // A group is stored without calendar and read with the default one: the rest of the image
    // is the same, and the base read once is written back byte for byte.
    const uint32_t groupe = y.XiRessource()->NumeroArticleVide(TypeGenreRessource::Groupe);
    EXPECT_EQ(x.XiRessource()->Get(x.XiRessource()->NumeroArticleVide(TypeGenreRessource::Groupe)).NumeroCalendrier,
              0u);
    // The difference is expected: 0 in the base written, the default calendar in the base read.
    EXPECT_EQ(y.XiRessource()->Get(groupe).NumeroCalendrier, y.XiCalendrier()->NumeroDuCalendrierParDefaut());
    TypeRessource g = y.XiRessource()->Get(groupe);
    // The calendar gained on reading is taken away again, through the same service as an ordinary
    // change; otherwise the second image would hold a calendar where the first has none.
    g.NumeroCalendrier = 0;
    y.XiRessource()->ModifierCS(groupe, g);
    // Comparing whole images also covers the fields and tables not named above, and the helper
    // shows where a difference begins.
    EXPECT_TRUE(ImagesEgales(image, relue.Image()));
    EXPECT_FALSE(relue.Erreurs) << TexteDe(relue.Erreurs).toStdString();
}

// The SQL structures of every stored table of a current base, in registration order: each
// foreign key names a structure declared before it, and no two tables share a name.
TEST_F(NetBaseOVEssai, LesStructuresSuiventLOrdreDEnregistrement)
{
    TBaseOVEssai b;
    ASSERT_FALSE(b.Nouvelle());
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    QStringList declarees;
    int32_t cles = 0;
    // The loop follows the order of registration, which is what gives the checks on earlier
    // declarations their meaning.
    for (int32_t i = 0; i < b.Net->GetNbNetTables(); ++i) {
        TNetXi* t = b.Net->GetNetTable(i);
        // Structures are filed under the class name of the in-memory table. A table without one
        // gives null and is passed over.
        auto* s = dynamic_cast<TStructureTable*>(structures.GetValeur(t->TableXi()->ClassType().Nom()));
        if (!s)
            continue;
        SCOPED_TRACE(s->NomTable().toStdString());
        EXPECT_FALSE(declarees.contains(s->NomTable()));
        // No foreign key may be left for a later change of the table: the order of declaration
        // must be enough for all of them.
        EXPECT_EQ(s->NombreContraintesAlterFK(), 0);
        for (int32_t k = 0; k < s->NombreContraintesFK(); ++k) {
            ++cles;
            // The current table is added to the list only after its keys are checked, so a key to
            // the table itself would fail as well as one to a later table.
            EXPECT_TRUE(declarees.contains(s->GetContrainteFK(k)->TableFK()->NomTable()))
                << s->GetContrainteFK(k)->Nom().toStdString() << " names a table declared before";
        }
        declarees << s->NomTable();
    }
    // Tables without a structure are skipped in silence, so these three names make sure that the
    // main ones were really declared.
    for (const char* nom : {"ORV_ETUDIANT", "ORV_COURS", "ORV_CURSUS"})
        EXPECT_TRUE(declarees.contains(QString::fromLatin1(nom))) << nom;
    // Counts the keys over all tables, so that the check on their order cannot pass merely because
    // few or none were declared.
    EXPECT_GT(cles, 40);
}
