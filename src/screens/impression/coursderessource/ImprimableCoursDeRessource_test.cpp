// The courses-of-a-resource print framework over a presentation of test rows: pages counted,
// one resource per page filled with empty rows, a document wherever the resource changes, and
// the period heading as one line or as rulers, on recorded pages.

#include "screens/impression/coursderessource/ImprimableCoursDeRessource.h"

#include "printing/calendriers/DessinCalendrier.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {

namespace {

// A row left at its defaults is an empty one, so filler rows need only a number and a resource.
// Numbers start at 1 and run through the whole print, not page by page.
struct TLigneEssai
{
    uint32_t NumeroLigne = 0;
    TypeGenreLigneCours Genre = TypeGenreLigneCours::Ligne_Vide;
    TypeRessourceImp Ressource;
};

// Each resource gives as many rows as its number says; one resource a page on request.
class TConstructeurEssai : public TConstructeurImpression
{
public:
    explicit TConstructeurEssai(bool AUneRessourceParPage)
        : TConstructeurImpression(TypeGenreListe::GL_Professeur, nullptr), FUneParPage(AUneRessourceParPage)
    {
    }

    // The last row's number modulo the lines a page: 15 rows on pages of 10 give 5, and 20 give 0,
    // a full page. The test for zero lines covers a call made before the first build, where the
    // modulo would divide by zero.
    uint32_t PositionDansPage() const override
    {
        return FLignes.empty() || FNombreLigneParPage == 0 ? 0 : FLignes.back().NumeroLigne % FNombreLigneParPage;
    }
    void AjouterLignesVides(uint32_t ANombre) override
    {
        for (uint32_t i = 0; i < ANombre; ++i) {
            TLigneEssai l;
            l.NumeroLigne = uint32_t(FLignes.size()) + 1;
            // Filler rows belong to the resource above them.
            if (!FLignes.empty())
                l.Ressource = FLignes.back().Ressource;
            FLignes.push_back(l);
        }
    }
    void ConstruireImpression(TypeCibleEmail, const std::vector<uint32_t>& ARessources, uint32_t ALignes) override
    {
        // Set before any row is added, since PositionDansPage divides by it. Rows are appended to
        // those already there; OuvrirPointeurImpression is what empties the list between two
        // builds.
        FNombreLigneParPage = ALignes;
        for (const uint32_t r : ARessources) {
            // The last two digits are the number of rows, so 115, 215 and 315 are three resources
            // of 15 rows each.
            for (uint32_t i = 0; i < r % 100; ++i) {
                TLigneEssai l;
                l.NumeroLigne = uint32_t(FLignes.size()) + 1;
                l.Genre = TypeGenreLigneCours::Ligne_Liste;
                l.Ressource = TypeRessourceImp(r, TypeGenreRessourceGrilleImp::ProfesseurImp);
                FLignes.push_back(l);
            }
            if (FUneParPage)
                CompleterPage();
        }
    }
    bool AccederLigne(uint32_t ALigne) override
    {
        // Lines count from 1. The current line is moved even when the answer is false, as for 0 or
        // a number past the last row.
        FLigneCourante = int32_t(ALigne);
        return ALigne >= 1 && ALigne <= FLignes.size();
    }
    void OuvrirPointeurImpression() override { FLignes.clear(); }
    void FermerPointeurImpression() override { FLignes.clear(); }
    uint32_t NombreLignesImpression() const override { return uint32_t(FLignes.size()); }
    TypeRessourceImp RessourcePageNumero(uint32_t APage) const override
    {
        // Index of the row at the head of the page: page 2 of 10 lines reads index 10, the
        // eleventh row. Page 0 is turned down before the index is used, and a page past the end
        // gives a default resource.
        const size_t l = size_t(APage - 1) * FNombreLigneParPage;
        return APage >= 1 && l < FLignes.size() ? FLignes[l].Ressource : TypeRessourceImp{};
    }

    std::vector<TLigneEssai> FLignes;
    bool FUneParPage;
};

// One column; the first fixed line draws the period heading over the block's width.
class TImprimableEssai : public TImprimableCoursDeRessource
{
public:
    TImprimableEssai(TRapport& ARapport, const TAnneeCalendrier& AAnnee)
        : TImprimableCoursDeRessource(ARapport, TypeGenreListe::GL_Professeur, nullptr, AAnnee)
    {
        // Called here because a virtual call made while the base class is being constructed does
        // not reach this class; the tests set Options() before they launch.
        CreerOptions();
    }

    void CalculerLignesFixes() override { OptionsOldListe().NombreLignesFixes = 6; }
    void ConfigurerSelonCible(TypeCibleEmail) override {}
    // A new constructor each time, with the value UneParPage has now: a change of the flag takes
    // effect at the next call, and a reference from Constructeur() is to be taken after it.
    void PrepareImpression() override { FConstructeur = FairePossede<TConstructeurEssai>(UneParPage); }
    void DebuterImpression() override
    {
        PrepareImpression();
        Configurer(TypeCibleEmail::impCiblePourImpression);
        FConstructeur->OuvrirPointeurImpression();
        FConstructeur->ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {1}, 10);
        InitSourcesListes(int32_t(FConstructeur->NombreLignesImpression()));
        TImprimableCoursDeRessource::DebuterImpression();
    }

    bool UneParPage = true;
    TRect Entete;

protected:
    void CreerOptions() override { FOptions = FairePossede<TOptionsImpCoursDeRessource>(DomainePlein); }
    void DefinirColonnes() override
    {
        DefinirColonneImp(LargeurBande() * 10.0L, 0, clBlack,
                          [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect) {
                              // Only the first fixed line draws in this column; the others and the
                              // rows stay blank, so the texts and shapes looked for come from the
                              // period heading.
                              if (AMarque.Titre && ALigne == 0) {
                                  Entete = ARect;
                                  DessinerPeriode(ACanvas, ARect);
                              }
                          });
    }
};

class ImprimableCoursDeRessource : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(FTraductions.Charger({{"SupConstDu1", "Du"}, {"SupConstAu", "au"}, {"SupConstdu-au", "du-au"},
                                          {"EcrImpCalendrierNoSemaine", "N° semaine"}}));
        // A Monday, so week 2 starts on 6 September 2027. With days 1 and 7 of DayOfWeek, Sunday
        // and Saturday, closed, a week's label runs from Monday to Friday: 30-03 for week 1.
        Annee.PremiereDate = EncodeDate(2027, 8, 30);
        Annee.EstOuvre = [](TDateTime d) { return DayOfWeek(d) != 1 && DayOfWeek(d) != 7; };
    }

    test::TTraductionsEssai FTraductions;
    TAnneeCalendrier Annee;
};

TEST_F(ImprimableCoursDeRessource, NombrePages)
{
    TConstructeurEssai c(false);
    // Built with no resource, only to set the 10 lines a page that the counts below rest on. Pages
    // are rounded up: 11 lines take 2 pages, and 0 lines take none.
    c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {}, 10);
    const struct
    {
        uint32_t Lignes, Pages;
    } cas[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}};
    for (const auto& k : cas) {
        EXPECT_EQ(c.NombrePages(k.Lignes), k.Pages) << k.Lignes;
    }
}

// Resources of 15 rows on pages of 10: with one resource a page each starts a page, its second
// page filled with empty rows of its own, and a document starts exactly on each first page.
TEST_F(ImprimableCoursDeRessource, UneRessourceParPageEtDocuments)
{
    test::TRapportEssai e;
    auto& imp = e.Rapport.CreerImprimable<TImprimableEssai>(Annee);
    imp.NommerDocument = [](const TypeRessourceImp& R) { return QStringLiteral("R%1").arg(R.Numero); };
    // With one resource a page, 15 rows and 5 fillers make 20 lines each, so 60 lines on 6 pages;
    // an empty name stands for a page where no document starts. Without it, 45 rows fill 5 pages,
    // whose first rows 1, 11, 21, 31 and 41 belong to 115, 115, 215, 315 and 315.
    const struct
    {
        bool UneParPage;
        uint32_t Lignes;
        std::vector<QString> Documents;
    } cas[] = {
        {true, 60, {"R115", "", "R215", "", "R315", ""}},
        {false, 45, {"R115", "R115", "R215", "R315", "R315"}},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.UneParPage);
        imp.UneParPage = k.UneParPage;
        imp.PrepareImpression();
        TConstructeurImpression& c = *imp.Constructeur();
        c.OuvrirPointeurImpression();
        c.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, {115, 215, 315}, 10);
        ASSERT_EQ(c.NombreLignesImpression(), k.Lignes);
        // The cast holds because PrepareImpression puts a TConstructeurEssai there.
        const auto& lignes = static_cast<TConstructeurEssai&>(c).FLignes;
        if (k.UneParPage) {
            for (uint32_t l = 16; l <= 20; ++l) {
                EXPECT_EQ(lignes[l - 1].Genre, TypeGenreLigneCours::Ligne_Vide) << l;
                EXPECT_EQ(lignes[l - 1].Ressource.Numero, 115u) << l;
            }
            EXPECT_EQ(lignes[20].Ressource.Numero, 215u) << "the next resource starts a page";
        }
        for (uint32_t p = 1; p <= c.NombrePages(c.NombreLignesImpression()); ++p) {
            SCOPED_TRACE(p);
            QString nom;
            const bool nouveau = imp.NouveauDocument(int32_t(p), nom);
            const QString& attendu = k.Documents[p - 1];
            if (k.UneParPage) {
                EXPECT_EQ(nouveau, !attendu.isEmpty());
                // On a page where no document starts the name is compared with itself, so only the
                // returned value counts there.
                EXPECT_EQ(nom, attendu.isEmpty() ? nom : attendu);
            } else {
                EXPECT_EQ(nom, attendu);
            }
        }
        // Starts non-empty so that the last check shows the name has been cleared, not merely left
        // alone.
        QString nom = QStringLiteral("x");
        EXPECT_FALSE(imp.NouveauDocument(int32_t(c.NombrePages(c.NombreLignesImpression()) + 1), nom));
        EXPECT_TRUE(nom.isEmpty()) << "beyond the last row: no resource, no document";
    }
}

// The period heading, by the weeks printed and what it shows.
TEST_F(ImprimableCoursDeRessource, EnTetePeriode)
{
    // Weeks 2 to 9 without a gap give one line of text at most; weeks 1 and 52 alone leave a hole
    // between them and give the rulers.
    TypeDomaine continu;
    continu.AjouterIntervalle(2, 9);
    TypeDomaine extremes;
    extremes.Ajouter(1);
    extremes.Ajouter(52);
    const struct
    {
        const char* Nom;
        TypeDomaine Domaine;
        bool AvecDate, AvecNumeroSemaine;
        std::vector<QString> Textes, Absents;
        size_t Parallelogrammes, CellulesSemaines;
    } cas[] = {
        {"continu sans rien", continu, false, false, {}, {"Du", "2027 - 2028", "du-au"}, 0, 0},
        {"continu avec dates et semaines", continu, true, true, {"Du lundi 6 septembre 2027 au vendredi 29 octobre 2027 (semaine 2 - 9)"}, {"du-au"}, 0, 0},
        {"non continu sans rien", extremes, false, false, {"2027 - 2028", "Sept."}, {"du-au", "N° semaine"}, 0, 0},
        {"semaines 1 et 52", extremes, true, true, {"2027 - 2028", "du-au", "N° semaine", "1", "52", "30-03", "21-25"}, {"2", "51"}, 2, 2},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        test::TRapportEssai e;
        auto& imp = e.Rapport.CreerImprimable<TImprimableEssai>(Annee);
        imp.NommerDocument = [](const TypeRessourceImp&) { return QStringLiteral("R"); };
        imp.Options().Domaine = k.Domaine;
        imp.Options().AvecDate = k.AvecDate;
        imp.Options().AvecNumeroSemaine = k.AvecNumeroSemaine;
        // Monday of week 2 and Friday of week 9, the ends of the continuous period. The cases with
        // rulers get the same dates but expect the labels of their own weeks.
        imp.Options().FDateDebut = EncodeDate(2027, 9, 6);
        imp.Options().FDateFin = EncodeDate(2027, 10, 29);
        ASSERT_TRUE(e.Cible.Lancer());
        ASSERT_FALSE(e.Cible.Pages.empty());
        const TPageEnregistree& page = e.Cible.Pages[0];
        const QStringList textes = test::TextesPage(page);
        for (const QString& t : k.Textes) {
            EXPECT_TRUE(textes.contains(t)) << t.toStdString() << "\n" << textes.join(u'|').toStdString();
        }
        for (const QString& t : k.Absents) {
            // An equal text is looked for, so "2" counts as absent even though "21-25" is on the
            // page.
            EXPECT_FALSE(textes.contains(t)) << t.toStdString();
        }
        size_t polygones = 0, semaines = 0;
        // Shapes leave no text, so they are counted in the recorded operations: a polygon for each
        // slanted date cell, a fill of the one highlight colour for each printed week. Weeks 1 and
        // 52 with dates and numbers give 2 of each.
        for (const TOperationPage& op : page.Operations()) {
            if (std::holds_alternative<TOpPolygone>(op))
                ++polygones;
            if (const auto* f = std::get_if<TOpRemplissage>(&op); f && f->Couleur == TColor(0x00CCFFFF))
                ++semaines;
        }
        EXPECT_EQ(polygones, k.Parallelogrammes) << "slanted date cells";
        EXPECT_EQ(semaines, k.CellulesSemaines) << "highlighted week cells";
    }
}

} // namespace

} // namespace orv
