// The supervision of a publication over a destination of the test's and resources given in
// code: without tracking every file is listed, the filter keeps the modified or up-to-date
// files, the sort columns order the rows, updating one period also republishes the overlapping
// periods of the same resource (directly or through another) and no other, a file removed since
// the scan is skipped, and deleting rows removes their files and pictures and regenerates the
// shared pages.
#include "printing/supervisionweb/SupervisionPagesHTML.h"

#include "printing/supervisionweb/MondePagesHTML.h"

#include "domain/enums/Enumerations.h"

#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace orv {

namespace {

using G = TypeGenreRessource;

// Both ends are included: 3 to 3 is week 3 alone, and 3 to 8 meets 8 to 10 on week 8.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

// Resources answered from a map the tests fill: a key makes the resource known, and its value
// gives the modified weeks.
class TRessourcesEssai : public IRessourcesPublication
{
public:
    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource, uint32_t AIdent) const override
    {
        const auto it = Modifiees.find(AIdent);
        // An ident that was never registered is an unknown resource, which is why the fixture
        // registers one for each file it writes.
        if (it == Modifiees.end())
            return std::nullopt;
        // The number is ten times the ident, so a mix-up between the two shows in the results:
        // ident 1 must come back as 10 and ident 2 as 20.
        return TypeRessourcePubliee{AIdent * 10, QStringLiteral("Nom %1").arg(AIdent), it->second};
    }
    // The full domain means that limiting overlaps to the year removes nothing in these tests.
    TypeDomaine SemainesAnnee() const override { return DomainePlein; }
    // Left empty because the fixture's files are named by weeks, so their months are not needed.
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel&) const override { return {}; }
    QString LibellePeriode(const TypeDomaine&, const TypeDomaineMensuel&) const override { return {}; }

    std::map<uint32_t, TypeDomaine> Modifiees; // ident -> modified weeks
};

// Stands in for the open base: it holds a real destination and records what it is asked to
// republish, without writing any page.
class TMondeEssai : public IMondePagesHTML
{
public:
    explicit TMondeEssai(const QString& ARacine) : FRepertoire(ARacine) {}

    const TRepertoirePublication& Repertoire() const override { return FRepertoire; }
    const IRessourcesPublication& Ressources() const override { return FRessources; }
    bool SuiviModifications() const override { return Suivi; }
    bool SuiviImpose() const override { return false; }
    void RegenererPages(TypeGenreRessource, uint32_t ARessource, const QByteArray&, const TypeDomaineMensuel&,
                        const TypeDomaine& ASemaines) override
    {
        // Only the number and the weeks are kept, in call order; these are what the tests compare.
        Regenerees.emplace_back(ARessource, ASemaines);
    }
    void GenererPagesGenre(TypeGenreRessource AGenre) override { PagesGenre.push_back(AGenre); }
    bool ConvertirPagesObsoletes() override { return false; }
    QString DateDebut(const TypeFichierWeb&) const override { return {}; }
    QString DateFin(const TypeFichierWeb&) const override { return {}; }
    bool AfficherModifiees() const override { return true; }
    bool AfficherAJour() const override { return true; }
    void SetAfficherPages(bool, bool) override {}
    TypeGenreRessource GenreDernierAffiche() const override { return G::Professeur; }
    bool OuvrirPage(const QUrl&) override { return true; }
    bool EstAdministrateur() const override { return true; }
    QString ChoisirFichierRacine(const QString&) override { return {}; }
    TStatut ModifierFichierRacineHTML(const QString&) override { return TStatut::Succes(); }
    TStatut ConfirmerFichierRacine() override { return TStatut::Succes(); }
    TStatut ModifierSuiviModificationPageHTML(bool) override { return TStatut::Succes(); }

    TRepertoirePublication FRepertoire;
    TRessourcesEssai FRessources;
    // Read at each RemplirLignes, so a test can switch tracking without a new scan.
    bool Suivi = true;
    std::vector<std::pair<uint32_t, TypeDomaine>> Regenerees;
    std::vector<TypeGenreRessource> PagesGenre;
};

// Gives each test its own temporary destination, so the scans and deletions work on real files
// without one test seeing another's.
class SupervisionPagesHTMLEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running on a missing folder.
        ASSERT_TRUE(FDossier.isValid());
        // Only the path of the root file is needed; the file itself is not created.
        FMonde = std::make_unique<TMondeEssai>(FDossier.filePath(QStringLiteral("site/index.htm")));
        // Only the teachers' folder is made, although the counts also ask for classes and rooms.
        ASSERT_TRUE(QDir().mkpath(FMonde->Repertoire().RepertoireGenre(G::Professeur)));
    }

    // A teacher's parameter file for the weeks, listing one picture of the same name.
    QString Fichier(uint32_t AIdent, const TypeDomaine& ASemaines)
    {
        // The ident and the weeks are carried by the name alone; the content written below lists
        // just the picture.
        const QString nom = NomFichierSemaines(G::Professeur, AIdent, ASemaines);
        const QDir dossier(FMonde->Repertoire().RepertoireGenre(G::Professeur));
        QFile xml(dossier.filePath(nom + QStringLiteral(".xml")));
        EXPECT_TRUE(xml.open(QIODevice::WriteOnly));
        xml.write("<ParametrePublication><ListeFichierPNG><Fichier nom=\"" + nom.toUtf8() +
                  "\"/></ListeFichierPNG></ParametrePublication>");
        // The picture stays empty, since the tests only check whether it exists.
        QFile png(dossier.filePath(nom + QStringLiteral(".png")));
        EXPECT_TRUE(png.open(QIODevice::WriteOnly));
        // Registered without modified weeks, hence up to date, unless the test has already set
        // some: a second file of the same teacher must not erase them.
        if (!FMonde->FRessources.Modifiees.count(AIdent))
            FMonde->FRessources.Modifiees[AIdent] = {};
        // Both files close on leaving this scope, so their content is on disk before a scan reads
        // it.
        return nom;
    }
    // Looks at the disk and not at the scanned table, which may still hold a deleted file.
    bool Existe(const QString& ANom, const char* AExtension) const
    {
        return QFile::exists(QDir(FMonde->Repertoire().RepertoireGenre(G::Professeur)).filePath(ANom + QLatin1Char('.') + QLatin1String(AExtension)));
    }
    std::vector<QString> Noms(const TSupervisionPagesHTML& S) const
    {
        std::vector<QString> n;
        for (const TypeFichierWeb* f : S.Lignes())
            n.push_back(f->NomFichier);
        return n;
    }

    // Declared before the world, so the folder is removed after the world is destroyed.
    QTemporaryDir FDossier;
    std::unique_ptr<TMondeEssai> FMonde;
};

} // namespace

// The filter keeps the modified or the up-to-date files; without tracking every file is listed.
TEST_F(SupervisionPagesHTMLEssai, FiltreEtSansSuivi)
{
    const QString ajour = Fichier(1, Semaines(1, 4));
    const QString modifie = Fichier(2, Semaines(1, 4));
    // Week 3 lies within the file's weeks 1 to 4, which makes it modified. It is set before
    // ChargerGenre, which asks for the resources during the scan.
    FMonde->FRessources.Modifiees[2] = Semaines(3, 3);
    TSupervisionPagesHTML s(*FMonde);
    s.ChargerGenre(G::Professeur);
    // Index 0 is the teachers' counter.
    EXPECT_EQ(s.NombresModifies()[0], 1u);
    struct TCas
    {
        bool Suivi, Modifies, AJour;
        std::vector<QString> Attendus;
    };
    // The last case turns tracking off and asks for modified files only: both files must still
    // appear.
    for (const TCas& c : {TCas{true, true, false, {modifie}}, TCas{true, false, true, {ajour}},
                          TCas{true, true, true, {ajour, modifie}}, TCas{false, true, false, {ajour, modifie}}}) {
        SCOPED_TRACE(testing::Message() << c.Suivi << c.Modifies << c.AJour);
        FMonde->Suivi = c.Suivi;
        // The same column at both levels leaves the second key at 0, so the name rank alone
        // decides.
        s.RemplirLignes({c.Modifies, c.AJour}, QLatin1String(ColonneNom), QLatin1String(ColonneNom));
        EXPECT_EQ(Noms(s), c.Attendus);
        // The totals stay at one and one in all four cases because they are counted before the
        // filter.
        EXPECT_EQ(s.NombreModifiesGenre(), 1u);
        EXPECT_EQ(s.NombreAJourGenre(), 1u);
    }
    // By the first week, then by name.
    const QString tard = Fichier(1, Semaines(10, 12));
    // The file just written is not in the table until the genre is scanned again.
    s.ChargerGenre(G::Professeur);
    s.RemplirLignes({true, true}, QLatin1String(ColonneDateD), QLatin1String(ColonneNom));
    // The first two both start in week 1 and are separated by name; the third starts in week 10.
    EXPECT_EQ(Noms(s), (std::vector<QString>{ajour, modifie, tard}));
    s.RemplirLignes({true, true}, QLatin1String(ColonneDateF), QLatin1String(ColonneNom));
    // The last weeks are 4, 4 and 12, so the same file closes the list.
    EXPECT_EQ(Noms(s).back(), tard);
}

// Updating weeks 1 to 4 also republishes 3 to 8, then 8 to 10, not 20 to 25 nor another
// teacher's; a file removed since the scan is skipped.
TEST_F(SupervisionPagesHTMLEssai, SelectionAvecLesPeriodesQuiSeChevauchent)
{
    const QString choisi = Fichier(1, Semaines(1, 4));
    Fichier(1, Semaines(3, 8));
    Fichier(1, Semaines(8, 10));
    Fichier(1, Semaines(20, 25));
    Fichier(2, Semaines(1, 4));
    TSupervisionPagesHTML s(*FMonde);
    s.ChargerGenre(G::Professeur);
    s.RemplirLignes({true, true}, QLatin1String(ColonneNom), QLatin1String(ColonneDateD));
    // The row is looked up by file name, so the test does not depend on where the sort puts it.
    int32_t ligne = -1;
    for (size_t i = 0; i < s.Lignes().size(); ++i)
        if (s.Lignes()[i]->NomFichier == choisi)
            ligne = int32_t(i);
    // Stops here if the file was not listed; a row of -1 would be skipped and give an empty
    // selection.
    ASSERT_GE(ligne, 0);
    const std::vector<TFichierARegenerer> liste = s.FichiersARegenererSelection({ligne});
    // The selected file comes first, then the others in the order they joined: 3 to 8 through
    // weeks 3 and 4, and 8 to 10 through week 8, which the second file brought in. Teacher 2 has
    // the same weeks as the selection but another number.
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].Domaine, Semaines(1, 4));
    EXPECT_EQ(liste[1].Domaine, Semaines(3, 8));
    EXPECT_EQ(liste[2].Domaine, Semaines(8, 10));

    // Removed after the list was built, so the list still names a file that can no longer be
    // opened.
    ASSERT_TRUE(QFile::remove(QDir(FMonde->Repertoire().RepertoireGenre(G::Professeur))
                                  .filePath(NomFichierSemaines(G::Professeur, 1, Semaines(3, 8)) + QStringLiteral(".xml"))));
    // Three files are asked for and two are counted, since the missing one is skipped without
    // stopping the rest.
    EXPECT_EQ(s.Regenerer(liste), 2u);
    ASSERT_EQ(FMonde->Regenerees.size(), 2u);
    EXPECT_EQ(FMonde->Regenerees[0], std::make_pair(10u, Semaines(1, 4)));
    EXPECT_EQ(FMonde->Regenerees[1], std::make_pair(10u, Semaines(8, 10)));
}

// Every modified file of the genres, and only those.
TEST_F(SupervisionPagesHTMLEssai, ToutesLesPagesModifiees)
{
    Fichier(1, Semaines(1, 4));
    Fichier(2, Semaines(1, 4));
    // Week 2 falls within 1 to 4, so teacher 2's file is modified while teacher 1's keeps empty
    // modified weeks.
    FMonde->FRessources.Modifiees[2] = Semaines(2, 2);
    TSupervisionPagesHTML s(*FMonde);
    s.ChargerGenre(G::Professeur);
    // No rows are filled first: this list relies on the counts made by ChargerGenre and on a scan
    // of its own.
    const std::vector<TFichierARegenerer> liste = s.FichiersARegenererModifies();
    ASSERT_EQ(liste.size(), 1u);
    // Ident 2 gives number 20.
    EXPECT_EQ(liste[0].NumeroRessource, 20u);
}

// Deleting two rows removes both files and their pictures, then the shared pages follow.
TEST_F(SupervisionPagesHTMLEssai, SuppressionDeDeuxLignes)
{
    const QString a = Fichier(1, Semaines(1, 4));
    const QString b = Fichier(2, Semaines(1, 4));
    const QString garde = Fichier(3, Semaines(1, 4));
    TSupervisionPagesHTML s(*FMonde);
    s.ChargerGenre(G::Professeur);
    s.RemplirLignes({true, true}, QLatin1String(ColonneNom), QLatin1String(ColonneNom));
    // Fixes which files rows 0 and 1 stand for before they are deleted; a different order stops
    // the test here.
    ASSERT_EQ(Noms(s), (std::vector<QString>{a, b, garde}));
    s.SupprimerLignes({0, 1});
    for (const QString& n : {a, b}) {
        EXPECT_FALSE(Existe(n, "xml"));
        EXPECT_FALSE(Existe(n, "png"));
    }
    // The third teacher's file has the same weeks but was not selected, so both its files must
    // remain.
    EXPECT_TRUE(Existe(garde, "xml"));
    EXPECT_TRUE(Existe(garde, "png"));
    // A single entry shows that the shared pages were regenerated once for the two deletions, not
    // once per row.
    EXPECT_EQ(FMonde->PagesGenre, std::vector<TypeGenreRessource>{G::Professeur});
}

} // namespace orv
