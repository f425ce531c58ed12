/*
 * Checks the folder scans, the modified test, and the reading and deletion of the pictures a
 * parameter file lists, on real files in a temporary folder. The fixture builds the genre folders
 * and an in-memory set of resources; the tests register resources by ident where they need them,
 * write files, then compare what is counted and what remains on disk. Nothing is shared between
 * tests, since GoogleTest builds a new fixture for each one.
 */
#include "printing/publication/FichiersWeb.h"

#include "printing/publication/GrillesFichierParametre.h"
#include "printing/publication/ImagesFichierParametre.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"

#include "domain/enums/Enumerations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

// Both bounds are included: SemainesDe(12, 12) is week 12 alone.
TypeDomaine SemainesDe(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

// Resources by ident, as a base would answer them; months cover four weeks each.
class TRessourcesEssai : public IRessourcesPublication
{
public:
    // The genre is ignored, so an ident registered once answers for all genres; a test that needs
    // an unknown resource must use an ident absent from the map.
    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource, uint32_t AIdent) const override
    {
        const auto it = FRessources.find(AIdent);
        if (it == FRessources.end())
            return std::nullopt;
        return it->second;
    }
    TypeDomaine SemainesAnnee() const override { return SemainesDe(1, 52); }
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel& AMois) const override
    {
        TypeDomaine d;
        // Thirteen months of four weeks fill the 52 weeks of SemainesAnnee: month 2 gives 4*2-3 =
        // 5 to 8, month 13 gives 49 to 52.
        for (uint32_t m = 1; m <= 13; ++m)
            if (AMois.Contient(m))
                d.AjouterIntervalle(4 * m - 3, 4 * m);
        return d;
    }

    // Required by the interface; the scans and the modified test do not call it, so the first
    // week's number is enough.
    QString LibellePeriode(const TypeDomaine& ASemaines, const TypeDomaineMensuel&) const override
    {
        return QString::number(ASemaines.PremiereSemaine());
    }

    std::map<uint32_t, TypeRessourcePubliee> FRessources;
};

class FichiersWeb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        // The root file is only named, not created; the loop below makes the genre folders at the
        // paths RepertoireGenre answers, which are those the scans open.
        FRepertoire = std::make_unique<TRepertoirePublication>(FDossier.filePath(QStringLiteral("site/index.htm")));
        for (TypeGenreRessource g : GenresPublies())
            ASSERT_TRUE(QDir().mkpath(FRepertoire->RepertoireGenre(g)));
    }

    // A failed assertion here ends this helper, not the test that called it. The file is closed
    // when f goes out of scope, so its content is written on return.
    void Creer(TypeGenreRessource AGenre, const QString& ANom, const QByteArray& AContenu = {})
    {
        QFile f(QDir(FRepertoire->RepertoireGenre(AGenre)).filePath(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }
    bool Existe(TypeGenreRessource AGenre, const QString& ANom) const
    {
        return QFile::exists(QDir(FRepertoire->RepertoireGenre(AGenre)).filePath(ANom));
    }

    // Declared first, hence destroyed last; its destructor deletes the folder with the files the
    // tests left.
    QTemporaryDir FDossier;
    std::unique_ptr<TRepertoirePublication> FRepertoire;
    TRessourcesEssai FRessources;
};

} // namespace

// Pictures of known resources are found, sorted by display name; a name naming no resource is
// skipped and not counted.
TEST_F(FichiersWeb, ScanDesImages)
{
    FRessources.FRessources[123] = {7, QStringLiteral("Zola - Émile"), {}};
    // By character code "Zola" would precede "adam", so finding adam first below shows that case
    // is ignored.
    FRessources.FRessources[124] = {8, QStringLiteral("adam - Paul"), {}};
    const QString zola = NomFichierSemaines(TypeGenreRessource::Professeur, 123, SemainesDe(1, 3));
    Creer(TypeGenreRessource::Professeur, zola + QStringLiteral(".png"));
    // Bit 53 is set on top of weeks 1 to 52: the name must carry the whole mask, as the scan does
    // not cut it to the school year.
    Creer(TypeGenreRessource::Professeur,
          NomFichierSemaines(TypeGenreRessource::Professeur, 124, TypeDomaine(SemainesDe(1, 52).FValeur | (uint64_t(1) << 53))) + QStringLiteral(".png"));
    // Neither of these two may reach the table: the first answers to no ident in the map, the
    // second is no publication name.
    Creer(TypeGenreRessource::Salle, QStringLiteral("S0000000099S0000000000007.png"));
    Creer(TypeGenreRessource::Professeur, QStringLiteral("notes.png"));

    TXiFichierWebImage images;
    EXPECT_EQ(ChargerFichiersImage(*FRepertoire, TypeGenreRessource::Professeur, FRessources, images), 2u);
    EXPECT_EQ(ChargerFichiersImage(*FRepertoire, TypeGenreRessource::Salle, FRessources, images), 0u);
    const std::vector<const TypeFichierWeb*> ordre = images.ParGenre_NomHTML();
    ASSERT_EQ(ordre.size(), 2u);
    EXPECT_EQ(ordre[0]->NumeroRessource, 8u);
    EXPECT_EQ(ordre[0]->DomaineSemaine.FValeur, SemainesDe(1, 52).FValeur | (uint64_t(1) << 53));
    EXPECT_EQ(ordre[1]->NomFichier, zola);
    EXPECT_EQ(ordre[1]->Genre, TypeGenreRessource::Professeur);
    EXPECT_EQ(ordre[1]->DomaineSemaine.FValeur, SemainesDe(1, 3).FValeur);
    EXPECT_TRUE(ordre[1]->DomaineMois.EstVide());
    EXPECT_TRUE(ordre[1]->HeureMAJ.isValid());
}

// A file of weeks 10-12 is modified only when the resource changed in one of them; a month file
// by the weeks of its months.
TEST_F(FichiersWeb, TestModifie)
{
    struct Cas
    {
        const char* Libelle;
        TypeDomaine Modifie;
        bool Attendu;
    };
    // Against weeks 10-12: a change beyond them, one on their last week, and none at all.
    const Cas cas[] = {
        {"modified 14-15", SemainesDe(14, 15), false},
        {"modified 12", SemainesDe(12, 12), true},
        {"nothing modified", {}, false},
    };
    TypeFichierWeb f;
    f.DomaineSemaine = SemainesDe(10, 12);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_EQ(EstFichierModifie(f, c.Modifie, FRessources), c.Attendu);
    }
    // DomaineSemaine stays empty, so the answers below can come only from the month; week 9 is the
    // first one after it.
    TypeFichierWeb mois;
    mois.DomaineMois.Inclure(2); // weeks 5-8
    EXPECT_TRUE(EstFichierModifie(mois, SemainesDe(6, 6), FRessources));
    EXPECT_FALSE(EstFichierModifie(mois, SemainesDe(9, 9), FRessources));

    // Ident 1 changed in week 12, inside the 10-12 its file covers; ident 2 changed in 14-15,
    // outside it. The counting scan therefore answers 1, while the loading scan answers 2, the
    // files added whether modified or not.
    FRessources.FRessources[1] = {1, QStringLiteral("A"), SemainesDe(12, 12)};
    FRessources.FRessources[2] = {2, QStringLiteral("B"), SemainesDe(14, 15)};
    Creer(TypeGenreRessource::Classe, NomFichierSemaines(TypeGenreRessource::Classe, 1, SemainesDe(10, 12)) + ".xml");
    Creer(TypeGenreRessource::Classe, NomFichierSemaines(TypeGenreRessource::Classe, 2, SemainesDe(10, 12)) + ".xml");
    EXPECT_EQ(NombreFichiersParametresModifies(*FRepertoire, TypeGenreRessource::Classe, FRessources), 1u);
    TXiFichierWebImpression parametres;
    EXPECT_EQ(ChargerFichiersParametres(*FRepertoire, TypeGenreRessource::Classe, FRessources, parametres), 2u);
    const std::vector<const TypeFichierWeb*> ordre = parametres.ParGenre_EnRouge_Tri1_Tri2();
    ASSERT_EQ(ordre.size(), 2u);
    EXPECT_FALSE(ordre[0]->EnRouge);
    EXPECT_TRUE(ordre[1]->EnRouge);
    EXPECT_EQ(ordre[1]->NumeroRessource, 1u);
}

// The pictures a parameter file lists are deleted in the genre's folder; a name not of the
// publication's form deletes nothing, wherever it points.
TEST_F(FichiersWeb, SuppressionDesImagesListees)
{
    const QString png = QStringLiteral("E0000000001S0000000000007");
    const QString gif = QStringLiteral("E0000000001S0000000000001");
    Creer(TypeGenreRessource::Professeur, png + ".png");
    Creer(TypeGenreRessource::Professeur, gif + ".gif");
    Creer(TypeGenreRessource::Professeur, gif + ".htm");
    // Lies outside the genre folders and must survive the "../../x" entry listed below.
    QFile victime(FDossier.filePath(QStringLiteral("x.png")));
    ASSERT_TRUE(victime.open(QIODevice::WriteOnly));
    victime.close();
    const QByteArray fichier = "<?xml version=\"1.0\"?><Document>"
                               "<ListeFichierGIF><FichierGif nom=\"" + gif.toUtf8() + "\"/></ListeFichierGIF>"
                               "<ListeFichierPNG><FichierPng nom=\"" + png.toUtf8() + "\"/>"
                               "<FichierPng nom=\"../../x\"/><FichierPng nom=\"E0000000009S0000000000007\"/>"
                               "</ListeFichierPNG></Document>";
    // The three are the png, the gif and the gif's htm page, whose extension is that of index.htm.
    // The last name listed has no file on disk, so it adds nothing.
    EXPECT_EQ(SupprimerImageContenuDansFichierParametre(*FRepertoire, TypeGenreRessource::Professeur, fichier), 3u);
    EXPECT_FALSE(Existe(TypeGenreRessource::Professeur, png + ".png"));
    EXPECT_FALSE(Existe(TypeGenreRessource::Professeur, gif + ".gif"));
    EXPECT_FALSE(Existe(TypeGenreRessource::Professeur, gif + ".htm"));
    EXPECT_TRUE(victime.exists());

    const QString parametres = QDir(FRepertoire->RepertoireGenre(TypeGenreRessource::Salle)).filePath(png + ".xml");
    Creer(TypeGenreRessource::Salle, png + ".xml", "pas du XML <");
    Creer(TypeGenreRessource::Salle, png + ".png");
    // The content is not XML and lists nothing, so the parameter file alone goes; the picture
    // beside it stays although it bears the same name.
    SupprimerFichierParametreEtAssocies(*FRepertoire, TypeGenreRessource::Salle, parametres);
    EXPECT_FALSE(QFile::exists(parametres));
    EXPECT_TRUE(Existe(TypeGenreRessource::Salle, png + ".png"));
}

// A parameter file that stops being XML: both readers answer the parser's reason (the grids'
// with its place) and no list; the pictures it listed before the fault are deleted still.
TEST_F(FichiersWeb, UnFichierDeParametresDefectueuxDitSaFaute)
{
    const QString png = QStringLiteral("E0000000001S0000000000007");
    struct TCas
    {
        const char* Nom;
        QByteArray Texte;
        uint32_t Supprimes;
    };
    const std::vector<TCas> cas{
        {"coupé après une image", "<Document><ListeFichierPNG><FichierPng nom=\"" + png.toUtf8() + "\"/>", 1},
        {"une balise fermée de travers", "<Document><ListeFichierPNG><FichierPng nom=\"" + png.toUtf8() + "\"/></Liste>", 1},
        {"pas du XML", "pas du XML <", 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TStatutOu<TypeImagesListees> images = LireImagesListees(c.Texte);
        ASSERT_FALSE(images);
        EXPECT_FALSE(images.Message().isEmpty());
        const TStatutOu<std::vector<TypeGrilleLue>> grilles = LireGrillesFichierParametre(c.Texte);
        ASSERT_FALSE(grilles);
        // The texts hold a single line, so the line number is known; the column depends on where
        // the parser stops and is left open.
        EXPECT_TRUE(grilles.Message().contains(QStringLiteral("(ligne 1, colonne "))) << grilles.Message().toStdString();
        // Written again on each turn, because the first two cases delete it.
        Creer(TypeGenreRessource::Professeur, png + ".png");
        EXPECT_EQ(SupprimerImageContenuDansFichierParametre(*FRepertoire, TypeGenreRessource::Professeur, c.Texte),
                  c.Supprimes);
        EXPECT_EQ(Existe(TypeGenreRessource::Professeur, png + ".png"), c.Supprimes == 0);
    }
}

} // namespace orv
