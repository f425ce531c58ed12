// The print formats' client operations over a test base and a print-format service that keeps
// the files in memory: a tree written as a template and read back, the document's shape, a
// print's subtree added to a template or creating it, the personal format of the connected user,
// files that are missing, refused or not well-formed read as empty (never raised), and the table
// of print identifiers.

#include "printing/listes/FormatsImpression.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpressionEssai.h"
#include "printing/listes/IdentificationsImpression.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

// The settings of two prints, as list printing writes them.
Possede<TProprietes> ArbreDeuxImpressions()
{
    // A dotted path names nested levels: the last line puts Gauche under Marges under
    // ImpCoursListe. ImpSalleListe is added first although it sorts after ImpCoursListe, so a
    // document that lists ImpCoursListe first shows sorting and not insertion order.
    auto arbre = FairePossede<TProprietes>();
    arbre->Ajouter(QStringLiteral("ImpSalleListe.Orientation"), TypeValeurProp::DepuisInteger(2));
    arbre->Ajouter(QStringLiteral("ImpSalleListe.Titre"), TypeValeurProp::DepuisChaine(QStringLiteral("Salles « A »")));
    arbre->Ajouter(QStringLiteral("ImpCoursListe.AvecEntete"), TypeValeurProp::DepuisBoolean(true));
    arbre->Ajouter(QStringLiteral("ImpCoursListe.Marges.Gauche"), TypeValeurProp::DepuisInteger(15));
    return arbre;
}

// Trees are compared through their serialised bytes, so one equality covers names, values and
// nesting. The comparison does not depend on the order in which the two trees were filled, since
// the names are kept sorted.
QByteArray TexteArbre(const TProprietes& AArbre)
{
    return TFormatsImpression::DocumentFormat(AArbre);
}

// Members are built in the order they are declared, and each needs the ones above it: the service
// refers to the base, and the context inside Formats captures a bare pointer to the service. Keep
// Service before Formats, or the lambdas would point to an object not yet built. Each test gets a
// new fixture, so no row, file or journal line passes from one to the next.
class FormatsImpression : public ::testing::Test
{
protected:
    test::TBaseEssaiVide F;
    IPtr<test::TServiceFormatsEssai> Service = CreerPartage<test::TServiceFormatsEssai>(*F.Base);
    TFormatsImpression Formats{Service->Contexte(1, 42)};
    TXiFormatImpression& Table = *F.Base->XiFormatImpression();
};

TEST_F(FormatsImpression, UnArbreEcritCommeModeleSeRelitEgal)
{
    const Possede<TProprietes> arbre = ArbreDeuxImpressions();
    ASSERT_TRUE(Formats.EcrireProprietesModele(QStringLiteral("Conseil"), *arbre));
    // The write answers only true or false, so the number of the new row has to be looked up by
    // name in the table.
    const uint32_t conseil = Table.GetNumeroModeleDeNom(QStringLiteral("Conseil"));
    ASSERT_NE(conseil, 0u);
    EXPECT_EQ(Table.Get(conseil).GenreFormat, TypeGenreFormatImpression::GFI_Modele);
    EXPECT_EQ(TexteArbre(*Formats.LireProprietesFormatImpression(conseil)), TexteArbre(*arbre));

    // Written again under the same name: the file is replaced, no second template is made.
    arbre->Affecter(QStringLiteral("ImpSalleListe.Orientation"), TypeValeurProp::DepuisInteger(1));
    ASSERT_TRUE(Formats.EcrireProprietesModele(QStringLiteral("Conseil"), *arbre));
    EXPECT_EQ(Table.GetNumeroModeleDeNom(QStringLiteral("Conseil")), conseil);
    EXPECT_EQ(Formats.LireProprietesFormatImpression(conseil)->Get(QStringLiteral("ImpSalleListe.Orientation"), 0), 1);
    // The whole journal is compared: the first write creates the row, the second replaces its
    // file. Deleting and creating again would add lines here. The reads made in between leave no
    // trace, because the test service journals neither fetches nor synchronisation checks.
    EXPECT_EQ(Service->Journal, QStringList({QStringLiteral("Creer Conseil"),
                                             QStringLiteral("ModifierStreamFichier %1").arg(conseil)}));
}

TEST_F(FormatsImpression, LeDocumentEstUnFormatImpressionAutonomeNommeParImpression)
{
    const QByteArray texte = TexteArbre(*ArbreDeuxImpressions());
    EXPECT_TRUE(texte.contains("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")) << texte.constData();
    EXPECT_TRUE(texte.contains("<FormatImpression>")) << texte.constData();
    ASSERT_TRUE(Formats.EcrireProprietesModele(QStringLiteral("Conseil"), *ArbreDeuxImpressions()));
    // The list starts with a leftover entry, so the equality below also proves that it is emptied
    // before being filled.
    QStringList impressions{QStringLiteral("reste")};
    Formats.ListerImpressionsDuFormat(Table.GetNumeroModeleDeNom(QStringLiteral("Conseil")), impressions);
    // The tree keeps its names in order, so the document does.
    EXPECT_EQ(impressions, QStringList({QStringLiteral("ImpCoursListe"), QStringLiteral("ImpSalleListe")}));
}

TEST_F(FormatsImpression, UneImpressionEcriteDansUnModeleLeCreeOuNeRemplaceQuElle)
{
    // The tree holds the print's settings without the print's name; the path argument supplies it.
    // Orientation therefore ends up at "ImpSalleListe.Orientation" in the template.
    TProprietes salles;
    salles.Ajouter(QStringLiteral("Orientation"), TypeValeurProp::DepuisInteger(3));
    ASSERT_TRUE(Formats.EcrireSousProprietesModele(QStringLiteral("Nouveau"), QStringLiteral("ImpSalleListe"), salles));
    const uint32_t nouveau = Table.GetNumeroModeleDeNom(QStringLiteral("Nouveau"));
    ASSERT_NE(nouveau, 0u);
    QStringList impressions;
    Formats.ListerImpressionsDuFormat(nouveau, impressions);
    EXPECT_EQ(impressions, QStringList{QStringLiteral("ImpSalleListe")});

    // Into an existing template: that print replaced, the others kept.
    ASSERT_TRUE(Formats.EcrireProprietesModele(QStringLiteral("Conseil"), *ArbreDeuxImpressions()));
    ASSERT_TRUE(Formats.EcrireSousProprietesModele(QStringLiteral("Conseil"), QStringLiteral("ImpSalleListe"), salles));
    const uint32_t conseil = Table.GetNumeroModeleDeNom(QStringLiteral("Conseil"));
    const Possede<TProprietes> lu = Formats.LireProprietesFormatImpression(conseil);
    EXPECT_EQ(lu->Get(QStringLiteral("ImpSalleListe.Orientation"), 0), 3);
    // Titre was in the template but is not in the tree written over it. Its absence shows that the
    // subtree is replaced as a whole; a merge would have changed Orientation from 2 to 3 and kept
    // Titre.
    EXPECT_FALSE(lu->ProprieteExiste(QStringLiteral("ImpSalleListe.Titre")));
    EXPECT_EQ(lu->Get(QStringLiteral("ImpCoursListe.Marges.Gauche"), 0), 15);

    const Possede<TProprietes> sous =
        Formats.LireSousProprietesFormatImpression(conseil, QStringLiteral("ImpCoursListe"));
    ASSERT_NE(sous, nullptr);
    // Paths in the returned subtree start below the print, so the name "ImpCoursListe" is no
    // longer part of them. The default 0 differs from the stored 15 and cannot pass for it.
    EXPECT_EQ(sous->Get(QStringLiteral("Marges.Gauche"), 0), 15);
    EXPECT_EQ(Formats.LireSousProprietesFormatImpression(conseil, QStringLiteral("ImpAbsente")), nullptr);
    // The leading dot makes the first name of the path empty. That matches nothing, and the print
    // named after the dot is not found in its place.
    EXPECT_EQ(Formats.LireSousProprietesFormatImpression(conseil, QStringLiteral(".ImpCoursListe")), nullptr);
}

TEST_F(FormatsImpression, LeFormatPersonnelPorteLeGenreEtLIdentDeLUtilisateur)
{
    struct Cas
    {
        uint8_t Genre;
        uint32_t Ident;
        const char* Nom;
    };
    // The cases cover the padding and the full width of both fields: 42 is 2A and gets six zeros,
    // 0xABCDE gets three, 12 becomes 0C, and the largest kind and ident fill their two and eight
    // digits exactly.
    for (const Cas& c : {Cas{1, 42, "UTILISATEURS\\01_0000002A.imp"}, Cas{0, 0, "UTILISATEURS\\00_00000000.imp"},
                         Cas{255, 0xFFFFFFFFu, "UTILISATEURS\\FF_FFFFFFFF.imp"},
                         Cas{12, 0xABCDE, "UTILISATEURS\\0C_000ABCDE.imp"}})
        EXPECT_EQ(TFormatsImpression::NomFormatPerso(c.Genre, c.Ident), QString::fromLatin1(c.Nom));

    // Before the first write the personal format has no row: its number is 0, it is not readable,
    // and its tree is empty but not null, which is why it can be dereferenced here.
    EXPECT_EQ(Formats.NumeroFormatPersoUtilisateur(), 0u);
    EXPECT_FALSE(Formats.FormatPersoLisible());
    EXPECT_EQ(Formats.LireProprietesFormatPerso()->NbProprietes(), 0);
    ASSERT_TRUE(Formats.EcrireProprietesFormatPerso(*ArbreDeuxImpressions()));
    const uint32_t perso = Formats.NumeroFormatPersoUtilisateur();
    ASSERT_NE(perso, 0u);
    EXPECT_EQ(Table.Get(perso).NomDuFormat, QStringLiteral("UTILISATEURS\\01_0000002A.imp"));
    EXPECT_EQ(Table.Get(perso).GenreFormat, TypeGenreFormatImpression::GFI_FormatPerso);
    EXPECT_TRUE(Formats.FormatPersoLisible());
    EXPECT_EQ(TexteArbre(*Formats.LireProprietesFormatPerso()), TexteArbre(*ArbreDeuxImpressions()));
    // Another user has his own.
    TFormatsImpression autre(Service->Contexte(1, 43));
    // Both users share the service and the table; only the ident differs. 43 gives a name ending
    // in "_0000002B.imp", for which no row exists.
    EXPECT_EQ(autre.NumeroFormatPersoUtilisateur(), 0u);
    // A template of the same name is not the personal format.
    EXPECT_EQ(Table.GetNumeroModeleDeNom(QStringLiteral("UTILISATEURS\\01_0000002A.imp")), 0u);
}

TEST_F(FormatsImpression, UnFichierInutilisableSeLitVideSansExceptionEtDitPourquoi)
{
    struct Cas
    {
        const char* Nom;
        QByteArray Contenu;
        // A well-formed "FormatImpression" document: listed as usable, its tree still empty.
        bool BienForme;
    };
    // Two levels of failure are told apart. The first four contents are not a "FormatImpression"
    // document, so the state is a failure with a message. The last two are well-formed with the
    // right element, so the state is a success, yet the tree cannot be built from them. Reading
    // gives an empty tree in all six.
    const Cas cas[] = {
        {"pas du XML", QByteArrayLiteral("ceci n'est pas un document"), false},
        {"XML tronqué", QByteArrayLiteral("<?xml version=\"1.0\"?><FormatImpression><Proprietes nom=\"ImpSalleListe\">"),
         false},
        {"autre document", QByteArrayLiteral("<?xml version=\"1.0\"?><Options><Proprietes nom=\"ImpSalleListe\"/></Options>"),
         false},
        {"vide", QByteArray(), false},
        {"élément inconnu",
         QByteArrayLiteral("<?xml version=\"1.0\"?><FormatImpression><Inconnu nom=\"ImpSalleListe\"/></FormatImpression>"),
         true},
        {"impression en double",
         QByteArrayLiteral("<?xml version=\"1.0\"?><FormatImpression><Proprietes nom=\"ImpSalleListe\"/>"
                           "<Proprietes nom=\"ImpSalleListe\"/></FormatImpression>"),
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The bytes are put straight into the test service, because writing through the operations
        // would serialise a tree and could not produce such contents. Each template is named after
        // its case, which lets the listings after the loop find two of them again.
        const uint32_t n = Service->Format(QString::fromUtf8(c.Nom), c.Contenu);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(Formats.LireProprietesFormatImpression(n)->NbProprietes(), 0);
        EXPECT_EQ(Formats.LireSousProprietesFormatImpression(n, QStringLiteral("ImpSalleListe")), nullptr);
        const TStatut etat = Formats.EtatFormat(n);
        EXPECT_EQ(etat.EstSucces(), c.BienForme);
        // A failure has to carry a reason and a success none, so the message is empty exactly when
        // the state is a success.
        EXPECT_EQ(etat.Message().isEmpty(), c.BienForme);
    }
    // A readable document with an unknown element keeps no half-read print; one whose element is
    // another lists nothing, and one that is not XML lists nothing either.
    QStringList impressions;
    Formats.ListerImpressionsDuFormat(Table.GetNumeroModeleDeNom(QStringLiteral("autre document")), impressions);
    EXPECT_TRUE(impressions.isEmpty());
    Formats.ListerImpressionsDuFormat(Table.GetNumeroModeleDeNom(QStringLiteral("pas du XML")), impressions);
    EXPECT_TRUE(impressions.isEmpty());
}

TEST_F(FormatsImpression, UnFichierManquantOuUnServiceQuiRefuseNeLevePasDException)
{
    ASSERT_TRUE(Formats.EcrireProprietesModele(QStringLiteral("Conseil"), *ArbreDeuxImpressions()));
    const uint32_t conseil = Table.GetNumeroModeleDeNom(QStringLiteral("Conseil"));
    EXPECT_TRUE(Formats.FormatImpressionLisible(conseil));
    EXPECT_TRUE(Formats.EtatFormat(conseil).EstSucces());
    // 0 stands for no format, and 9999 is a number no row has here. Both answer false without
    // raising.
    EXPECT_FALSE(Formats.FormatImpressionLisible(0));
    EXPECT_FALSE(Formats.FormatImpressionLisible(9999));

    // The row and its bytes stay in place; only the fetch now raises and the synchronisation check
    // answers false, as for a file lost from disk.
    Service->Absents.insert(conseil);
    EXPECT_FALSE(Formats.FormatImpressionLisible(conseil));
    EXPECT_FALSE(Formats.EtatFormat(conseil).EstSucces());
    EXPECT_EQ(Formats.LireProprietesFormatImpression(conseil)->NbProprietes(), 0);
    // Writing a print into it starts from an empty tree: the print is kept, the file mended.
    TProprietes salles;
    salles.Ajouter(QStringLiteral("Orientation"), TypeValeurProp::DepuisInteger(3));
    // The old tree cannot be read, so the new content is this print alone and ImpCoursListe is
    // gone from the template. Replacing the file also takes the number out of Absents in the test
    // service, which is why the listing that follows can read it.
    ASSERT_TRUE(Formats.EcrireSousProprietesModele(QStringLiteral("Conseil"), QStringLiteral("ImpSalleListe"), salles));
    QStringList impressions;
    Formats.ListerImpressionsDuFormat(conseil, impressions);
    EXPECT_EQ(impressions, QStringList{QStringLiteral("ImpSalleListe")});

    // From here the test service raises in every operation. The existing name "Conseil" goes
    // through the replacement of a file and the new name "Autre" through a creation, so both ways
    // of writing are refused.
    Service->Refus = true;
    EXPECT_FALSE(Formats.EcrireProprietesModele(QStringLiteral("Conseil"), salles));
    EXPECT_FALSE(Formats.EcrireProprietesModele(QStringLiteral("Autre"), salles));
    EXPECT_FALSE(Formats.EcrireSousProprietesModele(QStringLiteral("Autre"), QStringLiteral("ImpSalleListe"), salles));
    EXPECT_FALSE(Formats.EcrireProprietesFormatPerso(salles));
    EXPECT_FALSE(Formats.FormatImpressionLisible(conseil));
    EXPECT_EQ(Formats.LireProprietesFormatImpression(conseil)->NbProprietes(), 0);
    const TStatut renomme = Formats.ModifierNomFormatImpression(conseil, QStringLiteral("Bureau"));
    // The text of the service's exception reaches the status unchanged.
    EXPECT_EQ(renomme.Message(), QStringLiteral("Refusé par le service"));
    EXPECT_FALSE(Formats.SupprimerFormatImpression(conseil).EstSucces());
    // The refusal comes before any row is made, so the failed creations leave nothing in the
    // table.
    EXPECT_EQ(Table.GetNumeroModeleDeNom(QStringLiteral("Autre")), 0u);

    // Without a service at all.
    TFormatsImpression sansService(TContexteFormatsImpression{});
    // This context has a null table and empty functions. Writing, reading and searching must each
    // cope with that, and a number valid in the other context reads as an empty tree.
    EXPECT_FALSE(sansService.EcrireProprietesModele(QStringLiteral("Conseil"), salles));
    EXPECT_EQ(sansService.LireProprietesFormatImpression(conseil)->NbProprietes(), 0);
    EXPECT_EQ(sansService.NumeroFormatPersoUtilisateur(), 0u);
}

TEST(IdentificationsImpression, LaTableDonneLibelleEtRangDesImpressionsConnues)
{
    // Checking both ends pins the order of the table and its size: the last rank is 70, so there
    // are 71 rows.
    EXPECT_EQ(QString::fromUtf16(IdentificationImpression(0).Identifiant), QStringLiteral("ImpListeMatiere"));
    EXPECT_EQ(QString::fromUtf16(IdentificationImpression(NombreIdentificationsImpression - 1).Identifiant),
              QStringLiteral("ImpFeuillePresence"));
    struct Cas
    {
        const char* Identifiant;
        const char* Libelle;
        int32_t Rang;
    };
    // Ranks 6 and 7 share one label, so a label does not identify a print; the identifier does.
    // Rank 0 is also ambiguous, as both the first print and an unknown one give it, and only the
    // label separates them.
    const Cas cas[] = {
        {"ImpListeMatiere", "Liste des matières", 0},
        {"ImpEnseignantIndisponibilite", "Indisponibilités et occupations des enseignants", 6},
        {"ImpEnseignantIndisponibilitePlanning", "Indisponibilités et occupations des enseignants", 7},
        {"ImpSalleListe", "Liste des salles", 52},
        {"ImpFeuillePresence", "Les feuilles de présences", 70},
        // Compared exactly: another case or an unknown identifier is absent (rank 0, no label).
        {"impsalleliste", "", 0},
        {"ImpInconnue", "", 0},
        {"", "", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Identifiant);
        EXPECT_EQ(DonnerLibelleImpression(QString::fromUtf8(c.Identifiant)), QString::fromUtf8(c.Libelle));
        EXPECT_EQ(DonnerRangImpression(QString::fromUtf8(c.Identifiant)), c.Rang);
    }
    // Every identifier is there once.
    QStringList vus;
    for (int32_t i = 0; i < NombreIdentificationsImpression; ++i) {
        const QString id = QString::fromUtf16(IdentificationImpression(i).Identifiant);
        EXPECT_FALSE(vus.contains(id)) << id.toStdString();
        vus << id;
        // Going from rank to identifier and back must give the same rank. The search stops at the
        // first match, so a repeated identifier would return the earlier rank.
        EXPECT_EQ(ChercherRangImpression(id), i);
        // An empty label is the answer for an unknown identifier, so no known print may have one.
        EXPECT_FALSE(IdentificationImpression(i).Libelle().isEmpty());
    }
}

} // namespace
} // namespace orv
