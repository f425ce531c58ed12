// The calendar drawers on a recording page: where the days of each layout go, which cells the
// subclass paints, the period colours and bands, and black-and-white symbols with the legend.

#include "printing/calendriers/DessinCalendrierPeriode.h"

#include "platform/rtl/Possede.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/ImprimablesTableauEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <variant>
#include <vector>

namespace orv {

namespace {

struct TAppelJour
{
    TRect Rect;
    QString Texte;
    TDateTime Date;
};

// Records what the layouts hand to the subclass.
class TDessinEnregistreur : public TDessinCalendrier
{
public:
    using TDessinCalendrier::TDessinCalendrier;
    std::vector<TAppelJour> Jours;
    std::vector<TAppelJour> Periodes;

protected:
    void DessinerJour(const TRect& ARect, const QString& ATexte, TDateTime ADate) override
    {
        Jours.push_back({ARect, ATexte, ADate});
    }
    void DessinerPeriodeJours(const TRect& ARect, const QString& ATexte, TDateTime AFin, TDateTime ADebut) override
    {
        (void)AFin;
        Periodes.push_back({ARect, ATexte, ADebut});
    }
};

// The period drawer with its cells reachable and black and white chosen by the test.
class TDessinPeriodeEssai : public TDessinCalendrierPeriode
{
public:
    TDessinPeriodeEssai(const TImprimableOldListe& ABande, const TAnneeCalendrier& AAnnee,
                        const TypeDomaineHebdomadaire& ASemaines, uint8_t APeriodes, const TPeriodesCalendrier& ADonnees,
                        TCanevasImp& ACanvas, bool ANoirEtBlanc)
        : TDessinCalendrierPeriode(ABande, AAnnee, ASemaines, APeriodes, ADonnees, true, ACanvas)
    {
        FNoirEtBlanc = ANoirEtBlanc;
    }
    using TDessinCalendrierPeriode::DessinerJour;
    std::vector<std::pair<TRect, int32_t>> Symboles;

protected:
    void DessinerSymbole(const TRect& ACarre, int32_t APeriode) override
    {
        Symboles.emplace_back(ACarre, APeriode);
        TDessinCalendrierPeriode::DessinerSymbole(ACarre, APeriode);
    }
};

TypeDomaineHebdomadaire ToutesLesSemaines()
{
    TypeDomaineHebdomadaire d;
    for (uint32_t s = 1; s <= 52; ++s)
        d.Inclure(s);
    return d;
}

double Jour(TDateTime ADate)
{
    return std::floor(ADate.Valeur());
}

class DessinCalendrier : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(FTraductions.Charger({{"SupConstLundi", "lundi"}, {"SupConstMercredi", "mercredi"},
                                          {"SupConstPériode2", "Période"}}));
        FPage = FairePossede<TPageEnregistree>(QSize(4960, 7016), 600);
        FCanevas = FairePossede<TCanevasImp>(*FPage);
        FCanevas->Police.SetTaille(8);
        // Weekends off; a year starting on Wednesday 1 September 2027.
        Annee.PremiereDate = EncodeDate(2027, 9, 1);
        Annee.EstOuvre = [](TDateTime d) { return DayOfWeek(d) != 1 && DayOfWeek(d) != 7; };
        Annee.EstFerie = [this](TDateTime d) { return Feries.count(Jour(d)) > 0; };
    }

    TImprimableOldListe& Bande() { return E.Rapport.CreerImprimable<test::TImprimableOldTableau>(); }

    // Colour fills inside the rectangle, in drawing order.
    std::vector<TColor> Fonds(const TRect& ARect) const
    {
        std::vector<TColor> fonds;
        for (const auto& op : FPage->Operations()) {
            if (const auto* r = std::get_if<TOpRemplissage>(&op)) {
                if (r->Rect.Left >= ARect.Left && r->Rect.Right <= ARect.Right && r->Rect.Top >= ARect.Top &&
                    r->Rect.Bottom <= ARect.Bottom)
                    fonds.push_back(r->Couleur);
            }
        }
        return fonds;
    }

    test::TTraductionsEssai FTraductions;
    test::TRapportEssai E;
    TAnneeCalendrier Annee;
    std::map<double, bool> Feries;
    Possede<TPageEnregistree> FPage;
    Possede<TCanevasImp> FCanevas;
    const TRect FZone{0, 0, 4000, 6000};
};

TEST_F(DessinCalendrier, ParSemaineAnnuelPlaceLesJoursParJourDeLaSemaine)
{
    TDessinEnregistreur d(Bande(), Annee, ToutesLesSemaines(), true, *FCanevas);
    d.DessinerCalendrierParSemaineAnnuel(FZone, true, true, false);
    // Every day before the last date painted; the last date closes the month labels only.
    ASSERT_EQ(d.Jours.size(), 364u);
    const int32_t e = FZone.Largeur() / 8;
    const int32_t h = FZone.Hauteur() / (53 + 1);
    // Wednesday 1 September on the first row in the Wednesday column, the first Monday below in
    // the Monday column: the row changes after each Sunday, not after 7-day steps.
    EXPECT_EQ(d.Jours[0].Rect, (TRect{3 * e, h, 4 * e, 2 * h}));
    EXPECT_EQ(d.Jours[0].Texte, QStringLiteral("01 Sept."));
    EXPECT_EQ(d.Jours[5].Rect, (TRect{e, 2 * h, 2 * e, 3 * h}));
    // Week numbers stay 7-day steps from the first date: 52 rows, the relative numbers.
    const QStringList textes = test::TextesPage(*FPage);
    EXPECT_TRUE(textes.contains(QStringLiteral("52")));
    EXPECT_FALSE(textes.contains(QStringLiteral("53")));
}

TEST_F(DessinCalendrier, SemainesRetireesEncadreesSansPeinture)
{
    using TDessin = std::function<void(TDessinEnregistreur&, const TRect&)>;
    const std::vector<std::pair<const char*, TDessin>> dispositions{
        {"par jour annuel", [](auto& d, const TRect& r) { d.DessinerCalendrierParJourAnnuel(r, true, true, false); }},
        {"par jour mois", [](auto& d, const TRect& r) { d.DessinerCalendrier(r, true, false); }},
        {"par semaine annuel", [](auto& d, const TRect& r) { d.DessinerCalendrierParSemaineAnnuel(r, true, true, false); }},
        {"par semaine mois", [](auto& d, const TRect& r) { d.DessinerCalendrierParSemaineMois(r, true, false); }},
    };
    TypeDomaineHebdomadaire uneSemaine;
    uneSemaine.Inclure(2);
    for (const auto& [nom, dessiner] : dispositions) {
        SCOPED_TRACE(nom);
        TDessinEnregistreur aucune(Bande(), Annee, TypeDomaineHebdomadaire{}, true, *FCanevas);
        FPage->Vider();
        dessiner(aucune, FZone);
        EXPECT_TRUE(aucune.Jours.empty());
        EXPECT_TRUE(aucune.Periodes.empty());
        // Every cell still framed.
        EXPECT_GT(std::count_if(FPage->Operations().begin(), FPage->Operations().end(),
                                [](const auto& op) { return std::holds_alternative<TOpLigne>(op); }),
                  100);
        // Only week 2's days (8 to 14 September) reach the subclass.
        TDessinEnregistreur deux(Bande(), Annee, uneSemaine, true, *FCanevas);
        dessiner(deux, FZone);
        for (const auto& appel : deux.Jours) {
            EXPECT_GE(Jour(appel.Date), Jour(EncodeDate(2027, 9, 8)));
            EXPECT_LE(Jour(appel.Date), Jour(EncodeDate(2027, 9, 14)));
        }
        EXPECT_FALSE(deux.Jours.empty() && deux.Periodes.empty());
    }
}

TEST_F(DessinCalendrier, TreiziemeMoisAuxJoursDeLAnneeSuivante)
{
    // A year from Monday 1 February 2027: month 13 is February 2028, 29 days.
    Annee.PremiereDate = EncodeDate(2027, 2, 1);
    int annee = 0, mois = 0;
    Annee.Mois(13, annee, mois);
    EXPECT_EQ(annee, 2028);
    EXPECT_EQ(mois, 2);
    // No February 2028 day lies inside the year (the last date is 31 January 2028, in the 53rd
    // 7-day step, never printed); February 2027 gives 28 painted days.
    TDessinEnregistreur d(Bande(), Annee, ToutesLesSemaines(), false, *FCanevas);
    d.DessinerCalendrierParJourAnnuel(FZone, false, true, false);
    EXPECT_EQ(d.Jours.size(), 364u);
    const int32_t l = FZone.Largeur() / 15;
    const auto colonne = [&](int32_t ARang) {
        return std::count_if(d.Jours.begin(), d.Jours.end(), [&](const auto& j) { return j.Rect.Left == ARang * l; });
    };
    EXPECT_EQ(colonne(1), 28);
    EXPECT_EQ(colonne(13), 0);
    // Rows of the 29 days of February 2028 framed: the 29th's cell drawn under the 28th.
    const int32_t h = FZone.Hauteur() / 33;
    const TRect vingtNeuf{13 * l, 29 * h, 14 * l, 30 * h};
    bool cadre = false;
    for (const auto& op : FPage->Operations())
        if (const auto* ligne = std::get_if<TOpLigne>(&op))
            cadre = cadre || (ligne->De.y() == vingtNeuf.Bottom && ligne->De.x() >= vingtNeuf.Left &&
                              ligne->A.x() <= vingtNeuf.Right + 1 && ligne->De.x() < vingtNeuf.Right);
    EXPECT_TRUE(cadre);
    // The letter of the day when asked: 1 February 2027 was a Monday.
    EXPECT_EQ(d.Jours[0].Texte, QStringLiteral("L"));
}

// Whatever the page's width, a month is headed by its long name or, when that does not fit, by
// its short name ("Oct.", "Nov.", "Déc."), never by a long name cut short ("Octobr.").
TEST_F(DessinCalendrier, LesMoisTitresParLeurNomLongOuCourtJamaisCoupe)
{
    QStringList longs, courts;
    for (int m = 1; m <= 12; ++m) {
        longs << NomMoisCalendrier(m, true);
        courts << NomMoisCalendrier(m, false);
    }
    const auto titres = [&] {
        QStringList t;
        for (const auto& op : FPage->Operations())
            if (const auto* texte = std::get_if<TOpTexte>(&op); texte && (texte->Style & fsBold))
                t << texte->Texte;
        return t;
    };
    struct TCas
    {
        const char* Nom;
        std::function<void(TDessinEnregistreur&, const TRect&)> Dessiner;
    };
    const TCas cas[] = {
        {"par jour, annuel", [](TDessinEnregistreur& D, const TRect& R) { D.DessinerCalendrierParJourAnnuel(R, false, false, false); }},
        {"par jour, un tableau par mois", [](TDessinEnregistreur& D, const TRect& R) { D.DessinerCalendrier(R, false, false); }},
        {"par semaine, un tableau par mois",
         [](TDessinEnregistreur& D, const TRect& R) { D.DessinerCalendrierParSemaineMois(R, false, false); }},
    };
    bool courtVu = false, longVu = false;
    for (const TCas& c : cas)
        for (int32_t largeur = 1500; largeur <= 7000; largeur += 100) {
            SCOPED_TRACE(std::string(c.Nom) + ", " + std::to_string(largeur));
            FPage = FairePossede<TPageEnregistree>(QSize(4960, 7016), 600);
            FCanevas = FairePossede<TCanevasImp>(*FPage);
            FCanevas->Police.SetTaille(8);
            TDessinEnregistreur d(Bande(), Annee, ToutesLesSemaines(), false, *FCanevas);
            c.Dessiner(d, TRect{0, 0, largeur, 6000});
            for (const QString& t : titres()) {
                if (longs.contains(t))
                    longVu = true;
                else if (courts.contains(t))
                    courtVu = true;
                else if (t.endsWith(QLatin1Char('.'))) {
                    // Cut: only when even the short name does not fit.
                    for (int m = 0; m < 12; ++m) {
                        if (t.size() > 1 && longs[m].startsWith(t.chopped(1))) {
                            EXPECT_LE(t.size(), courts[m].size()) << t.toStdString();
                        }
                    }
                }
            }
        }
    EXPECT_TRUE(courtVu);
    EXPECT_TRUE(longVu);
}

TEST_F(DessinCalendrier, JourDeCinqPeriodesEnTroisFoisDeux)
{
    TPeriodesCalendrier periodes;
    for (auto& s : periodes.Semaines)
        s = ToutesLesSemaines();
    TDessinPeriodeEssai d(Bande(), Annee, ToutesLesSemaines(), 0x1F, periodes, *FCanevas, false);
    const TRect cellule{0, 0, 600, 900};
    d.DessinerJour(cellule, QStringLiteral("2"), EncodeDate(2027, 9, 2));
    const std::vector<TColor> attendu{
        TDessinCalendrierPeriode::CouleurPeriode(1), TDessinCalendrierPeriode::CouleurPeriode(2),
        TDessinCalendrierPeriode::CouleurPeriode(3), TDessinCalendrierPeriode::CouleurPeriode(4),
        TDessinCalendrierPeriode::CouleurPeriode(5), TDessinCalendrierPeriode::CouleurPeriode(5)};
    EXPECT_EQ(Fonds(cellule), attendu);
    // Bands of 3 rows x 2 columns, the last ones reaching the cell's edges.
    bool coin = false;
    for (const auto& op : FPage->Operations())
        if (const auto* r = std::get_if<TOpRemplissage>(&op))
            coin = coin || r->Rect == TRect{300, 600, 600, 900};
    EXPECT_TRUE(coin);
}

TEST_F(DessinCalendrier, JoursNonOuvresEtFeriesSurFondNonOuvre)
{
    TPeriodesCalendrier periodes;
    periodes.Semaines[0] = ToutesLesSemaines();
    Feries[Jour(EncodeDate(2027, 11, 11))] = true;
    TDessinPeriodeEssai d(Bande(), Annee, ToutesLesSemaines(), 0x01, periodes, *FCanevas, false);
    const TRect cellule{0, 0, 600, 600};
    struct TCas
    {
        const char* Nom;
        TDateTime Date;
        TColor Fond;
    };
    const TCas cas[] = {
        {"jour ouvré de la période", EncodeDate(2027, 11, 10), TDessinCalendrierPeriode::CouleurPeriode(1)},
        {"férié dans la période", EncodeDate(2027, 11, 11), TColor(d.CouleurNonOuvre())},
        {"samedi", EncodeDate(2027, 11, 13), TColor(d.CouleurNonOuvre())},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        FPage->Vider();
        d.DessinerJour(cellule, QStringLiteral("x"), c.Date);
        const auto fonds = Fonds(cellule);
        ASSERT_FALSE(fonds.empty());
        EXPECT_EQ(fonds.front(), c.Fond);
    }
}

TEST_F(DessinCalendrier, NoirEtBlancSymbolesEnBasTextesEnHautLegende)
{
    TPeriodesCalendrier periodes;
    periodes.Semaines[0].Inclure(1);
    periodes.Semaines[2].Inclure(1);
    periodes.Semaines[3].Inclure(5);
    periodes.Libelles[0] = QStringLiteral("Trimestre 1");
    TDessinPeriodeEssai d(Bande(), Annee, ToutesLesSemaines(), 0x0F, periodes, *FCanevas, true);
    d.DessinerCalendrierParJourAnnuel(FZone, false, false, true);
    // The second of September (week 1) meets periods 1 and 3: two symbols side by side at the
    // bottom of its cell; the legend then adds one symbol for each chosen period.
    const int32_t l = FZone.Largeur() / 14;
    const int32_t h = FZone.Hauteur() / 34;
    std::vector<std::pair<TRect, int32_t>> cellule;
    for (const auto& s : d.Symboles)
        if (s.first.Left >= l && s.first.Right <= 2 * l && s.first.Top >= 2 * h && s.first.Bottom <= 3 * h)
            cellule.push_back(s);
    ASSERT_EQ(cellule.size(), 2u);
    EXPECT_EQ(cellule[0].second, 1);
    EXPECT_EQ(cellule[1].second, 3);
    EXPECT_LT(cellule[0].first.Left, cellule[1].first.Left);
    const std::vector<int32_t> legende = [&] {
        std::vector<int32_t> p;
        for (const auto& s : d.Symboles)
            if (s.first.Top >= 33 * h)
                p.push_back(s.second);
        return p;
    }();
    EXPECT_EQ(legende, (std::vector<int32_t>{1, 2, 3, 4}));
    const QStringList textes = test::TextesPage(*FPage);
    EXPECT_TRUE(textes.contains(QStringLiteral("Trimestre 1 : ")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Période 2 : ")));
    // No colour in black and white.
    for (const auto& op : FPage->Operations()) {
        if (const auto* r = std::get_if<TOpRemplissage>(&op)) {
            EXPECT_NE(r->Couleur, TDessinCalendrierPeriode::CouleurPeriode(1));
        }
    }
}

} // namespace

} // namespace orv
