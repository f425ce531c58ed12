// The calendar printable through a report on a recording target: one page a calendar in the
// detailed layouts (its title over one or two fixed lines), the labels, slanted week dates and
// week strips by period.

#include "printing/calendriers/ImprimableCalendriers.h"

#include "printing/calendriers/DessinCalendrier.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"

#include <QPointF>
#include <QPolygon>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace orv {

namespace {

// The middle of a recorded text's cell, turned as the canvas turns it about its top-left corner.
QPointF CentreTexte(const TOpTexte& ATexte)
{
    const double a = ATexte.Angle / 10.0 * std::numbers::pi / 180.0;
    return QPointF(ATexte.Origine.x() + ATexte.Largeur / 2.0 * std::cos(a) + ATexte.HauteurCellule / 2.0 * std::sin(a),
                   ATexte.Origine.y() - ATexte.Largeur / 2.0 * std::sin(a) + ATexte.HauteurCellule / 2.0 * std::cos(a));
}

std::vector<QPolygon> Polygones(const TPageEnregistree& APage)
{
    std::vector<QPolygon> r;
    for (const TOperationPage& op : APage.Operations())
        if (const auto* p = std::get_if<TOpPolygone>(&op))
            r.push_back(p->Points);
    return r;
}

class ImprimableCalendriers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(FTraductions.Charger({{"SupConstPériode2", "Période"}, {"EcrImpCalendrierNoSemaine", "N° semaine"},
                                          {"SupConstdu-au", "du-au"}}));
        Annee.PremiereDate = EncodeDate(2027, 9, 1);
        Annee.EstOuvre = [](TDateTime d) { return DayOfWeek(d) != 1 && DayOfWeek(d) != 7; };
        for (uint32_t n = 1; n <= 2; ++n) {
            TCalendrierAImprimer c;
            c.Numero = n;
            c.Libelle = QStringLiteral("Calendrier %1").arg(n);
            c.Semaines[0].Inclure(1);
            c.Semaines[0].Inclure(2);
            c.Libelles[0] = QStringLiteral("Trimestre");
            c.Semaines[1].Inclure(10);
            Calendriers.push_back(c);
        }
    }

    test::TTraductionsEssai FTraductions;
    test::TRapportEssai E;
    TAnneeCalendrier Annee;
    std::vector<TCalendrierAImprimer> Calendriers;
};

TEST_F(ImprimableCalendriers, DetailleUnePageParCalendrier)
{
    for (const auto disposition : {TDispositionCalendrier::ParJourAnnuel, TDispositionCalendrier::ParJourMois,
                                   TDispositionCalendrier::ParSemaineAnnuel, TDispositionCalendrier::ParSemaineMois}) {
        SCOPED_TRACE(int(disposition));
        test::TRapportEssai e;
        auto& imp = e.Rapport.CreerImprimable<TImprimableCalendriers>(Annee);
        imp.Disposition = disposition;
        imp.Preparer(Calendriers);
        ASSERT_TRUE(e.Cible.Lancer());
        ASSERT_EQ(e.Cible.Pages.size(), 2u);
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[0], QStringLiteral("Calendrier 1  2027 - 2028")), 1);
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[1], QStringLiteral("Calendrier 2  2027 - 2028")), 1);
        // The legend names every chosen period, the labelled one by its label.
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[0], QStringLiteral("Trimestre : ")), 1);
    }
}

TEST_F(ImprimableCalendriers, ParPeriodeLibellesEtBandes)
{
    // Short enough for the labels column.
    Calendriers[0].Libelle = QStringLiteral("Cal 1");
    auto& imp = E.Rapport.CreerImprimable<TImprimableCalendriers>(Annee);
    imp.Disposition = TDispositionCalendrier::ParPeriode;
    imp.Preparer(Calendriers);
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    EXPECT_EQ(textes.count(QStringLiteral("Cal 1")), 1) << textes.join(u'|').toStdString();
    EXPECT_EQ(textes.count(QStringLiteral("Trimestre")), 2);
    EXPECT_EQ(textes.count(QStringLiteral("Période 2")), 2);
    EXPECT_TRUE(textes.contains(QStringLiteral("Septembre")) || textes.contains(QStringLiteral("Sept."))) << textes.join(u'|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("N° semaine")));
    // Every week number whole in its narrow cell, none cut to ".".
    for (int32_t s = 1; s <= 52; ++s) {
        EXPECT_TRUE(textes.contains(QString::number(s))) << s;
    }
    EXPECT_EQ(imp.Lignes().size(), 6u);
}

} // namespace

} // namespace orv

namespace orv {

namespace {

// Each week's first and last working days, two digits each, in a cell leaning one week right
// over the two header lines, the text rising along it and fitted to it; "du-au" just left of the
// first cell at the same slant.
TEST_F(ImprimableCalendriers, ParPeriodeDatesDesSemainesInclinees)
{
    const auto joursOuvres = [](std::vector<int> AJours) {
        return std::function<bool(TDateTime)>([AJours](TDateTime d) {
            return std::find(AJours.begin(), AJours.end(), DayOfWeek(d)) != AJours.end();
        });
    };
    // DayOfWeek: 1 Sunday … 7 Saturday. The year starts on Wednesday 1 September 2027.
    const struct
    {
        const char* Nom;
        std::function<bool(TDateTime)> Ouvre;
        QString Semaine1, Semaine18, Semaine19;
    } cas[] = {
        {"lundi-vendredi", joursOuvres({2, 3, 4, 5, 6}), "30-03", "27-31", "03-07"},
        {"lundi-samedi", joursOuvres({2, 3, 4, 5, 6, 7}), "30-04", "27-01", "03-08"},
        {"mardi-samedi", joursOuvres({3, 4, 5, 6, 7}), "31-04", "28-01", "04-08"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TRapportEssai e;
        Annee.EstOuvre = c.Ouvre;
        auto& imp = e.Rapport.CreerImprimable<TImprimableCalendriers>(Annee);
        imp.Disposition = TDispositionCalendrier::ParPeriode;
        imp.Preparer(Calendriers);
        ASSERT_TRUE(e.Cible.Lancer());
        ASSERT_EQ(e.Cible.Pages.size(), 1u);
        const TPageEnregistree& page = e.Cible.Pages[0];

        const std::vector<QPolygon> cellules = Polygones(page);
        ASSERT_EQ(cellules.size(), 52u);
        std::vector<TOpTexte> dates;
        const QRegularExpression forme(QStringLiteral("^\\d\\d-\\d\\d$"));
        for (const TOperationPage& op : page.Operations())
            if (const auto* t = std::get_if<TOpTexte>(&op); t && forme.match(t->Texte).hasMatch())
                dates.push_back(*t);
        ASSERT_EQ(dates.size(), 52u);
        EXPECT_EQ(dates[0].Texte, c.Semaine1);
        EXPECT_EQ(dates[17].Texte, c.Semaine18);
        EXPECT_EQ(dates[18].Texte, c.Semaine19);

        for (size_t k = 0; k < 52; ++k) {
            SCOPED_TRACE(k + 1);
            // Bottom-left, top-left, top-right, bottom-right.
            const QPolygon& p = cellules[k];
            ASSERT_EQ(p.size(), 4);
            const int32_t w = p[3].x() - p[0].x();
            const int32_t H = p[0].y() - p[1].y();
            ASSERT_GT(w, 0);
            ASSERT_GT(H, 0);
            EXPECT_NEAR(p[1].x() - p[0].x(), w, 1) << "the cell leans one week cell right";
            if (k > 0) {
                EXPECT_EQ(p[0], cellules[k - 1][3]) << "cells side by side";
            }
            const double angle = std::atan(double(H) / w);
            EXPECT_NEAR(dates[k].Angle / 10.0, angle * 180.0 / std::numbers::pi, 0.1);
            // The text's middle on the cell's, its length within the two lines, its height
            // within the cell's width across the slant.
            const QPointF centre = CentreTexte(dates[k]);
            EXPECT_NEAR(centre.x(), p[0].x() + w, 2.0);
            EXPECT_NEAR(centre.y(), p[0].y() - H / 2.0, 2.0);
            EXPECT_LE(dates[k].Largeur * std::sin(angle), H + 1);
            EXPECT_LE(dates[k].HauteurCellule, w * std::sin(angle) + 1);
        }

        const std::vector<TOpTexte> duAu = test::OperationsTexte(page, QStringLiteral("du-au"));
        ASSERT_EQ(duAu.size(), 1u);
        EXPECT_EQ(duAu[0].Angle, dates[0].Angle);
        const int32_t w = cellules[0][3].x() - cellules[0][0].x();
        EXPECT_LT(duAu[0].Origine.x(), cellules[0][0].x()) << "in the labels column";
        EXPECT_GT(duAu[0].Origine.x(), cellules[0][0].x() - w) << "against the first cell";
        EXPECT_LE(duAu[0].HauteurCellule, w * std::sin(std::atan(double(cellules[0][0].y() - cellules[0][1].y()) / w)) + 1);
    }
}

// Detailed layouts: the calendar's title on the one fixed line, left, under the list's title; on
// two fixed lines, centred, when the list prints no title; the calendar drawn below them.
TEST_F(ImprimableCalendriers, DetailleTitreSurUneOuDeuxLignesFixes)
{
    const QString titre = QStringLiteral("Calendrier 1  2027 - 2028");
    const struct
    {
        bool AvecTitre;
        int32_t LignesFixes;
    } cas[] = {{true, 1}, {false, 2}};
    std::vector<int32_t> ecarts;
    int32_t hauteurLigne = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.AvecTitre);
        test::TRapportEssai e;
        auto& imp = e.Rapport.CreerImprimable<TImprimableCalendriers>(Annee);
        imp.Disposition = TDispositionCalendrier::ParJourAnnuel;
        imp.OptionsOldListe().AvecTitre = c.AvecTitre;
        imp.OptionsOldListe().Titre = QStringLiteral("Liste des calendriers");
        imp.Preparer({Calendriers[0]});
        ASSERT_TRUE(e.Cible.Lancer());
        ASSERT_EQ(e.Cible.Pages.size(), 1u);
        EXPECT_EQ(imp.OptionsOldListe().NombreLignesFixes, c.LignesFixes);
        const TPageEnregistree& page = e.Cible.Pages[0];
        EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Liste des calendriers")), c.AvecTitre ? 1 : 0);
        const std::vector<TOpTexte> t = test::OperationsTexte(page, titre);
        ASSERT_EQ(t.size(), 1u);
        const double milieu = page.Taille().width() / 2.0;
        if (c.AvecTitre) {
            EXPECT_LT(t[0].Origine.x() + t[0].Largeur, milieu);
        } else {
            EXPECT_NEAR(t[0].Origine.x() + t[0].Largeur / 2.0, milieu, page.Taille().width() / 20.0);
        }
        // The month headings stand on the first line below the fixed ones.
        std::vector<TOpTexte> mois = test::OperationsTexte(page, NomMoisCalendrier(9, true));
        if (mois.empty())
            mois = test::OperationsTexte(page, NomMoisCalendrier(9, false));
        ASSERT_FALSE(mois.empty());
        ecarts.push_back(mois[0].Origine.y() - t[0].Origine.y());
        const auto convertisseur = e.Cible.CreerConvertisseur();
        const TPublicationConvertisseur publication(*convertisseur);
        hauteurLigne = imp.OptionsOldListe().HauteurLigneListe();
    }
    ASSERT_EQ(ecarts.size(), 2u);
    EXPECT_NEAR(ecarts[1] - ecarts[0], hauteurLigne, 2);
}

} // namespace

} // namespace orv

namespace orv {

namespace {

// By period, the labels column: the calendar's cell runs down its period lines, the periods
// indented by one week cell of the strips beside, and each line's number of weeks in a small
// white square at the end of its first line.
TEST_F(ImprimableCalendriers, ParPeriodeColonneDesLibelles)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableCalendriers>(Annee);
    imp.Disposition = TDispositionCalendrier::ParPeriode;
    imp.Preparer(Calendriers);
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const TPageEnregistree& page = E.Cible.Pages[0];
    const std::vector<QPolygon> dates = Polygones(page);
    ASSERT_EQ(dates.size(), 52u);
    // The strips start where the slanted date cells do; a week cell is as wide as one of them.
    const int32_t bandes = dates[0][0].x();
    const int32_t w = dates[0][3].x() - dates[0][0].x();
    const auto convertisseur = E.Cible.CreerConvertisseur();
    const TPublicationConvertisseur publication(*convertisseur);
    const int32_t h = imp.OptionsOldListe().HauteurLigneListe();
    ASSERT_GT(w, 4);
    ASSERT_EQ(imp.Lignes().size(), 6u);

    // The widest fill of a line's colour left of the strips is its label cell.
    const auto celluleLibelle = [&](TColor ACouleur) {
        TRect r;
        for (const TOperationPage& op : page.Operations())
            if (const auto* f = std::get_if<TOpRemplissage>(&op);
                f && f->Couleur == ACouleur && f->Rect.Right <= bandes + 1 && f->Rect.Largeur() > r.Largeur())
                r = f->Rect;
        return r;
    };
    const TRect calendrier = celluleLibelle(imp.Lignes()[0].CouleurAlternance);
    const TRect periode = celluleLibelle(imp.Lignes()[1].CouleurAlternance);
    ASSERT_FALSE(calendrier.EstVide());
    ASSERT_FALSE(periode.EstVide());
    EXPECT_NEAR(calendrier.Hauteur(), 3 * h, 1) << "the calendar and its two periods";
    EXPECT_NEAR(periode.Hauteur(), h, 1);
    EXPECT_NEAR(periode.Left - calendrier.Left, w, 1) << "indented by one week cell";
    EXPECT_EQ(periode.Top, calendrier.Top + h);

    // Week counts: 3 for the calendar (weeks 1, 2 and 10), 2 and 1 for its periods; each in a
    // white square of 0.7 of the smaller of a line and a week cell, centred in the last week
    // cell of its line.
    const int32_t cote = std::min(int32_t(std::lround(0.7 * h)), int32_t(std::lround(0.7 * w)));
    const struct
    {
        const char* Nombre;
        int32_t Ligne;
    } cas[] = {{"3", 0}, {"2", 1}, {"1", 2}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nombre);
        std::vector<TRect> carres;
        for (const TOperationPage& op : page.Operations())
            if (const auto* f = std::get_if<TOpRemplissage>(&op);
                f && f->Couleur == clWhite && f->Rect.Top >= calendrier.Top + c.Ligne * h &&
                f->Rect.Bottom <= calendrier.Top + (c.Ligne + 1) * h && f->Rect.Right <= bandes + 1)
                carres.push_back(f->Rect);
        ASSERT_EQ(carres.size(), 1u);
        const TRect& carre = carres[0];
        EXPECT_EQ(carre.Largeur(), cote);
        EXPECT_EQ(carre.Hauteur(), cote);
        EXPECT_NEAR((carre.Left + carre.Right) / 2.0, calendrier.Right - w / 2.0, 1.0);
        EXPECT_NEAR((carre.Top + carre.Bottom) / 2.0, calendrier.Top + (c.Ligne + 0.5) * h, 1.0);
        std::vector<TOpTexte> nombres;
        for (const TOpTexte& t : test::OperationsTexte(page, QString::fromLatin1(c.Nombre)))
            if (t.Origine.x() < bandes)
                nombres.push_back(t);
        ASSERT_EQ(nombres.size(), 2u) << "calendar 1 and calendar 2";
        const TOpTexte& n = nombres[0];
        EXPECT_GE(n.Origine.x(), carre.Left);
        EXPECT_LE(n.Origine.x() + n.Largeur, carre.Right);
    }
    // A label too long for the column is shortened before the count.
    const std::vector<TOpTexte> libelles = test::OperationsTexte(page, QStringLiteral("Calendrier ."));
    ASSERT_EQ(libelles.size(), 2u);
    EXPECT_LE(libelles[0].Origine.x() + libelles[0].Largeur, calendrier.Right - w);
    // The week numbers of the strips whole, in the header's reduced font.
    const QStringList textes = test::TextesPage(page);
    EXPECT_EQ(textes.count(QStringLiteral("10")), 1 + 2 + 2) << "header, then each calendar's line and period 2";
}

} // namespace

} // namespace orv
