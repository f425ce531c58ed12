// The comparison of two whole bases: the reference base read into memory and a copy of it
// numbered the other way round (references rewritten), compared with the program's lists of
// fields; the same copy with one field changed, then with the fields the comparison leaves out
// changed; two bases of different numbers of tables; the table reports read back from their
// folder.

#include "selftest/comparaison/ObjetComparateur.h"

#include "app/fichiers/ComparateurBaseOV.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/Calendrier.h"
#include "runtime/application/Progression.h"
#include "selftest/comparaison/ComparateursTables.h"
#include "selftest/comparaison/CopieRenumeroteeEssai.h"
#include "selftest/comparaison/RapportComparaison.h"
#include "selftest/comparaison/TablesComparaisonEssai.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace orv;

namespace {

// Reads a report back without its three-byte mark. A file that cannot be opened gives an empty
// text, while one that opens without the mark fails the expectation.
QString LireRapport(const QString& AFichier)
{
    QFile f(AFichier);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray octets = f.readAll();
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF")) << AFichier.toStdString();
    return QString::fromUtf8(octets.mid(3));
}

// Records what the comparison tells its progress.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t) override {}
    void SetValeurMin(uint32_t AValeur) override { Min = AValeur; }
    void SetValeurMax(uint32_t AValeur) override { Max = AValeur; }
    // Adds up the steps, so a test can compare their sum with the maximum announced.
    void Progresser(uint32_t AVariation) override { Pas += AVariation; }
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override { ++Affichages; }
    void Masquer() override {}

    // Starts away from 0, so that the test sees whether SetValeurMin(0) was really called.
    uint32_t Min = 99;
    uint32_t Max = 0;
    uint32_t Pas = 0;
    int Affichages = 0;
};

// Holds the reference base, its renumbered copy and a temporary folder for the reports, all made
// anew for each test. A test changes the copy if it needs to, calls Comparer, then looks at the
// returned text and at the files left in the folder.
class ComparaisonBasesEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_storage_baseov();
        ASSERT_TRUE(Dossier.isValid());
        const QByteArray reference = test::LireFichierEssai(
            QDir(qEnvironmentVariable("ORV_TEST_DATA")).filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv")));
        ASSERT_FALSE(reference.isEmpty());
        const IPtr<IErreur> e = Source.LireImage(reference);
        ASSERT_FALSE(e) << MessageErreurComplet(e.get(), QStringLiteral(" / ")).toStdString();
        // Fills the copy from the source and keeps the count of articles, which lets a test check
        // that there was something to compare.
        Articles = test::CopierRenumerotee(*Source.BaseXi, *Copie);
    }

    // The comparison with the program's lists; the text of its result.
    QString Comparer(IProgression* AProgression = nullptr)
    {
        // The comparers are built on produit, which is declared first and therefore destroyed
        // after them.
        TInstanciateurComparateurBasesOV instanciateur;
        const Possede<TComparateurBases> produit = instanciateur.Instancier(Source.BaseXi.get(), Copie.get());
        TComparateursTables comparateurs(*produit);
        TObjetComparateur objet;
        objet.Reinitialiser();
        const TResultatComparaisonBases r =
            objet.ComparerBase(comparateurs, Source.BaseXi.get(), Copie.get(), Dossier.path(), AProgression);
        EXPECT_TRUE(r.Rapports) << r.Rapports.Message().toStdString();
        return TexteResultatEtFils(r.Differences.get(), QString());
    }
    // Lists the names of the files in the report folder; an empty list means that no table was
    // reported.
    QStringList Rapports() const { return QDir(Dossier.path()).entryList(QDir::Files); }

    test::TGlobalesBaseOVEssai FGlobales;
    QTemporaryDir Dossier;
    test::TBaseOVNetEssai Source;
    // Created from a member of Source, so it has to stay declared after Source: members are
    // initialised in the order of their declaration.
    Possede<TBaseXiOV> Copie = TBaseXi::CreerBase<TBaseXiOV>(1u, Source.Connecte.get());
    uint64_t Articles = 0;
};

// Checks that article numbers alone never make a difference, and that the progress receives its
// range, one display and one step per table.
TEST_F(ComparaisonBasesEssai, UneCopieRenumeroteeNeDiffereEnRien)
{
    // Guards against a hollow success, since two nearly empty bases would also compare as equal.
    // The next check wants at least two subjects, because reversing a single one would change
    // nothing.
    ASSERT_GT(Articles, 50u);
    // The copy does number its articles otherwise.
    ASSERT_GT(Source.BaseXi->XiMatiere()->NombreArticles(), 1u);
    EXPECT_NE(Source.BaseXi->XiMatiere()->Get(1).Libelle, Copie->XiMatiere()->Get(1).Libelle);
    TProgressionEssai progression;
    EXPECT_EQ(Comparer(&progression).toStdString(), "");
    EXPECT_TRUE(Rapports().isEmpty());
    EXPECT_EQ(progression.Min, 0u);
    EXPECT_EQ(progression.Max, uint32_t(Source.BaseXi->NombreTables()));
    EXPECT_EQ(progression.Pas, progression.Max);
    EXPECT_EQ(progression.Affichages, 1);
}

// Changes one field of one subject in the copy and follows it into the summary, the list of files
// and the report's text.
TEST_F(ComparaisonBasesEssai, UnChampChangeDonneLeRapportDeSaTable)
{
    TXiMatiere* matieres = Copie->XiMatiere();
    const uint32_t n = matieres->NumerosArticles().front();
    TypeMatiere m = matieres->Get(n);
    // The value before the change is kept because the report shows the source article, and the
    // source still has the old colour.
    const TColor avant = m.CouleurMatiere;
    m.CouleurMatiere = avant + 1;
    ASSERT_TRUE(matieres->ModifierArticle(n, m));

    // The summary names this table alone, so the change is not reported again under any other
    // table of the base.
    EXPECT_EQ(Comparer().toStdString(), "Debut comparaison des Tables\r\nTable [TXiMatiere]");
    ASSERT_EQ(Rapports(), QStringList{QStringLiteral("TXiMatiere.txt")});
    const QString rapport = LireRapport(Dossier.filePath(QStringLiteral("TXiMatiere.txt")));
    const QStringList lignes = rapport.split(QStringLiteral("\r\n"));
    // One line for the table and one for the article, with no line break after the last, which
    // would give a third, empty element.
    ASSERT_EQ(lignes.size(), 2) << rapport.toStdString();
    EXPECT_EQ(lignes[0], QStringLiteral("Table [TXiMatiere]"));
    // The article by its ident in both bases and its fields, the changed one among them.
    const QString attendu = QStringLiteral("Les articles d'ident %1 et %1 sont différents : (Article Source : Ident : %1, ")
                                .arg(m.Ident);
    // Both places of the expected text take the same ident, because the copy changes the numbers
    // of the articles and keeps their idents.
    EXPECT_TRUE(lignes[1].startsWith(attendu)) << lignes[1].toStdString();
    EXPECT_TRUE(lignes[1].contains(QStringLiteral("Libelle : ") + m.Libelle)) << lignes[1].toStdString();
    EXPECT_TRUE(lignes[1].contains(QStringLiteral("CouleurMatiere : ") + QString::number(avant))) << lignes[1].toStdString();
}

// Checks the lists themselves first, then inverts a left-out field in every course and every pupil
// of the copy and expects no difference at all.
TEST_F(ComparaisonBasesEssai, LesChampsLaissesDeCoteNeDifferentJamais)
{
    // The program's lists, for every table: the four names left out, and one name shown, which
    // counts as none.
    {
        TInstanciateurComparateurBasesOV instanciateur;
        const Possede<TComparateurBases> produit = instanciateur.Instancier(Source.BaseXi.get(), Copie.get());
        const TComparateursTables comparateurs(*produit);
        for (const TClasse classe : {MetaClasseDe<TXiCours>(), MetaClasseDe<TXiMatiere>()}) {
            // The lists are compared in order, so a change in how the names are sorted fails here
            // as well.
            EXPECT_EQ(comparateurs.GetChampsNonCompares(classe),
                      (QStringList{"EstExtrait", "EstExtraite", "Ident", "Ordre"}));
            // Ident is in both lists: it does not count as a difference, yet it is shown in the
            // line of an article that differs for another reason.
            EXPECT_EQ(comparateurs.GetChampsAAfficher(classe), QStringList{"Ident"});
        }
    }
    TXiCours* cours = Copie->XiCours();
    for (const uint32_t n : cours->NumerosArticles()) {
        TypeCours c = cours->Get(n);
        // Inverting the value, instead of setting it, makes each article differ from its source,
        // so the empty result can only come from the field being left out.
        c.EstExtrait = !c.EstExtrait;
        ASSERT_TRUE(cours->ModifierArticle(n, c));
    }
    TXiEleve* eleves = Copie->XiEleve();
    for (const uint32_t n : eleves->NumerosArticles()) {
        TypeEleve e = eleves->Get(n);
        e.EstExtrait = !e.EstExtrait;
        ASSERT_TRUE(eleves->ModifierArticle(n, e));
    }
    // An empty text stands for a null error, and no file may have been written either.
    EXPECT_EQ(Comparer().toStdString(), "");
    EXPECT_TRUE(Rapports().isEmpty());
}

// A week set has its own text: the report shows it once, by that text, and none of its inner
// fields (which have no text of their own).
TEST_F(ComparaisonBasesEssai, UnEnsembleDeSemainesSeMontreUneFoisParSonTexte)
{
    TXiCalendrier* calendriers = Copie->XiCalendrier();
    ASSERT_GT(calendriers->NombreArticles(), 0u);
    const uint32_t n = calendriers->NumerosArticles().front();
    TypeCalendrier c = calendriers->Get(n);
    TypeDomaine& periode = c.Calendrier[0];
    // Week 30 in or out.
    periode.FValeur ^= uint64_t(1) << 30;
    // periode is a reference into c, so c already carries the change. The exclusive or flips the
    // bit whichever way it stood, whereas merely setting it could leave the article as it was.
    ASSERT_TRUE(calendriers->ModifierArticle(n, c));

    EXPECT_EQ(Comparer().toStdString(), "Debut comparaison des Tables\r\nTable [TXiCalendrier]");
    const QString rapport = LireRapport(Dossier.filePath(QStringLiteral("TXiCalendrier.txt")));
    ASSERT_FALSE(rapport.isEmpty());
    EXPECT_FALSE(rapport.contains(QStringLiteral("<Invalide"))) << rapport.toStdString();
    EXPECT_FALSE(rapport.contains(QStringLiteral("].FSemaines"))) << rapport.toStdString();
    const QStringList lignes = rapport.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 2) << rapport.toStdString();
    // Each week set once in the article's text, by its weeks; the array that holds them has no
    // text of its own and is not shown.
    for (const char* nom : {"P1", "P2", "P3", "P4", "P5"})
        EXPECT_EQ(lignes[1].count(QStringLiteral("Calendrier[%1] : [").arg(QLatin1String(nom))), 1)
            << nom << lignes[1].toStdString();
    // An array shown as a whole would read "Calendrier : ", while its elements read
    // "Calendrier[P1] : [", so this search does not match them.
    EXPECT_FALSE(lignes[1].contains(QStringLiteral("Calendrier : "))) << lignes[1].toStdString();
}

// Compares a base of three tables with one of two, and expects the count error with nothing under
// it.
TEST(ComparaisonBasesTables, DeuxBasesDeNombresDeTablesDifferentsNeDonnentQueCetteErreur)
{
    QTemporaryDir dossier;
    Possede<test::TBaseComparaisonEssai> base1 = TBaseXi::CreerBase<test::TBaseComparaisonEssai>(0u);
    Possede<test::TBaseComparaisonReduiteEssai> base2 = TBaseXi::CreerBase<test::TBaseComparaisonReduiteEssai>(1u);
    // This mark exists in the first base alone and would be a difference of its own, so the test
    // also shows that no table is compared once the counts differ.
    base1->AjouterMarques({QStringLiteral("x")});
    TComparateurBases produit(base1.get(), base2.get());
    produit.Initialiser();
    TComparateursTables comparateurs(produit);
    // A new object holds no pairs from an earlier comparison, so the test does not call
    // Reinitialiser.
    TObjetComparateur objet;
    const TResultatComparaisonBases r = objet.ComparerBase(comparateurs, base1.get(), base2.get(), dossier.path(), nullptr);
    const IPtr<IErreur>& e = r.Differences;
    EXPECT_TRUE(r.Rapports) << r.Rapports.Message().toStdString();
    ASSERT_TRUE(e);
    EXPECT_EQ(TexteResultatEtFils(e.get(), QString()).toStdString(),
              "Les deux bases n'ont pas le même nombre de tables : Base 1 : 3 tables Base 2 : 2 tables ");
    // The folder exists and could take reports, so its being empty shows that none was attempted.
    EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
}

// A report that cannot be written is said, and the other tables are still compared.
TEST(ComparaisonBasesTables, UnRapportNonEcritEstDitEtLaComparaisonContinue)
{
    QTemporaryDir dossier;
    Possede<test::TBaseComparaisonEssai> base1 = TBaseXi::CreerBase<test::TBaseComparaisonEssai>(0u);
    Possede<test::TBaseComparaisonEssai> base2 = TBaseXi::CreerBase<test::TBaseComparaisonEssai>(1u);
    // The node and the mark are put in the first base only, and the leaves stay empty in both. Two
    // of the three tables therefore differ, which gives two summary lines and two failed reports.
    base1->AjouterNoeuds({{QStringLiteral("A"), 1, {}, {}}});
    base1->AjouterMarques({QStringLiteral("x")});
    TComparateurBases produit(base1.get(), base2.get());
    produit.Initialiser();
    TComparateursTables comparateurs(produit);
    TObjetComparateur objet;
    // This folder is never created, so each attempt to write a report into it fails.
    const QString absent = dossier.filePath(QStringLiteral("absent"));
    const TResultatComparaisonBases r = objet.ComparerBase(comparateurs, base1.get(), base2.get(), absent, nullptr);
    EXPECT_FALSE(r.Rapports);
    // The reasons are joined by a line feed alone, unlike the lines of a report. The count of two
    // below holds as long as no reason contains a line feed itself.
    const QStringList echecs = r.Rapports.Message().split(QLatin1Char('\n'));
    EXPECT_EQ(TexteResultatEtFils(r.Differences.get(), QString()).toStdString(),
              "Debut comparaison des Tables\r\nTable [TXiNoeudEssai]\r\nTable [TXiMarqueEssai]");
    ASSERT_EQ(echecs.size(), 2) << echecs.join(QLatin1Char('\n')).toStdString();
    // The slash before the file name is the one added by RepertoireAvecSeparateur, as the folder
    // was given without it.
    EXPECT_TRUE(echecs[0].startsWith(QStringLiteral("Le rapport \"") + absent + QStringLiteral("/TXiNoeudEssai.txt\"")))
        << echecs[0].toStdString();
}

// Empties a folder holding a plain file and a link to a neighbouring folder, then checks that the
// neighbour's file is still there.
TEST(RapportComparaison, LeDossierEstVideSansSuivreSesLiens)
{
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("ComparaisonBases"));
    const QString ailleurs = racine.filePath(QStringLiteral("ailleurs"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    ASSERT_TRUE(QDir().mkpath(ailleurs));
    ASSERT_TRUE(EcrireFichierTexte(ailleurs + QStringLiteral("/garde.txt"), QStringLiteral("à garder")));
    ASSERT_TRUE(EcrireFichierTexte(dossier + QStringLiteral("/TXiCours.txt"), QStringLiteral("Table [TXiCours]")));
    ASSERT_TRUE(QFile::link(ailleurs, dossier + QStringLiteral("/lien")));
    // Success also proves that the link itself was deleted, because a folder that still holds an
    // entry cannot be removed.
    EXPECT_TRUE(ViderRepertoire(dossier));
    EXPECT_FALSE(QFileInfo::exists(dossier));
    EXPECT_TRUE(QFileInfo::exists(ailleurs + QStringLiteral("/garde.txt")));
    // The dots, the slash and the space are dropped, so "../TXi Cours" becomes "TXiCours" and the
    // name cannot lead out of the report folder.
    EXPECT_EQ(NomRapportTable(QStringLiteral("../TXi Cours")), QStringLiteral("TXiCours.txt"));
    // An empty text leaves an empty file, without a byte-order mark.
    ASSERT_TRUE(EcrireFichierTexte(racine.filePath(QStringLiteral("vide.txt")), QString()));
    EXPECT_EQ(QFileInfo(racine.filePath(QStringLiteral("vide.txt"))).size(), 0);
}

} // namespace
