/*
 * Checks the hue and saturation computation, the table of used colours and the extraction of
 * subjects by colour and sub-family. The fixture builds four subjects and two sub-families, then
 * the colour table, and the tests change the dialog state before running an extraction through
 * Extraire. Marks and ticks persist between two extractions of the same test, so later
 * expectations depend on the earlier steps.
 */
#include "rules/extraction/ExtractionMatieresCriteres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Red is the low byte and blue the high one, so 0x0000FF is red.
constexpr int32_t Rouge = 0x0000FF, Vert = 0x00FF00, Bleu = 0xFF0000, Gris = 0x808080;

TEST(CouleursUtilisees, TeinteEtSaturationSurLEchelle240)
{
    struct TCas
    {
        int32_t Couleur;
        int32_t Teinte, Saturation;
    };
    // Grey has no hue: 160 by convention; the primaries at full saturation.
    const TCas cas[] = {
        {Gris, 160, 0}, {0xFFFFFF, 160, 0}, {Rouge, 0, 240}, {Vert, 80, 240}, {Bleu, 160, 240},
        // Dark red: L = (128 × 240 + 255) div 510 = 60 ≤ 120, saturation (128 × 240 + 64) div 128.
        {0x000080, 0, 240},
        // Light orange: R 255, G 200, B 150 → L 191, sat (105 × 240 + 52) div 105 = 240; hue
        // Bd − Gd = 40 − ((55 × 40 + 52) div 105) = 40 − 21 = 19.
        {0x96C8FF, 19, 240},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Couleur);
        // Hue and saturation come packed in one number, the hue in the upper part: light orange
        // gives 19 × 256 + 240 = 5104. A saturation of at most 240 stays below 256 and cannot
        // spill into the hue.
        EXPECT_EQ(TeinteSaturationCouleur(c.Couleur), c.Teinte * 256 + c.Saturation);
    }
}

// Subjects Maths and Physique red, Latin blue, Dessin green; a subject family with two
// sub-families, "Sciences" (Maths, Physique) and "Langues" (Latin, and Maths as well).
class ExtractionMatieres : public testing::Test
{
protected:
    void SetUp() override
    {
        Maths = Matiere(QStringLiteral("Maths"), Rouge);
        Physique = Matiere(QStringLiteral("Physique"), Rouge);
        Latin = Matiere(QStringLiteral("Latin"), Bleu);
        Dessin = Matiere(QStringLiteral("Dessin"), Vert);
        TypeFamille f;
        F.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("Pôles");
        f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Matieres});
        const uint32_t famille = F.Base->XiFamille()->CreerCS(f);
        Sciences = SousFamille(famille, QStringLiteral("Sciences"));
        Langues = SousFamille(famille, QStringLiteral("Langues"));
        // Maths gets two records, one for each sub-family, which makes it the one subject able to
        // pass when all ticked sub-families are required. Dessin gets none.
        for (auto [m, s] : {std::pair{Maths, Sciences}, {Physique, Sciences}, {Latin, Langues}, {Maths, Langues}}) {
            TypeRelationFamille r;
            r.NumeroElement = m;
            r.GenreFamille = TypeGenreFamilles::GF_Matieres;
            r.NumeroFamille = famille;
            r.NumeroSousFamille = s;
            F.Base->XiRelationFamille()->CreerCS(r);
        }
        // Built last, because the table counts the colours that the subjects carry at this moment.
        Etat.Couleurs = ConstruireCouleursUtilisees(*F.Base);
    }
    uint32_t Matiere(const QString& ANom, int32_t ACouleur)
    {
        const uint32_t n = F.Matiere(ANom);
        // The subject is read back before the change, so that writing it keeps the other fields
        // that F.Matiere gave it.
        TypeMatiere m = F.Base->XiMatiere()->Get(n);
        m.CouleurMatiere = ACouleur;
        F.Base->XiMatiere()->ModifierArticle(n, m);
        return n;
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        TypeSousFamille s;
        F.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return F.Base->XiSousFamille()->CreerCS(s);
    }
    std::vector<uint32_t> Extraites() const { return E.Parametres.Extraits(TypeEnsembleExtraits::Matieres); }
    void Extraire(int32_t AMode, bool AAuMoinsUne = true)
    {
        E.Etat.ModeExtraction = AMode;
        // The extraction object lives for one call; what carries over to the next call is in E and
        // Etat.
        TExtractionMatieresCriteres(E.Contexte, Etat).ExtraireMatieresSelonCriteres(AAuMoinsUne);
    }

    // F has to be declared before E, since members are initialised in declaration order and E
    // takes *F.Base.
    test::TBaseEssaiVide F;
    test::TExtractionEssai<test::TParametresUtilisateurEssai> E{*F.Base};
    TEtatExtractionMatieres Etat;
    uint32_t Maths = 0, Physique = 0, Latin = 0, Dessin = 0, Sciences = 0, Langues = 0;
};

TEST_F(ExtractionMatieres, UneLigneParCouleurAvecSonNombre)
{
    TXiCouleurUtilisee& t = *Etat.Couleurs;
    // Four subjects give three rows, because Maths and Physique share the red one.
    ASSERT_EQ(t.NombreArticles(), 3u);
    TypeCouleurUtilisee rouge;
    ASSERT_TRUE(t.TryGet(t.NumeroDeCouleur(Rouge), rouge));
    EXPECT_EQ(rouge.NbFoisUtilisee, 2u);
    EXPECT_EQ(t.NumeroDeCouleur(0x123456), 0u);
    // Greatest hue × 256 + saturation first: blue (160), green (80), red (0).
    std::vector<int32_t> ordre;
    for (uint32_t rang = 1; rang <= 3; ++rang) {
        TypeCouleurUtilisee l;
        t.FIndexParTeinteSaturation->ArticleDuRang(rang, l);
        ordre.push_back(l.NumCouleur);
    }
    // The sort keys are 160 × 256 + 240 = 41200 for blue, 80 × 256 + 240 = 20720 for green and 240
    // for red.
    EXPECT_EQ(ordre, (std::vector<int32_t>{Bleu, Vert, Rouge}));
}

TEST_F(ExtractionMatieres, SansCritereToutesLesMatieres)
{
    const std::vector<uint32_t> toutes{Maths, Physique, Latin, Dessin};
    Extraire(cModeExtractionRemplacer);
    // No colour is ticked and AvecRubriques is false, so neither criterion rejects a subject.
    EXPECT_EQ(Extraites(), toutes) << "the empty subject is never extracted";
    EXPECT_TRUE(E.Ecrans.Journal.contains(QStringLiteral("actualiser")));

    E.Parametres.DefinirExtraits(TypeEnsembleExtraits::Matieres, {Latin});
    // With the limit on, the three subjects outside the extracted set are not candidates, though
    // they match as well.
    E.Etat.LimiterAuxExtraits = true;
    Extraire(cModeExtractionRemplacer);
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{Latin});
}

TEST_F(ExtractionMatieres, EnleverUneCouleurNeRetireQueSesMatieres)
{
    E.Parametres.DefinirExtraits(TypeEnsembleExtraits::Matieres, {Maths, Latin, Dessin});
    Etat.BasculerCouleur(Etat.Couleurs->NumeroDeCouleur(Rouge));
    Extraire(cModeExtractionEnlever);
    // Maths is red and leaves the set. Physique is red too but was not in it, and removal does not
    // bring it in.
    EXPECT_EQ(Extraites(), (std::vector<uint32_t>{Latin, Dessin}));
    // Ticked twice, the colour is no longer chosen.
    Etat.BasculerCouleur(Etat.Couleurs->NumeroDeCouleur(Rouge));
    EXPECT_TRUE(Etat.CouleursChoisies.empty());
}

TEST_F(ExtractionMatieres, LesRubriquesUneOuToutesEtLaCouleur)
{
    Etat.AvecRubriques = true;
    Etat.RubriquesChoisies = {Sciences, Langues};
    Extraire(cModeExtractionRemplacer, true);
    // Dessin is left out because it belongs to no sub-family.
    EXPECT_EQ(Extraites(), (std::vector<uint32_t>{Maths, Physique, Latin}));
    Extraire(cModeExtractionRemplacer, false);
    // Only Maths has both sub-families; Physique lacks Langues and Latin lacks Sciences.
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{Maths});
    Etat.RubriquesChoisies = {Sciences};
    // Both criteria now apply together: Maths and Physique are in Sciences but red, and Latin is
    // blue but not in Sciences.
    Etat.BasculerCouleur(Etat.Couleurs->NumeroDeCouleur(Bleu));
    Extraire(cModeExtractionRemplacer, true);
    EXPECT_EQ(Extraites(), std::vector<uint32_t>{}) << "the sciences are red";
    // Adding keeps what was there.
    E.Parametres.DefinirExtraits(TypeEnsembleExtraits::Matieres, {Dessin});
    Etat.AvecRubriques = false;
    Extraire(cModeExtractionAjouter);
    // Blue is still ticked from the step before, so Latin is added, and Dessin stays although it
    // is green.
    EXPECT_EQ(Extraites(), (std::vector<uint32_t>{Latin, Dessin}));
}

} // namespace
} // namespace orv
