// Print formats and attached documents over the external files table and the resources table.

#include "domain/documents/DocumentJoint.h"
#include "domain/documents/FormatImpression.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/documents/Module.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/testing/RessourcesEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using GFI = TypeGenreFormatImpression;

// Builds the three tables over the trial resources afresh for each test, so article numbers and
// the file counter never carry over from one test to the next.
class Documents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs again before each test, which relies on the module's start-up doing nothing after
        // the first call.
        InitialiserModule_domain_documents();
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&FFichiers, &FFormats, &FDocuments}) {
            test::NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
    }

    // Creates an external file of the given kind and returns its article number: the tests pass 1
    // for an attached document, 4 for a format.
    uint32_t Fichier(uint32_t AGenre, const char* ANom)
    {
        TypeFichierExterne f{0, AGenre, QString::fromUtf8(ANom), 0, QString()};
        return FFichiers.CreerCS(f);
    }
    // Creates a format and returns its number. Without a file number it first creates a file of
    // kind 4 named by the counter ("1", then "2"), because a format without a file is refused. The
    // temporary bytes behind constData() live until the end of the whole initialisation, long
    // enough for Fichier to make its QString from them.
    uint32_t Format(const char* ANom, GFI AGenre, double ADate, uint32_t AFichier = 0)
    {
        TypeFormatImpression f{0, QString::fromUtf8(ANom), AGenre,
                               AFichier ? AFichier : Fichier(4, QString::number(++FCompteur).toUtf8().constData()), ADate};
        return FFormats.CreerCS(f);
    }

    // The order of these members matters: the formats and documents take the address of the files,
    // and the documents also the resources' pointer, so those must be built first. Destruction
    // runs the other way round, and the referring tables go before their targets.
    test::TTablesRessourcesEssai FRessources;
    TXiFichierExterne FFichiers;
    TXiFormatImpression FFormats{&FFichiers};
    TXiDocumentJoint FDocuments{&FFichiers, FRessources.Ressources.get()};
    int FCompteur = 0;
};

// Checks the naming rule directly on names and genres, then through a stored format's number.
TEST_F(Documents, NomDuFichierDUnFormat)
{
    const struct
    {
        const char* Nom;
        GFI Genre;
        const char* Fichier;
    } cas[] = {
        {"Annuel", GFI::GFI_Modele, "Annuel.mimp"},
        {"Annuel", GFI::GFI_FormatPerso, "Annuel"},
        {"Emploi du temps (A4)", GFI::GFI_Modele, "Emploi du temps (A4).mimp"},
        // Names that would lead elsewhere give no file.
        {"..\\..\\Annuel", GFI::GFI_Modele, ""},
        {"../Annuel", GFI::GFI_FormatPerso, ""},
        {"..", GFI::GFI_FormatPerso, ""},
        {"", GFI::GFI_Modele, ""},
        {"A\tB", GFI::GFI_Modele, ""},
        // A personal format lives in the users' folder, and nowhere deeper nor higher.
        {"UTILISATEURS\\01_0000002A.imp", GFI::GFI_FormatPerso, "UTILISATEURS\\01_0000002A.imp"},
        {"UTILISATEURS\\01_0000002A.imp", GFI::GFI_Modele, ""},
        {"UTILISATEURS\\..", GFI::GFI_FormatPerso, ""},
        {"UTILISATEURS\\", GFI::GFI_FormatPerso, ""},
        {"UTILISATEURS\\A\\B.imp", GFI::GFI_FormatPerso, ""},
        {"UTILISATEURS/A.imp", GFI::GFI_FormatPerso, ""},
        {"AUTRES\\A.imp", GFI::GFI_FormatPerso, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TXiFormatImpression::ConstruireNomFichier(QString::fromUtf8(c.Nom), c.Genre), QString::fromUtf8(c.Fichier))
            << c.Nom;

    // The number of a real format gives its name; 0 and 99, which name no format here, give an
    // empty string instead of raising.
    const uint32_t n = Format("Hebdo", GFI::GFI_FormatPerso, 46000);
    EXPECT_EQ(FFormats.ConstruireNomFichierDeFormatNumero(n), QStringLiteral("Hebdo"));
    EXPECT_EQ(FFormats.ConstruireNomFichierDeFormatNumero(0), QString());
    EXPECT_EQ(FFormats.ConstruireNomFichierDeFormatNumero(99), QString());
}

// The same name may serve once per genre. "ANNUEL" is refused although its date differs, so the
// refusal comes from the index on genre and name, which ignores case.
TEST_F(Documents, FormatsUniquesParGenreEtNom)
{
    const uint32_t modele = Format("Annuel", GFI::GFI_Modele, 46000);
    const uint32_t perso = Format("Annuel", GFI::GFI_FormatPerso, 46000);
    EXPECT_THROW(Format("ANNUEL", GFI::GFI_Modele, 46001), EExceptionCreationImpossible);
    EXPECT_EQ(FFormats.GetNumeroModeleDeNom(QStringLiteral("annuel")), modele);
    EXPECT_EQ(FFormats.NumeroArticleDeGenreEtNomDuFormat(GFI::GFI_FormatPerso, QStringLiteral("Annuel")), perso);
    EXPECT_EQ(FFormats.NumeroArticleDeGenreEtDateModificationEtNomDuFormat(GFI::GFI_Modele, 46000,
                                                                            QStringLiteral("Annuel")),
              modele);
    // The date is matched exactly as part of the key: half a day more, 46000.5 against 46000,
    // finds nothing.
    EXPECT_EQ(FFormats.NumeroArticleDeGenreEtDateModificationEtNomDuFormat(GFI::GFI_Modele, 46000.5,
                                                                            QStringLiteral("Annuel")),
              0u);
    // Only a custom format of that name: no template.
    Format("Perso seul", GFI::GFI_FormatPerso, 46000);
    EXPECT_EQ(FFormats.GetNumeroModeleDeNom(QStringLiteral("Perso seul")), 0u);

    // Its file is required and keeps the format.
    EXPECT_THROW(FFormats.CreerCS(*FairePossede<TypeFormatImpression>(
                     TypeFormatImpression{0, QStringLiteral("Sans fichier"), GFI::GFI_Modele, 0, 46000})),
                 EExceptionReferencementInvalide);
    // The reference works both ways: the format is found from its file, and the file cannot be
    // deleted while the format refers to it.
    const uint32_t fichier = FFormats.Get(modele).NumeroFichierExterne;
    EXPECT_EQ(FFormats.NumerosArticlesDeFichierExterneNumero(fichier), (std::vector<uint32_t>{modele}));
    EXPECT_THROW(FFichiers.DetruireCS(fichier), EExceptionReferencementArticleSurSuppression);
}

// The two formats dated mars + 2.25 come first, then mars + 1, then mars. "B trois" is created
// before "a trois" yet listed after it, so the tie is settled by name without regard to case, not
// by order of creation.
TEST_F(Documents, ModelesDuPlusRecentAuPlusAncienPuisParNom)
{
    const double mars = 46082; // 1 March 2026
    const uint32_t premier = Format("Premier", GFI::GFI_Modele, mars);
    const uint32_t troisB = Format("B trois", GFI::GFI_Modele, mars + 2 + 0.25);
    const uint32_t deux = Format("Deux", GFI::GFI_Modele, mars + 1);
    const uint32_t troisA = Format("a trois", GFI::GFI_Modele, mars + 2 + 0.25);
    // The latest date of all, yet absent from the expected list: the genre filters before the date
    // sorts.
    Format("Perso récent", GFI::GFI_FormatPerso, mars + 10);
    // Filled beforehand to show that old contents do not survive the call.
    std::vector<uint32_t> liste{42, 43};
    FFormats.GetListeModeles(liste);
    EXPECT_EQ(liste, (std::vector<uint32_t>{troisA, troisB, deux, premier}));
}

TEST_F(Documents, CheminRelatifDUnDocumentJoint)
{
    // The next ident follows the counter, so the teacher gets 1207. The assertion below stops the
    // test if that fails, since each expected path starts with that number.
    FRessources.Ressources->DefinirCompteurIdent(1206);
    const uint32_t prof = FRessources.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    ASSERT_EQ(FRessources.Ressources->Get(prof).Ident, 1207u);
    const struct
    {
        const char* Nom;
        const char* Chemin;
    } cas[] = {
        {"cours1.pdf", "1207\\cours1.pdf"},
        {"", "1207\\"},
        // Only the name of a path given as a name.
        {"C:\\Users\\martin\\cours1.pdf", "1207\\cours1.pdf"},
        {"..\\..\\..\\Lycée.orv", "1207\\Lycée.orv"},
        {"../x.pdf", "1207\\x.pdf"},
        {"..", "1207\\"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FDocuments.MakePathRelatifFichier(prof, QString::fromUtf8(c.Nom)), QString::fromUtf8(c.Chemin)) << c.Nom;
    // An unknown teacher raises rather than giving a path with no real folder, and 0 is treated
    // like any other unknown number.
    EXPECT_THROW((void)FDocuments.MakePathRelatifFichier(999, QStringLiteral("x.pdf")), EExceptionArticleInexistant);
    EXPECT_THROW((void)FDocuments.MakePathRelatifFichier(0, QStringLiteral("x.pdf")), EExceptionArticleInexistant);
}

// Checks that documents are found from both sides, that both references are required, and that a
// teacher with documents cannot be deleted.
TEST_F(Documents, ReferencesDesDocumentsJoints)
{
    const uint32_t prof = FRessources.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    const uint32_t fichier = Fichier(1, "1\\partage.pdf");
    auto document = [&](uint32_t ARessource, uint32_t AFichier) {
        TypeDocumentJoint d{0, ARessource, AFichier, QStringLiteral("C:\\Users\\martin\\partage.pdf")};
        return FDocuments.CreerCS(d);
    };
    // The same teacher and file are used twice on purpose: neither index is unique, so both
    // articles are kept and both come back.
    const uint32_t a = document(prof, fichier);
    const uint32_t b = document(prof, fichier);
    EXPECT_EQ(FDocuments.NumerosArticlesDeFichierExterneNumero(fichier), (std::vector<uint32_t>{a, b}));
    EXPECT_EQ(FDocuments.NumerosArticlesDeRessourceNumero(prof), (std::vector<uint32_t>{a, b}));
    // Each reference is broken in turn while the other stays valid, first with 0, then with 777,
    // which names no article. The exception can then come from that one field alone.
    EXPECT_THROW(document(0, fichier), EExceptionReferencementInvalide);
    EXPECT_THROW(document(prof, 0), EExceptionReferencementInvalide);
    EXPECT_THROW(document(777, fichier), EExceptionReferencementInvalide);
    EXPECT_THROW(document(prof, 777), EExceptionReferencementInvalide);
    EXPECT_THROW(FRessources.Ressources->DetruireCS(prof), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace orv
