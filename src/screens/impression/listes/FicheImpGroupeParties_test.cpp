// The parts of groupings print: its rows paginated with blank rows (a heading never alone at
// the bottom of a page, a grouping going on over a page under its heading marked continued and
// the title row again, one blank row between groupings but none at the top of a page, or pages
// of their own), the heading's texts as asked, the columns measured on their widest texts and
// shrunk together past the band; the dialog over a small world: its four options saved and read
// back, a class gives no row, and one PDF file a grouping whatever the options say, the options
// given back afterwards.

#include "screens/impression/listes/FicheImpGroupeParties.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/ImprimableGroupeParties.h"
#include "screens/impression/listes/MondeImpressionGroupeParties.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"
#include "screens/impression/listes/testing/LignesPagineesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <variant>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;
using MGP = TypeMarqueurGroupeParties;

// Groupings G1 (Latinistes, two parts), G2 (Atelier, none) and G3 (Sport, as many parts as a
// test asks); C9 is a class.
class TMondeGroupePartiesEssai : public test::TServicesImpressionListeEssai<IMondeImpressionGroupeParties>
{
public:
    static constexpr uint32_t G1 = 401, G2 = 402, G3 = 403, C9 = 409;
    TMondeGroupePartiesEssai()
    {
        Regroupements[G1] = {QStringLiteral("Latinistes"), QStringLiteral("LAT"), {QStringLiteral("Seconde A"), QStringLiteral("Seconde B")}};
        Regroupements[G2] = {QStringLiteral("Atelier"), QStringLiteral("ATE"), {}};
        Regroupements[G3] = {QStringLiteral("Sport"), QStringLiteral("SPO"), {}};
    }
    struct TRegroupementEssai
    {
        QString Nom, Code;
        QStringList Parties;
    };

    std::vector<uint32_t> GroupesDuChoix(TypeChoixDonneesImp) override { return Groupes; }
    TDecompteRegroupementsImp DecompteRegroupements() override { return {1, 3, 3}; }
    std::optional<TRegroupementImp> Regroupement(uint32_t AGroupe, bool AAvecCode) override
    {
        const auto it = Regroupements.find(AGroupe);
        if (it == Regroupements.end())
            return std::nullopt;
        TRegroupementImp r;
        r.Nom = AAvecCode ? it->second.Code + QLatin1Char(' ') + it->second.Nom : it->second.Nom;
        r.Occupation = QStringLiteral(" 4h00 ");
        r.Effectif = QStringLiteral("25");
        for (const QString& p : it->second.Parties)
            r.Composantes.push_back({p, QString::number(p.size())});
        return r;
    }
    QString NomDocument(uint32_t AGroupe) const override { return QStringLiteral("G%1").arg(AGroupe); }

    std::map<uint32_t, TRegroupementEssai> Regroupements;
    std::vector<uint32_t> Groupes{G1, C9, G2};
};

// A row in short: "E:name" a heading, "T" the title row, "C:name" a part, "A" the no-part row,
// "-" a blank row; each with its grouping's number after "@" on the first row of a page.
QStringList Resume(const TTableImpressionGroupeParties& ATable, int32_t ALignesParPage)
{
    return test::ResumeParPage(ATable, ALignesParPage, [](const TypeImpressionGroupeParties& l) -> QString {
        switch (l.Marqueur) {
        case MGP::LigneRegroupInfos: return QStringLiteral("E:") + l.StrNom;
        case MGP::LigneComposantTitre: return QStringLiteral("T");
        case MGP::LigneComposant: return QStringLiteral("C:") + l.StrNom;
        case MGP::LigneComposantAucune: return QStringLiteral("A");
        case MGP::Vide: return QStringLiteral("-");
        }
        return QString();
    });
}

QStringList Parties(int32_t ANombre)
{
    QStringList r;
    for (int32_t i = 1; i <= ANombre; ++i)
        r << QStringLiteral("P%1").arg(i);
    return r;
}

struct GroupePartiesEssai : test::TLignesPagineesEssai<TMondeGroupePartiesEssai>
{
};

} // namespace

// The pagination of the rows as a table of layouts.
TEST_F(GroupePartiesEssai, PaginationParLignesVides)
{
    using G = TMondeGroupePartiesEssai;
    const struct
    {
        const char* Cas;
        int32_t LignesParPage;
        int32_t PartiesSport;
        std::vector<uint32_t> Groupes;
        bool UnParPage;
        QStringList Attendu;
    } cas[] = {
        {"a blank row between groupings, the class skipped", 20, 0, {G::G1, G::C9, G::G2}, false,
         {"E:Latinistes@401", "T", "C:Seconde A", "C:Seconde B", "-", "E:Atelier", "A"}},
        {"no blank row after the last grouping, whatever follows it", 20, 0, {G::G2, G::G1, G::C9}, false,
         {"E:Atelier@402", "A", "-", "E:Latinistes", "T", "C:Seconde A", "C:Seconde B"}},
        {"a heading left one row at the bottom of a page goes to the next", 6, 0, {G::G1, G::G2}, false,
         {"E:Latinistes@401", "T", "C:Seconde A", "C:Seconde B", "-", "-", "E:Atelier@402", "A"}},
        {"no blank row at the top of a page", 4, 0, {G::G1, G::G2}, false,
         {"E:Latinistes@401", "T", "C:Seconde A", "C:Seconde B", "E:Atelier@402", "A"}},
        {"parts over a page: the heading continued and the title again", 5, 6, {G::G3}, false,
         {"E:Sport@403", "T", "C:P1", "C:P2", "C:P3", "E:Sport (suite)@403", "T", "C:P4", "C:P5", "C:P6"}},
        {"one grouping a page", 5, 0, {G::G2, G::G1}, true,
         {"E:Atelier@402", "A", "-", "-", "-", "E:Latinistes@401", "T", "C:Seconde A", "C:Seconde B", "-"}},
        {"only classes: no row", 5, 0, {G::C9}, true, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Monde.Regroupements[G::G3].Parties = Parties(c.PartiesSport);
        TTableImpressionGroupeParties table;
        TMesuresColonnesGroupeParties mesures([](const QString& ATexte) { return static_cast<long double>(ATexte.size()); });
        TParametresGroupeParties p;
        p.AvecCode = false;
        p.UnRegroupementParPage = c.UnParPage;
        p.LignesParPage = c.LignesParPage;
        RemplirTableImpressionGroupeParties(table, Monde, c.Groupes, p, mesures);
        EXPECT_EQ(Resume(table, c.LignesParPage), c.Attendu) << Resume(table, c.LignesParPage).join(u'|').toStdString();
    }
}

// The heading's texts: the occupation trimmed, the head count, both joined, or nothing.
TEST_F(GroupePartiesEssai, TexteDesInformationsDuRegroupement)
{
    const struct
    {
        bool Occ, Eff;
        const char* Occupation;
        const char* Attendu;
    } cas[] = {
        {true, true, " 4h00 ", "Occupation : 4h00 - Effectif : 25"},
        {true, false, "4h00", "Occupation : 4h00"},
        {false, true, "4h00", "Effectif : 25"},
        {true, true, "  ", "Effectif : 25"},
        {false, false, "4h00", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Attendu);
        TRegroupementImp r;
        r.Occupation = QString::fromUtf8(c.Occupation);
        r.Effectif = QStringLiteral("25");
        EXPECT_EQ(TexteInfosRegroupement(r, c.Occ, c.Eff), QString::fromUtf8(c.Attendu));
    }
}

// A column's width is that of its longest text in characters, the first met among equals,
// rounded up; it starts at twenty "X" and five "0".
TEST_F(GroupePartiesEssai, MesureDesColonnes)
{
    int32_t mesures = 0;
    TMesuresColonnesGroupeParties m([&](const QString& ATexte) {
        ++mesures;
        return ATexte.count(QLatin1Char('W')) * 2.5L + ATexte.size();
    });
    EXPECT_EQ(double(m.Largeur(0)), 20.0);
    EXPECT_EQ(double(m.Largeur(1)), 5.0);
    m.Mesurer(0, QString(20, QLatin1Char('W'))); // as long as the longest: not measured
    EXPECT_EQ(double(m.Largeur(0)), 20.0);
    m.Mesurer(0, QStringLiteral("WaaaaaaaaaaaaaaaaaaaZ"));
    EXPECT_EQ(double(m.Largeur(0)), 24.0) << "23.5 rounded up";
    m.Mesurer(1, QStringLiteral("123"));
    EXPECT_EQ(double(m.Largeur(1)), 5.0);
    EXPECT_EQ(mesures, 3);
}

namespace {

struct FicheImpGroupePartiesEssai : test::TFicheImpPagineeEssai<TFicheImpGroupeParties, TMondeGroupePartiesEssai>
{
    FicheImpGroupePartiesEssai()
        : TFicheImpPagineeEssai({QStringLiteral("GROUPES"), QStringLiteral("COMPOSANTE")}, QStringLiteral("ImpGroupeParties"))
    {
    }
};

} // namespace

// The headings by code and name with the occupation and head count, the title row, the parts
// with their head counts, the no-part row; the class prints nothing. Without the code, the
// occupation and the head count the heading is the name alone.
TEST_F(FicheImpGroupePartiesEssai, LesRegroupementsEtLeursComposantes)
{
    TFicheImpGroupeParties& fiche = Ouvrir();
    EXPECT_FALSE(fiche.SXSkinListeParametrable->isVisible()) << "the columns are the screen's";
    Apercu();
    const QString joint = Textes.join(u'|');
    EXPECT_TRUE(Textes.contains(QStringLiteral("LAT Latinistes - Occupation : 4h00 - Effectif : 25"))) << joint.toStdString();
    for (const char* t : {"Composante", "Effectif", "Seconde A", "9", "Aucune composante", "ATE Atelier - Occupation : 4h00 - Effectif : 25"}) {
        EXPECT_TRUE(Textes.contains(QString::fromUtf8(t))) << t << " in " << joint.toStdString();
    }

    Cocher(*fiche.CheckBoxRegroupCode, false);
    Cocher(*fiche.CheckBoxRegroupOcc, false);
    Cocher(*fiche.CheckBoxRegroupEff, false);
    Apercu();
    EXPECT_TRUE(Textes.contains(QStringLiteral("Latinistes"))) << Textes.join(u'|').toStdString();
    EXPECT_TRUE(Textes.contains(QStringLiteral("Atelier")));
}

// The four options are written with the report's settings and read back by the next dialog.
TEST_F(FicheImpGroupePartiesEssai, LesOptionsEnregistrees)
{
    {
        TFicheImpGroupeParties& fiche = Ouvrir();
        EXPECT_TRUE(fiche.CheckBoxRegroupCode->Checked());
        EXPECT_TRUE(fiche.CheckBoxRegroupOcc->Checked());
        EXPECT_TRUE(fiche.CheckBoxRegroupEff->Checked());
        EXPECT_FALSE(fiche.CheckBoxUnRegroupParPage->Checked());
        Cocher(*fiche.CheckBoxRegroupCode, false);
        Cocher(*fiche.CheckBoxRegroupEff, false);
        Cocher(*fiche.CheckBoxUnRegroupParPage, true);
        fiche.close();
        Fiche.reset();
    }
    EXPECT_FALSE(Reglages.Get(QStringLiteral("AvecCode"), true));
    EXPECT_TRUE(Reglages.Get(QStringLiteral("AvecOcc"), false));
    EXPECT_FALSE(Reglages.Get(QStringLiteral("AvecEff"), true));
    EXPECT_TRUE(Reglages.Get(QStringLiteral("AvecUnRegroupementParPage"), false));
    TFicheImpGroupeParties& fiche = Ouvrir();
    EXPECT_FALSE(fiche.Parametres().AvecCode);
    EXPECT_TRUE(fiche.Parametres().AvecOcc);
    EXPECT_FALSE(fiche.CheckBoxRegroupEff->Checked());
    EXPECT_TRUE(fiche.CheckBoxUnRegroupParPage->Checked());
}

// The two columns keep their measured widths when they fit the band; a part's name wider than
// the band shrinks both by the same factor, together the band's width.
TEST_F(FicheImpGroupePartiesEssai, LargeursMesureesOuReduitesEnsemble)
{
    TFicheImpGroupeParties& fiche = Ouvrir();
    Apercu();
    const std::array<long double, 2> courtes = fiche.Imprimable()->LargeursDefinies();
    const long double bande = fiche.Imprimable()->LargeurBande() * 10;
    EXPECT_GT(double(courtes[0]), 0.0);
    EXPECT_GT(double(courtes[1]), 0.0);
    EXPECT_LT(double(courtes[0] + courtes[1]), double(bande));

    Monde.Regroupements[TMondeGroupePartiesEssai::G1].Parties << QString(300, QLatin1Char('M'));
    Apercu();
    const std::array<long double, 2> reduites = fiche.Imprimable()->LargeursDefinies();
    EXPECT_NEAR(double(reduites[0] + reduites[1]), double(bande), 0.01);
    EXPECT_LT(double(reduites[1]), double(courtes[1])) << "the head counts' column shrinks with the names'";
    EXPECT_GT(double(reduites[0] / reduites[1]), double(courtes[0] / courtes[1]));
}

// One PDF document a grouping although the user chose one list of all: each file holds its
// grouping alone, one grouping a page forced for the run and given back.
TEST_F(FicheImpGroupePartiesEssai, UnDocumentParRegroupement)
{
    TFicheImpGroupeParties& fiche = Ouvrir();
    ASSERT_FALSE(fiche.Parametres().UnRegroupementParPage);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QStringList fichiers = test::PdfUnDocumentParRessource(fiche, dossier.path());
    ASSERT_EQ(fichiers.size(), 2) << fichiers.join(u'|').toStdString();
    const QString latinistes = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers[0]));
    const QString atelier = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers[1]));
    EXPECT_TRUE(fichiers[0].endsWith(QStringLiteral("G401.pdf"))) << fichiers[0].toStdString();
    EXPECT_TRUE(latinistes.contains(QStringLiteral("Seconde B"))) << latinistes.toStdString();
    EXPECT_FALSE(latinistes.contains(QStringLiteral("Atelier")));
    EXPECT_TRUE(atelier.contains(QStringLiteral("Aucune composante"))) << atelier.toStdString();
    EXPECT_FALSE(atelier.contains(QStringLiteral("Latinistes")));
    for (const QString& f : fichiers) {
        EXPECT_EQ(test::NombrePagesPdf(QDir(dossier.path()).filePath(f)), 1) << f.toStdString();
    }
    EXPECT_FALSE(fiche.Parametres().UnRegroupementParPage);
}

} // namespace orv
