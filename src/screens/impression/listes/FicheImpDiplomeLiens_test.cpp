// The links between the parts of promotions print: its rows paginated with blank rows (a block
// never starting on the last two rows of a page, a page starting inside one repeating the line
// naming the resource, marked continued, and the block's title, the other classes after the
// links, a promotion printing only its other classes, one resource a page), the link marks with
// and without management by students; the dialog over a small world: the pictures or, in black
// and white, the marks' texts and no colour square, the columns kept when they fit or all three
// shrunk by one factor, the two options saved and read back, and one PDF file a printed
// resource whatever the options say, the options given back afterwards.

#include "screens/impression/listes/FicheImpDiplomeLiens.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/ImprimableDiplomeLiens.h"
#include "screens/impression/listes/MondeImpressionDiplomeLiens.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"
#include "screens/impression/listes/testing/LignesPagineesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <variant>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;
using ML = TypeMarqueurLiens;
using TL = TypeLien;

constexpr TColor KCouleurPartitionLiens = 0x0000A0A0;

// Promotion P1 with its TD T1 and T2; T1 is linked with T2 (students in common) and shares
// students with T9 of another promotion without a link.
class TMondeDiplomeLiensEssai : public test::TServicesImpressionListeEssai<IMondeImpressionDiplomeLiens>
{
public:
    static constexpr uint32_t P1 = 501, T1 = 502, T2 = 503, G9 = 509;
    TMondeDiplomeLiensEssai()
    {
        TLiensRessourceImp& t1 = Liens[T1];
        t1.Nom = QStringLiteral("TD Latin");
        t1.NomPromotion = QStringLiteral("Seconde A");
        t1.Liens = {{QStringLiteral("TD Grec"), KCouleurPartitionLiens, true, true},
                    {QStringLiteral("TD Sport"), KCouleurPartitionLiens, false, true},
                    {QStringLiteral("TD Chant"), KCouleurPartitionLiens, true, false}};
        t1.AutresClasses = {{QStringLiteral("Seconde B"), 0x00FFFFFF, false, true}};
        TLiensRessourceImp& t2 = Liens[T2];
        t2.Nom = QStringLiteral("TD Grec");
        t2.NomPromotion = QStringLiteral("Seconde A");
        t2.Liens = {{QStringLiteral("TD Latin"), KCouleurPartitionLiens, true, true}};
        TLiensRessourceImp& p1 = Liens[P1];
        p1.EstPromotion = true;
        p1.Nom = QStringLiteral("Seconde A");
        p1.AutresClasses = {{QStringLiteral("Option Danse"), 0x00FFFFFF, true, true}};
    }

    std::vector<uint32_t> PromotionsDuChoix(TypeChoixDonneesImp) override { return Ressources; }
    TDecompteLiensImp DecompteLiens() override { return Decompte; }
    bool GestionParEleves() const override { return Gestion; }
    std::optional<TLiensRessourceImp> LiensRessource(uint32_t ARessource, bool AAvecAutresClasses) override
    {
        const auto it = Liens.find(ARessource);
        if (it == Liens.end())
            return std::nullopt;
        TLiensRessourceImp r = it->second;
        if (!AAvecAutresClasses)
            r.AutresClasses.clear();
        return r;
    }
    QString NomDocument(uint32_t ARessource) const override { return QStringLiteral("R%1").arg(ARessource); }

    std::map<uint32_t, TLiensRessourceImp> Liens;
    std::vector<uint32_t> Ressources{P1, T1, T2, G9};
    bool Gestion = true;
    TDecompteLiensImp Decompte{3, {}, {}};
};

// A row in short: "D:name" the resource's line, "E" a title, "L:name" a link, "-" a blank row;
// with its resource's number after "@" on the first row of a page.
QStringList ResumeLiens(const TTableImpressionDiplomeLiens& ATable, int32_t ALignesParPage)
{
    return test::ResumeParPage(ATable, ALignesParPage, [](const TypeImpressionDiplomeLiens& l) -> QString {
        switch (l.Marqueur) {
        case ML::LigneDiplome: return QStringLiteral("D:") + l.StrRessource;
        case ML::LigneEntete: return l.BlocCourant == TypeBlocLiens::BlocLien ? QStringLiteral("E") : QStringLiteral("E2");
        case ML::LigneRessource: return QStringLiteral("L:") + l.StrRessourceCousin;
        case ML::Vide: return QStringLiteral("-");
        }
        return QString();
    });
}

std::vector<TLienImp> LiensNumerotes(int32_t ANombre)
{
    std::vector<TLienImp> r;
    for (int32_t i = 1; i <= ANombre; ++i)
        r.push_back({QStringLiteral("P%1").arg(i), 0x00FFFFFF, true, false});
    return r;
}

struct DiplomeLiensEssai : test::TLignesPagineesEssai<TMondeDiplomeLiensEssai>
{
};

} // namespace

// The pagination of the rows as a table of layouts (T1 is given the links a case asks for).
TEST_F(DiplomeLiensEssai, PaginationParLignesVides)
{
    using M = TMondeDiplomeLiensEssai;
    const struct
    {
        const char* Cas;
        int32_t LignesParPage;
        int32_t LiensT1;
        bool Autres;
        bool UneParPage;
        std::vector<uint32_t> Ressources;
        QStringList Attendu;
    } cas[] = {
        {"a part heading on line 9 of 10 goes to the next page", 10, 5, false, false, {M::T1, M::T2},
         {"D:TD Latin@502", "E", "L:P1", "L:P2", "L:P3", "L:P4", "L:P5", "-", "-", "-", "D:TD Grec@503", "E", "L:TD Latin", "-"}},
        {"links over a page repeat the part, continued, and the title", 5, 6, false, false, {M::T1},
         {"D:TD Latin@502", "E", "L:P1", "L:P2", "L:P3", "D:TD Latin (suite)@502", "E", "L:P4", "L:P5", "L:P6"}},
        {"the other classes after one blank row; a promotion's alone", 20, 1, true, false, {M::P1, M::T1},
         {"D:Seconde A@501", "E2", "L:Option Danse", "-", "D:TD Latin", "E", "L:P1", "-", "E2", "L:Seconde B", "-"}},
        {"the other classes near the end of a page start the next, continued", 6, 2, true, false, {M::T1},
         {"D:TD Latin@502", "E", "L:P1", "L:P2", "-", "-", "D:TD Latin (suite)@502", "E2", "L:Seconde B", "-"}},
        {"without the option a promotion prints nothing", 20, 1, false, false, {M::P1, M::G9, M::T2},
         {"D:TD Grec@503", "E", "L:TD Latin", "-"}},
        {"one resource a page", 5, 1, false, true, {M::T1, M::T2},
         {"D:TD Latin@502", "E", "L:P1", "-", "-", "D:TD Grec@503", "E", "L:TD Latin", "-", "-"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Monde.Liens[M::T1].Liens = LiensNumerotes(c.LiensT1);
        TTableImpressionDiplomeLiens table;
        TParametresDiplomeLiens p;
        p.LignesParPage = c.LignesParPage;
        p.AvecAutresClasses = c.Autres;
        p.UneRessourceParPage = c.UneParPage;
        p.GestionParEleves = true;
        RemplirTableImpressionDiplomeLiens(table, Monde, c.Ressources, p);
        EXPECT_EQ(ResumeLiens(table, c.LignesParPage), c.Attendu) << ResumeLiens(table, c.LignesParPage).join(u'|').toStdString();
    }
}

// The marks: a link with students in common, a plain link, students in common without a link;
// the other classes share students by definition; without management by students only links.
TEST_F(DiplomeLiensEssai, MarquesDesLiens)
{
    const struct
    {
        bool Lien, Communs, Autre, Gestion;
        TL Attendue;
    } cas[] = {
        {true, true, false, true, TL::TLienEleveCommun},  {true, false, false, true, TL::TLien},
        {false, true, false, true, TL::TSansLienEleveCommun}, {false, false, false, true, TL::TAucun},
        {true, false, true, true, TL::TLienEleveCommun},  {false, true, true, true, TL::TSansLienEleveCommun},
        {true, true, false, false, TL::TLien},            {false, true, false, false, TL::TAucun},
        {true, true, true, false, TL::TLien},             {false, true, true, false, TL::TAucun},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Lien << c.Communs << c.Autre << c.Gestion);
        EXPECT_EQ(MarqueLien({QString(), 0, c.Lien, c.Communs}, c.Autre, c.Gestion), c.Attendue);
    }
    EXPECT_EQ(TexteMarqueLien(TL::TLien), QStringLiteral("<--->"));
    EXPECT_EQ(TexteMarqueLien(TL::TLienEleveCommun), QStringLiteral("<-X->"));
    EXPECT_EQ(TexteMarqueLien(TL::TSansLienEleveCommun), QStringLiteral("  X  "));
}

namespace {

struct FicheImpDiplomeLiensEssai : test::TFicheImpPagineeEssai<TFicheImpDiplomeLiens, TMondeDiplomeLiensEssai>
{
    FicheImpDiplomeLiensEssai() : TFicheImpPagineeEssai({QStringLiteral("CLASSES"), QStringLiteral("LIENS")}, QStringLiteral("ImpDiplomeLiens")) {}

    bool CarreDePartition() const { return Rempli(KCouleurPartitionLiens); }
};

} // namespace

// In colour the marks are pictures after the partitions' colour squares; in black and white
// their texts, no square, no picture.
TEST_F(FicheImpDiplomeLiensEssai, ImagesOuTextesEnNoirEtBlanc)
{
    Ouvrir();
    Apercu();
    EXPECT_TRUE(Textes.contains(QStringLiteral("TD Latin"))) << Textes.join(u'|').toStdString();
    EXPECT_TRUE(Textes.contains(QStringLiteral("Lien")));
    EXPECT_TRUE(Textes.contains(QStringLiteral(" Liens avec les parties de Seconde A ")));
    EXPECT_EQ(Images.size(), 4u) << "the four links' marks of TD Latin and TD Grec";
    EXPECT_TRUE(CarreDePartition());
    EXPECT_FALSE(Textes.contains(QStringLiteral("<--->")));

    Apercu(TD::impTout, true);
    EXPECT_EQ(Images.size(), 0u);
    EXPECT_FALSE(CarreDePartition());
    EXPECT_EQ(Textes.count(QStringLiteral("<-X->")), 2) << Textes.join(u'|').toStdString();
    EXPECT_EQ(Textes.count(QStringLiteral("<--->")), 1);
    EXPECT_EQ(Textes.count(QStringLiteral("  X  ")), 1);
}

// Without management by students no line is marked as sharing students.
TEST_F(FicheImpDiplomeLiensEssai, SansGestionParElevesAucunEleveEnCommun)
{
    Monde.Gestion = false;
    Ouvrir();
    Cocher(*Fiche->CheckBoxListeLienEtudiant, true);
    Apercu(TD::impTout, true);
    EXPECT_EQ(Textes.count(QStringLiteral("<-X->")), 0) << Textes.join(u'|').toStdString();
    EXPECT_EQ(Textes.count(QStringLiteral("  X  ")), 0);
    EXPECT_EQ(Textes.count(QStringLiteral("<--->")), 4) << "TD Latin's two links, TD Grec's, the promotion's other class";
}

// The three columns keep their measured widths when they fit the band; a name wider than the
// band shrinks all three by one factor, together the band's width.
TEST_F(FicheImpDiplomeLiensEssai, LargeursMesureesOuReduitesEnsemble)
{
    TFicheImpDiplomeLiens& fiche = Ouvrir();
    Apercu();
    const std::array<long double, 3> mesurees = fiche.Imprimable()->LargeursDefinies();
    const long double bande = fiche.Imprimable()->LargeurBande() * 10;
    EXPECT_EQ(double(mesurees[0]), double(LargeurRetraitLiens));
    EXPECT_GT(double(mesurees[1]), 0.0);
    EXPECT_GT(double(mesurees[2]), double(mesurees[1]));
    EXPECT_LT(double(mesurees[0] + mesurees[1] + mesurees[2]), double(bande));

    Monde.Liens[TMondeDiplomeLiensEssai::T2].Liens.push_back({QString(300, QLatin1Char('M')), 0x00FFFFFF, true, false});
    Apercu();
    const std::array<long double, 3> reduites = fiche.Imprimable()->LargeursDefinies();
    EXPECT_NEAR(double(reduites[0] + reduites[1] + reduites[2]), double(bande), 0.01);
    const double facteur = double(reduites[0] / mesurees[0]);
    EXPECT_LT(facteur, 1.0);
    EXPECT_NEAR(double(reduites[1] / mesurees[1]), facteur, 1e-9) << "one factor for all three";
}

// The two options are written with the report's settings and read back by the next dialog.
TEST_F(FicheImpDiplomeLiensEssai, LesOptionsEnregistrees)
{
    {
        TFicheImpDiplomeLiens& fiche = Ouvrir();
        EXPECT_FALSE(fiche.CheckBoxUneRessourceParPage->Checked());
        EXPECT_FALSE(fiche.CheckBoxListeLienEtudiant->Checked());
        Cocher(*fiche.CheckBoxUneRessourceParPage, true);
        Cocher(*fiche.CheckBoxListeLienEtudiant, true);
        fiche.close();
        Fiche.reset();
    }
    EXPECT_TRUE(Reglages.Get(QStringLiteral("AvecUneRessourceParPage"), false));
    EXPECT_TRUE(Reglages.Get(QStringLiteral("AvecListeAutresLiens"), false));
    TFicheImpDiplomeLiens& fiche = Ouvrir();
    EXPECT_TRUE(fiche.Parametres().UneRessourceParPage);
    EXPECT_TRUE(fiche.CheckBoxListeLienEtudiant->Checked());
}

// One PDF document a printed resource, each starting on a page of its own though the user
// chose none, the option given back afterwards.
TEST_F(FicheImpDiplomeLiensEssai, UnDocumentParRessource)
{
    TFicheImpDiplomeLiens& fiche = Ouvrir();
    Cocher(*fiche.CheckBoxListeLienEtudiant, true);
    ASSERT_FALSE(fiche.Parametres().UneRessourceParPage);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QStringList fichiers = test::PdfUnDocumentParRessource(fiche, dossier.path());
    ASSERT_EQ(fichiers.size(), 3) << fichiers.join(u'|').toStdString();
    const struct
    {
        const char* Fin;
        const char* Present;
        const char* Absent;
    } attendus[] = {{"R501.pdf", "Option Danse", "TD Latin"}, {"R502.pdf", "Seconde B", "Option Danse"}, {"R503.pdf", "TD Grec", "Seconde B"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(attendus[i].Fin);
        const QString chemin = QDir(dossier.path()).filePath(fichiers[qsizetype(i)]);
        const QString texte = test::TexteDuPdf(chemin);
        EXPECT_TRUE(fichiers[qsizetype(i)].endsWith(QString::fromLatin1(attendus[i].Fin))) << fichiers[qsizetype(i)].toStdString();
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendus[i].Present))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QString::fromUtf8(attendus[i].Absent)));
        EXPECT_EQ(test::NombrePagesPdf(chemin), 1);
    }
    EXPECT_FALSE(fiche.Parametres().UneRessourceParPage);
}

} // namespace orv
