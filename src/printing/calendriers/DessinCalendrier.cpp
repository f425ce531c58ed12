/*
 * Draws the school year's calendar on a print canvas in four layouts: one annual table by day or
 * by week, or thirteen month tables detailed by day or by week. An entry method first stores its
 * options in members that the helpers read, then divides the rectangle into whole-unit rows,
 * counting those the legend needs. For a date, EstImprime chooses between the content drawn by
 * DessinerJour or DessinerPeriodeJours and an empty frame. The legend comes last, at the bottom of
 * the rectangle. The canvas font is shared by all these steps, so a method that changes it puts it
 * back.
 */
#include "printing/calendriers/DessinCalendrier.h"

#include "controls/socle/Canevas.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/MethodesCalendrier.h"

#include <QStringLiteral>

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

namespace {

constexpr TColor KArgent = 0x00C0C0C0;
constexpr TColor KFaceBouton = 0x8000000F;

// 1 Monday … 7 Sunday.
int JourSemaine(TDateTime ADate)
{
    // DayOfWeek counts from 1 for Sunday: Sunday gives (1 + 5) % 7 + 1 = 7 and Monday (2 + 5) % 7
    // + 1 = 1.
    return (DayOfWeek(ADate) + 5) % 7 + 1;
}

TDateTime Plus(TDateTime ADate, int32_t AJours)
{
    // The time of day is dropped, so the results can be compared as whole days; adding 0 serves
    // just for that.
    return TDateTime(std::floor(ADate.Valeur()) + AJours);
}

TDateTime LundiAvant(TDateTime ADate)
{
    // A Monday gives itself, a Sunday the Monday six days earlier.
    return Plus(ADate, -(JourSemaine(ADate) - 1));
}

int MoisDe(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return m;
}

int JourDe(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return j;
}

// The font one point smaller while it lives.
class TPoliceReduite
{
public:
    // The height is kept, not the size in points, so the destructor restores the exact value with
    // no conversion. The scope of the object decides which texts are small.
    explicit TPoliceReduite(TCanevasImp& ACanvas) : FCanvas(ACanvas), FHauteur(ACanvas.Police.Hauteur)
    {
        FCanvas.Police.SetTaille(std::max(1, FCanvas.Police.Taille() - 1));
    }
    ~TPoliceReduite() { FCanvas.Police.Hauteur = FHauteur; }
    TPoliceReduite(const TPoliceReduite&) = delete;
    TPoliceReduite& operator=(const TPoliceReduite&) = delete;

private:
    TCanevasImp& FCanvas;
    int32_t FHauteur;
};

TRect Cellule(int32_t AGauche, int32_t AHaut, int32_t ALargeur, int32_t AHauteur)
{
    // The right edge equals the left edge of the next cell, so the frames of neighbours fall on
    // the same line.
    return TRect{AGauche, AHaut, AGauche + ALargeur, AHaut + AHauteur};
}

} // namespace

QString NomMoisCalendrier(int AMois, bool ALong)
{
    return TMethodesCalendrier::StrNumeroMoisEnFrancais(uint8_t(AMois), ALong, true);
}

QString NomJourCalendrier(int AJour, bool ALong)
{
    static const std::array<const char*, 7> KLongs{"SupConstLundi", "SupConstMardi", "SupConstMercredi",
                                                   "SupConstJeudi", "SupConstVendredi", "SupConstSamedi",
                                                   "SupConstDimanche"};
    static const std::array<const char*, 7> KCourts{"SupConstLun.4", "SupConstMar.4", "SupConstMer.4",
                                                    "SupConstJeu.4", "SupConstVen.4", "SupConstSam.4",
                                                    "SupConstDim.4"};
    // The French names when the language module holds none.
    static const std::array<const char*, 7> KDefautsLongs{"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
    static const std::array<const char*, 7> KDefautsCourts{"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
    // A day out of range takes the nearest name, 0 Monday and 8 Sunday, instead of reading past
    // the arrays; the four arrays must keep the same Monday-first order.
    const int i = std::clamp(AJour, 1, 7) - 1;
    QString nom = TxtOuDefaut(QString::fromLatin1(ALong ? KLongs[size_t(i)] : KCourts[size_t(i)]),
                              QString::fromLatin1(ALong ? KDefautsLongs[size_t(i)] : KDefautsCourts[size_t(i)]));
    if (!nom.isEmpty())
        nom[0] = nom[0].toUpper();
    return nom;
}

TDessinCalendrier::TDessinCalendrier(const TImprimableOldListe& ABande, const TAnneeCalendrier& AAnnee,
                                     const TypeDomaineHebdomadaire& ASemaineAImprimer, bool APortrait,
                                     TCanevasImp& ACanvas)
    : FBande(ABande), FAnnee(AAnnee), FCanvas(ACanvas), FPortrait(APortrait), FSemaineAImprimer(ASemaineAImprimer),
      FNoirEtBlanc(ABande.EstNoirEtBlanc())
{
}

TColor TDessinCalendrier::CouleurNonOuvre() const
{
    // Asked of the band once, at construction: a later change of its black and white setting does
    // not reach this colour.
    return FNoirEtBlanc ? KArgent : KFaceBouton;
}

bool TDessinCalendrier::EstImprime(TDateTime ADate) const
{
    if (!FAnnee.DansAnnee(ADate))
        return false;
    // The selection holds weeks of the school year, even when ISO numbers are shown to the user.
    // The test for 1 must come before the conversion: a negative week would turn into a huge
    // unsigned one.
    const int32_t semaine = FAnnee.SemaineRelative(ADate);
    return semaine >= 1 && FSemaineAImprimer.Contient(uint32_t(semaine));
}

void TDessinCalendrier::Encadrer(const TRect& ARect, uint8_t ACadre) const
{
    TImprimableOldListe::AffecterCadre(FCanvas, ARect, ACadre, clBlack);
}

void TDessinCalendrier::Titre(const TRect& ARect, const QString& ATexte) const
{
    FBande.ImprimerCellule(FCanvas, ARect, ATexte, DT_CENTER | DT_VCENTER, 13, KArgent, fsBold, clBlack, true);
}

// The month's title cell: the long name when it fits as the cell writes it (bold, a margin of
// an "i" on each side), else the short one, so that a narrow column reads "Oct." rather than a
// long name cut to "Octobr.".
void TDessinCalendrier::TitreMois(const TRect& ARect, int AMois) const
{
    const TFontStyles style = FCanvas.Police.Style;
    FCanvas.Police.Style = fsBold;
    QString nom = NomMoisCalendrier(AMois, true);
    if (FCanvas.TextWidth(nom) > ARect.Largeur() - 2 * FCanvas.TextWidth(QStringLiteral("i")))
        nom = NomMoisCalendrier(AMois, false);
    // Put back before the cell is written, so that the bold needed for measuring does not spread
    // to later texts.
    FCanvas.Police.Style = style;
    Titre(ARect, nom);
}

// The strip is measured up from the rectangle's bottom, so what the whole-unit row heights lose in
// rounding falls between the table and the legend.
void TDessinCalendrier::Legende(const TRect& ARect, int32_t AHauteurLigne)
{
    if (FAvecLegende && NombreLignesLegende() > 0)
        DessinerLegende(TRect{ARect.Left, ARect.Bottom - AHauteurLigne, ARect.Right, ARect.Bottom});
}

// ---- by day, one annual table

void TDessinCalendrier::DessinerCalendrierParJourAnnuel(const TRect& ARect, bool AAvecNumeroSemaine,
                                                        bool APreciserLeJour, bool AAvecLegende)
{
    FAvecNumeroSemaine = AAvecNumeroSemaine;
    FPreciserLeJour = APreciserLeJour;
    FAvecLegende = AAvecLegende;
    const int32_t legende = FAvecLegende ? NombreLignesLegende() : 0;
    // One column for the day numbers and thirteen for the months; landscape leaves a fifteenth
    // empty.
    const int32_t l = ARect.Largeur() / (FPortrait ? 14 : 15);
    // Title, 31 days and one blank row make 33. With a one-row legend and a height of 3400, h is
    // 100: day 31 ends at 3200 and the legend starts at 3300.
    const int32_t h = ARect.Hauteur() / (legende + 33);
    for (int32_t jour = 1; jour <= 31; ++jour)
        FBande.ImprimerCellule(FCanvas, Cellule(ARect.Left, ARect.Top + jour * h, l, h), QString::number(jour),
                               DT_CENTER | DT_VCENTER, 15, clWhite, fsBold, clBlack, false);
    // A year that begins in mid-month ends in its thirteenth month. The days of the first and last
    // columns that lie outside the year get an empty frame.
    for (uint32_t rang = 1; rang <= 13; ++rang) {
        int annee = 0, mois = 0;
        FAnnee.Mois(rang, annee, mois);
        const int32_t x = ARect.Left + int32_t(rang) * l;
        TitreMois(Cellule(x, ARect.Top, l, h), mois);
        // Created after the title and released at the end of each month, so the next title is
        // measured and written in the full size.
        TPoliceReduite reduite(FCanvas);
        for (int jour = 1; jour <= DaysInAMonth(annee, mois); ++jour) {
            const TDateTime date = EncodeDate(annee, mois, jour);
            const TRect cellule = Cellule(x, ARect.Top + jour * h, l, h);
            const QString texte = FPreciserLeJour ? NomJourCalendrier(JourSemaine(date), true).left(1).toUpper()
                                                  : QString();
            if (EstImprime(date))
                DessinerJour(cellule, texte, date);
            else
                Encadrer(cellule);
        }
    }
    Legende(ARect, h);
}

// ---- by week, one annual table

void TDessinCalendrier::DessinerCalendrierParSemaineAnnuel(const TRect& ARect, bool AAvecNumeroSemaine,
                                                           bool APreciserLeJour, bool AAvecLegende)
{
    FAvecNumeroSemaine = AAvecNumeroSemaine;
    FPreciserLeJour = APreciserLeJour;
    FAvecLegende = AAvecLegende;
    // Whole days are needed here: the loop below recognises the last date by equality.
    const TDateTime premiere = Plus(FAnnee.PremiereDate, 0);
    const TDateTime derniere = Plus(FAnnee.DerniereDate(), 0);
    int32_t semaines = 0;
    // Counts the weeks begun. The last date is 364 = 7 × 52 days after the first, so the count
    // reaches 53.
    while (Plus(premiere, 7 * semaines) <= derniere)
        ++semaines;
    const int32_t legende = FAvecLegende ? NombreLignesLegende() : 0;
    // One column shared by the month strip and the week numbers, then seven days; landscape leaves
    // a ninth empty.
    const int32_t e = ARect.Largeur() / (FPortrait ? 8 : 9);
    const int32_t h = ARect.Hauteur() / (legende + semaines + 1);
    const int32_t xMois = ARect.Left;
    const int32_t xSemaine = ARect.Left + e / 2;
    for (int jour = 1; jour <= 7; ++jour)
        FBande.ImprimerCellule(FCanvas, Cellule(ARect.Left + jour * e, ARect.Top, e, h), NomJourCalendrier(jour, true),
                               DT_CENTER | DT_VCENTER, 15, KArgent, fsBold, clBlack, true);
    int32_t k = 0;
    // Strict, unlike the count above: the week that starts on the last date gets no number cell,
    // so the numbers stop at 52.
    for (; Plus(premiere, 7 * k) < derniere; ++k) {
        const TRect cellule{xSemaine, ARect.Top + (k + 1) * h, ARect.Left + e, ARect.Top + (k + 2) * h};
        // k + 1 is the week of the school year, which the selection uses; the number written may
        // be the ISO one.
        if (FSemaineAImprimer.Contient(uint32_t(k + 1)))
            FBande.ImprimerCellule(FCanvas, cellule, QString::number(FAnnee.SemaineAffichee(Plus(premiere, 7 * k))),
                                   DT_CENTER | DT_VCENTER, 15, KArgent, fsBold, clBlack, true);
        else
            Encadrer(cellule);
    }
    const int32_t basSemaines = ARect.Top + (k + 1) * h;

    int32_t ligne = 1;
    int32_t limitePrecedente = ARect.Top + h;
    int moisPrecedent = MoisDe(premiere);
    // Closes the month that runs from limitePrecedente down to ALimite, then makes that limit the
    // top of the next one. The calls must therefore follow the order of the dates.
    const auto etiquetteMois = [&](int32_t ALimite) {
        const TRect zone{xMois, limitePrecedente, xSemaine, ALimite};
        QString nom = NomMoisCalendrier(moisPrecedent, true);
        // The name is written vertically, so its width is compared with the zone's height: a name
        // 100 wide needs 130, otherwise the short one is used.
        if (zone.Hauteur() < 1.3 * FCanvas.TextWidth(nom))
            nom = NomMoisCalendrier(moisPrecedent, false);
        TDessinImp::EcrireTexteVerticalAjuste(FCanvas, zone, nom, FCanvas.Police.HauteurCaractere(), taCenter,
                                              taCenter, true, QStringLiteral("."));
        Encadrer(zone);
        limitePrecedente = ALimite;
    };
    for (TDateTime date = premiere; date <= derniere; date = Plus(date, 1)) {
        const int jour = JourSemaine(date);
        const int32_t haut = ARect.Top + ligne * h;
        // A month may change inside a week's row, so its limit is placed in proportion to the day:
        // for a Thursday and h = 70, 3 × 70 / 7 = 30 below the row's top. Multiplying first keeps
        // the precision: h = 40 gives 17, where 3 × (40 / 7) would give 15.
        const int32_t fraction = (jour - 1) * h / 7;
        // No later first of the month comes to close the last label, so the last date does it,
        // measured from the bottom of the numbered weeks.
        if (date == derniere) {
            etiquetteMois(basSemaines + fraction);
            break;
        }
        // A year that begins on the first of a month has no earlier month to label at that point.
        if (JourDe(date) == 1 && date != premiere) {
            etiquetteMois(haut + fraction);
            // Changed after the label is drawn, since the label names the month that has just
            // ended.
            moisPrecedent = MoisDe(date);
        }
        const TRect cellule = Cellule(ARect.Left + jour * e, haut, e, h);
        const QString texte =
            FPreciserLeJour
                ? QStringLiteral("%1 %2").arg(JourDe(date), 2, 10, QLatin1Char('0')).arg(NomMoisCalendrier(MoisDe(date), false))
                : QString();
        if (EstImprime(date))
            DessinerJour(cellule, texte, date);
        else
            Encadrer(cellule);
        // Rows follow Monday to Sunday: if the year begins on a Thursday, the first row simply
        // starts at the fourth day column.
        if (jour == 7)
            ++ligne;
    }
    Legende(ARect, h);
}

// ---- one table a month

void TDessinCalendrier::DessinerCalendrier(const TRect& ARect, bool AAvecNumeroSemaine, bool AAvecLegende)
{
    FAvecNumeroSemaine = AAvecNumeroSemaine;
    FAvecLegende = AAvecLegende;
    GrilleMois(ARect, false);
}

void TDessinCalendrier::DessinerCalendrierParSemaineMois(const TRect& ARect, bool AAvecNumeroSemaine,
                                                         bool AAvecLegende)
{
    FAvecNumeroSemaine = AAvecNumeroSemaine;
    FAvecLegende = AAvecLegende;
    GrilleMois(ARect, true);
}

void TDessinCalendrier::GrilleMois(const TRect& ARect, bool AParSemaine)
{
    // Thirteen months need five rows of three in portrait (15 places) or four rows of four in
    // landscape (16), hence the 5 and the 4 used for the unit.
    const int32_t colonnes = FPortrait ? 3 : 4;
    // A title and seven weekday rows, plus the row of week numbers when asked.
    const int32_t lignes = FAvecNumeroSemaine ? 9 : 8;
    const int32_t legende = FAvecLegende ? NombreLignesLegende() : 0;
    // Each row of tables counts one unit more than the tables, as a gap. In portrait with week
    // numbers and a legend of two rows, that is 2 + 5 × 10 = 52 units: a height of 5200 gives u =
    // 100 and tables of 900.
    const int32_t u = ARect.Hauteur() / (legende + (FPortrait ? 5 : 4) * (lignes + 1));
    const int32_t largeurMois = ARect.Largeur() / colonnes;
    for (uint32_t rang = 1; rang <= 13; ++rang) {
        const int32_t colonne = int32_t(rang - 1) % colonnes;
        const int32_t rangee = int32_t(rang - 1) / colonnes;
        // The same unit is taken off the width, so the gap beside a table equals the one below it.
        const TRect table = Cellule(ARect.Left + colonne * largeurMois, ARect.Top + rangee * u * (lignes + 1),
                                    largeurMois - u, u * lignes);
        if (AParSemaine)
            ImprimerDetailMoisParSemaineMois(table, rang);
        else
            DessinerMois(table, rang);
    }
    Legende(ARect, u);
}

void TDessinCalendrier::DessinerMois(const TRect& ARect, uint32_t ARang)
{
    int annee = 0, mois = 0;
    FAnnee.Mois(ARang, annee, mois);
    const int32_t lignes = FAvecNumeroSemaine ? 9 : 8;
    const int32_t unite = ARect.Hauteur() / lignes;
    TitreMois(TRect{ARect.Left, ARect.Top, ARect.Right, ARect.Top + unite}, mois);
    // The Monday on or before the first may belong to the previous month. Numbers and days both
    // start from it, which keeps each week number above its own column.
    const TDateTime lundi = LundiAvant(EncodeDate(annee, mois, 1));
    int32_t y = ARect.Top + unite;
    if (FAvecNumeroSemaine) {
        DessinerNumerosSemaine(TRect{ARect.Left, y, ARect.Right, y + unite}, lundi);
        y += unite;
    }
    DessinerJoursMois(TRect{ARect.Left, y, ARect.Right, ARect.Bottom}, ARang, lundi);
}

void TDessinCalendrier::DessinerNumerosSemaine(const TRect& ARect, TDateTime ALundi)
{
    TPoliceReduite reduite(FCanvas);
    const int32_t l = ARect.Largeur() / 7;
    for (int32_t k = 1; k <= 7; ++k) {
        QString texte;
        if (k == 1) {
            texte = TxtOuDefaut(u"EcrImpCalendrierNoSem", QStringLiteral("N° sem."));
        } else {
            // Column 1 holds the caption, so column 2 is the week of ALundi. Six weeks are enough:
            // 31 days starting on a Sunday cover 6 + 31 = 37 days of the 42.
            const TDateTime date = Plus(ALundi, 7 * (k - 2));
            // A Monday outside the year leaves its number blank, but the cell is still drawn.
            if (FAnnee.DansAnnee(date))
                texte = QString::number(FAnnee.SemaineAffichee(date));
        }
        FBande.ImprimerCellule(FCanvas, TRect{ARect.Left + (k - 1) * l, ARect.Top, ARect.Left + k * l, ARect.Bottom},
                               texte, DT_CENTER | DT_VCENTER, 7, KArgent, 0, clBlack, true);
    }
}

void TDessinCalendrier::DessinerJoursMois(const TRect& ARect, uint32_t ARang, TDateTime ALundi)
{
    int annee = 0, mois = 0;
    FAnnee.Mois(ARang, annee, mois);
    const int32_t l = ARect.Largeur() / 7;
    const int32_t h = ARect.Hauteur() / 7;
    for (int32_t r = 1; r <= 7; ++r) {
        for (int32_t c = 1; c <= 7; ++c) {
            // The last column and row stretch to the rectangle's edges, taking up what the
            // divisions by 7 leave.
            const TRect cellule{ARect.Left + (c - 1) * l, ARect.Top + (r - 1) * h, c == 7 ? ARect.Right : ARect.Left + c * l,
                                r == 7 ? ARect.Bottom : ARect.Top + r * h};
            if (c == 1) {
                // The small font ends with this block, before the continue, so the day numbers
                // keep the normal size.
                TPoliceReduite reduite(FCanvas);
                // The whole weekday is judged on its date in the first week shown, even if that
                // date lies in the previous month.
                const TColor fond = FAnnee.Ouvre(Plus(ALundi, r - 1)) ? clWhite : CouleurNonOuvre();
                FBande.ImprimerCellule(FCanvas, cellule, NomJourCalendrier(r, false), DT_LEFT | DT_VCENTER, 15, fond,
                                       fsBold, clBlack, true);
                continue;
            }
            // Weekdays run down and weeks across: row 3, column 4 is 2 + 7 × 2 = 16 days after
            // ALundi, the Wednesday of the third week.
            const TDateTime date = Plus(ALundi, (r - 1) + 7 * (c - 2));
            // Comparing the month alone is enough, as 42 days cannot reach the same month of
            // another year.
            if (MoisDe(date) == mois) {
                if (EstImprime(date))
                    DessinerJour(cellule, QString::number(JourDe(date)), date);
                else
                    Encadrer(cellule);
            } else {
                // Outside the month, just the table's outer border is drawn: 8 on the top row, 2
                // on the bottom one, 4 on the last column, so 6 in the bottom right corner and
                // nothing inside. The left side needs no case, as column 1 holds the names.
                const uint8_t cadre = uint8_t((r == 1 ? 8 : 0) | (r == 7 ? 2 : 0) | (c == 7 ? 4 : 0));
                if (cadre != 0)
                    Encadrer(cellule, cadre);
            }
        }
    }
}

void TDessinCalendrier::ImprimerDetailMoisParSemaineMois(const TRect& ARect, uint32_t ARang)
{
    int annee = 0, mois = 0;
    FAnnee.Mois(ARang, annee, mois);
    const int32_t lignes = FAvecNumeroSemaine ? 9 : 8;
    const int32_t titre = ARect.Hauteur() / lignes;
    TitreMois(TRect{ARect.Left, ARect.Top, ARect.Right, ARect.Top + titre}, mois);
    const TDateTime premier = EncodeDate(annee, mois, 1);
    const int jours = DaysInAMonth(annee, mois);
    // The weeks from Monday to Sunday that the month touches, rounded up: 30 days from a Thursday
    // give (3 + 30 + 6) / 7 = 5, and 28 days from a Monday give 4.
    const int32_t semaines = (JourSemaine(premier) - 1 + jours + 6) / 7;
    const int32_t h = (ARect.Hauteur() - titre) / semaines;
    const int32_t largeurNumero = ARect.Largeur() / 4;
    const auto dm = [](TDateTime ADate) {
        return QStringLiteral("%1/%2").arg(JourDe(ADate), 2, 10, QLatin1Char('0')).arg(MoisDe(ADate), 2, 10, QLatin1Char('0'));
    };
    int32_t rangee = 0;
    // A value no week has, so the first day always opens a row, even with a week number of 0 or
    // below.
    int32_t semainePrecedente = INT32_MIN;
    // A row opens when the displayed week number changes; the bound on rangee keeps the rows
    // inside the table however often that happens.
    for (int jour = 1; jour <= jours && rangee < semaines; ++jour) {
        const TDateTime date = EncodeDate(annee, mois, jour);
        const int32_t semaine = FAnnee.SemaineAffichee(date);
        if (semaine == semainePrecedente)
            continue;
        semainePrecedente = semaine;
        const int32_t y = ARect.Top + titre + rangee * h;
        // The last row goes down to the rectangle's edge and absorbs the rounding of h.
        const int32_t bas = rangee == semaines - 1 ? ARect.Bottom : y + h;
        ++rangee;
        // A week of 0 or below, before the year, is left without a number.
        FBande.ImprimerCellule(FCanvas, TRect{ARect.Left, y, ARect.Left + largeurNumero, bas},
                               semaine > 0 ? QString::number(semaine) : QString(), DT_CENTER | DT_VCENTER, 15, clWhite,
                               0, clBlack, true);
        const TRect periode{ARect.Left + largeurNumero, y, ARect.Right, bas};
        // The first day of the row decides for its whole period.
        if (!EstImprime(date)) {
            Encadrer(periode);
            continue;
        }
        // The period ends on the week's Sunday or at the end of the month, whichever comes first:
        // from Thursday the 1st it runs to the 4th, as 7 - 4 = 3 days are added.
        const TDateTime fin = std::min(Plus(date, 7 - JourSemaine(date)), EncodeDate(annee, mois, jours));
        const QString texte = TxtOuDefaut(u"SupConstDu", QStringLiteral("du")) + QLatin1Char(' ') + dm(date) + QLatin1Char(' ') +
                              TxtOuDefaut(u"SupConstAu", QStringLiteral("au")) + QLatin1Char(' ') + dm(fin);
        // The end is passed before the start; both are dates, so the compiler would not notice a
        // swap.
        DessinerPeriodeJours(periode, texte, fin, date);
    }
}

} // namespace orv
