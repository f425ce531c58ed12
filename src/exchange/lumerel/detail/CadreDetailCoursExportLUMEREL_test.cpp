// The frame of a course's export detail, driven headless over a world of fixed rows: nothing to
// show, the information column only with a service-only row, and the red explanations against a
// reference picture.

#include "exchange/lumerel/detail/CadreDetailCoursExportLUMEREL.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "exchange/lumerel/AffichageDetailExportLumerel.h"
#include "exchange/lumerel/detail/MondeDetailExportLumerel.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/traduction/Dictionnaire.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// Answers from Lignes, which a test may change between two calls, and notes each course asked for
// in Demandes.
class TMondeDetailFixe : public IMondeDetailExportLumerel
{
public:
    TResultatDetailExportLumerel RemplirDetail(uint32_t ACours, TAffichageDetailExportLumerel& ATable) override
    {
        Demandes.push_back(ACours);
        // Without this a second filling would add to the first: one row, then two more, would give
        // three where the test below expects two.
        ATable.Vider();
        TResultatDetailExportLumerel r;
        for (const TypeAffichageDetailExportLumerel& l : Lignes) {
            // One service-only row is enough to ask for the information column, wherever it stands
            // in the list.
            r.AvecInformation = r.AvecInformation || l.ExportNotation;
            ATable.Ajouter(l);
        }
        r.AAfficher = !Lignes.empty();
        return r;
    }
    std::vector<TypeAffichageDetailExportLumerel> Lignes;
    std::vector<uint32_t> Demandes;
};

// Only the date, the period, the information and the two flags vary; the other texts are fixed, so
// that rows differ by what a test is about.
TypeAffichageDetailExportLumerel Ligne(double ADate, const QString& APeriode, const QString& AInformation,
                                       bool AImpossible, bool ANotation)
{
    TypeAffichageDetailExportLumerel l;
    l.Date = TDateTime(ADate);
    l.Periode = APeriode;
    l.DureeDuCours = QStringLiteral("1h00");
    l.LibelleMatiere = QStringLiteral("MATHS");
    l.ClasseDuCours = QStringLiteral("6A");
    l.ProfesseurDuCours = QStringLiteral("DURAND");
    l.Information = AInformation;
    l.ExportImpossible = AImpossible;
    l.ExportNotation = ANotation;
    return l;
}

// Asks the inner list by column name, so the check does not depend on the column's position.
int32_t LargeurVisible(const TCadreDetailCoursExportLUMEREL& ACadre, const char* ANom)
{
    return ACadre.FListeCours->Liste()->LargeurColonneParNom(QString::fromLatin1(ANom));
}

TEST(CadreDetailCoursExportLUMEREL, NothingToShowLeavesTheFrameEmpty)
{
    TMondeDetailFixe monde;
    TCadreDetailCoursExportLUMEREL cadre(monde);
    // Starts at true, so the test proves that Initialiser itself sets it to false.
    bool afficher = true;
    cadre.Initialiser(12, afficher);
    EXPECT_FALSE(afficher);
    // The world was asked exactly once, and for the course given.
    EXPECT_EQ(monde.Demandes, (std::vector<uint32_t>{12}));
    EXPECT_EQ(cadre.Table().NombreLignes(), 0u);
}

TEST(CadreDetailCoursExportLUMEREL, TheInformationColumnShowsOnlyWithAServiceOnlyRow)
{
    TMondeDetailFixe monde;
    monde.Lignes = {Ligne(10, QStringLiteral("lun. 04 sept. à 8h00"), {}, false, false)};
    TCadreDetailCoursExportLUMEREL cadre(monde);
    bool afficher = false;
    cadre.Initialiser(3, afficher);
    EXPECT_TRUE(afficher);
    EXPECT_FALSE(cadre.AvecInformation());

    // The same frame is filled a second time, which checks that the column hidden by the first
    // call comes back.
    monde.Lignes.push_back(Ligne(12, QStringLiteral("du 11 sept. au 16 sept."), QStringLiteral("service"), false, true));
    cadre.Initialiser(3, afficher);
    EXPECT_TRUE(afficher);
    EXPECT_TRUE(cadre.AvecInformation());
    EXPECT_GT(LargeurVisible(cadre, "ColInformation"), 0);
    // Two and not three: the second filling replaced the first.
    EXPECT_EQ(cadre.Table().NombreLignes(), 2u);
}

TEST(CadreDetailCoursExportLUMEREL, AnUnplacedSubCourseReadsInRed)
{
    // Loaded before the information texts are built and before the frame is painted, as both look
    // their words up through Txt_. The keys of the titles must match those of the frame's columns,
    // accents included.
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({
        {QStringLiteral("SupConstDate1"), QStringLiteral("Date")},
        {QStringLiteral("SupConstDurée"), QStringLiteral("Durée")},
        {QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
        {QStringLiteral("SupConstClasse"), QStringLiteral("Classe")},
        {QStringLiteral("SupConstEnseignant1"), QStringLiteral("Enseignant")},
        {QStringLiteral("EcrAffCoursDetailExportLUMERELInformation"), QStringLiteral("Information")},
        {QStringLiteral("EcrAffCoursDetailExportLUMERELUniquementService"), QStringLiteral("Exporté uniquement dans les services")},
        {QStringLiteral("EcrAffCoursDetailExportLUMERELNonExporteLUMEREL"), QStringLiteral("Non exporté vers LUMEREL :")},
        {QStringLiteral("EcrListeCoursCoursSeulementService"), QStringLiteral("Cours exporté seulement dans les services")},
        {QStringLiteral("EcrListeCoursCoursNonPlacePasOZM"), QStringLiteral("Le cours n'est pas placé.")},
    }));
    TMondeDetailFixe monde;
    // Reads "Non exporté vers LUMEREL : Le cours n'est pas placé."
    const QString non =
        Txt_(u"EcrAffCoursDetailExportLUMERELNonExporteLUMEREL") + u' ' + Txt_(u"EcrListeCoursCoursNonPlacePasOZM");
    // One row for each way of drawing: an ordinary one, a service-only one, and one not exported.
    // The second makes the information column visible, so the red text of the third spreads over
    // four columns, 150 + 150 + 150 + 200 = 650 wide. The second row's own Information is not what
    // its cell shows: the column draws its fixed service-only text instead.
    monde.Lignes = {
        Ligne(10, QStringLiteral("lun. 04 sept. à 8h00"), {}, false, false),
        Ligne(14, QStringLiteral("du 11 sept. au 16 sept."),
              Txt_(u"EcrListeCoursCoursSeulementService") + u' ' + Txt_(u"EcrListeCoursCoursNonPlacePasOZM"), false,
              true),
        Ligne(20, QStringLiteral("du 18 sept. au 23 sept."), non, true, false),
    };
    TCadreDetailCoursExportLUMEREL cadre(monde);
    bool afficher = false;
    cadre.Initialiser(7, afficher);
    ASSERT_TRUE(afficher);
    // The minimum size is the one Initialiser computed from the list, so the picture holds the
    // whole list and its size follows from the rows and columns alone.
    cadre.resize(cadre.minimumSize());
    cadre.show();
    // grab paints the frame into an image, which runs the columns' drawing code; a change of
    // widths, texts or colours there shows up as a difference from the reference.
    EXPECT_TRUE(test::ComparerAvecReference(cadre.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("sous-cours-non-place")));
}

} // namespace
} // namespace orv
