/*
 * Prints calendars in one of two forms, either week strips by period or one whole calendar drawn
 * by each calendar's row. Preparer only stores the calendars. DebuterImpression fixes the number
 * of header lines and builds provisional rows, and ImprimerBloc builds them again once the first
 * band's height is known. From then on Lire moves FPosition through FLignes, and the column
 * drawers registered by DefinirColonnes read the current row through it. The layout and its
 * options have to be set before printing starts, because the rows, the columns and the header all
 * depend on them.
 */
#include "printing/calendriers/ImprimableCalendriers.h"

#include "controls/socle/Canevas.h"
#include "domain/temps/JourOV.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/calendriers/DessinCalendrierPeriode.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QPointF>
#include <QStringLiteral>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv {

namespace {

constexpr TColor KArgentEntete = 0x00C0C0C0;

int AnneeDe(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return a;
}

// Padded to two digits, so the 3rd gives "03" and each date pair has the five characters of the
// "00-00" model used to fit the header font.
QString JourDuMois(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0'));
}

// Tests weeks 1 to 52 one by one; anything the domain might hold outside that range is not
// counted.
int32_t NombreSemaines(const TypeDomaineHebdomadaire& ASemaines)
{
    int32_t n = 0;
    for (uint32_t s = 1; s <= 52; ++s)
        n += ASemaines.Contient(s) ? 1 : 0;
    return n;
}

double Degres(double ARadians)
{
    return ARadians * 180.0 / std::numbers::pi;
}

// The text turned by AAngle degrees (counterclockwise) with the middle of its cell on ACentre:
// the canvas turns a text about its cell's top-left corner.
void EcrireTexteIncline(TCanevasImp& ACanvas, QPointF ACentre, const QString& ATexte, double AAngle)
{
    TFontSauvegarde police(ACanvas.Police);
    TPinceauSauvegarde pinceau(ACanvas.Pinceau);
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    // Rounded up, as every slanted text of the printable.
    ACanvas.Police.Orientation = int32_t(std::ceil(AAngle * 10.0));
    const double a = AAngle * std::numbers::pi / 180.0;
    // Half the text's length and half its height, the two steps from the centre back to the
    // corner. At 0 degrees the corner is (x - l, y - t); at 90 degrees it is (x - t, y + l), so
    // the text starts low and climbs.
    const double l = ACanvas.TextWidth(ATexte) / 2.0;
    const double t = ACanvas.TextHeight(ATexte) / 2.0;
    // Along the text (cos a, -sin a), across it, downwards (sin a, cos a).
    const double x = ACentre.x() - l * std::cos(a) - t * std::sin(a);
    const double y = ACentre.y() + l * std::sin(a) - t * std::cos(a);
    ACanvas.TextOut(int32_t(std::lround(x)), int32_t(std::lround(y)), ATexte);
}

} // namespace

// AAnnee is kept by reference and must outlive the printable. All 52 weeks are selected at first;
// this selection goes to the detailed layouts' drawer and does not filter the strips by period.
TImprimableCalendriers::TImprimableCalendriers(TRapport& ARapport, const TAnneeCalendrier& AAnnee)
    : TImprimableOldListe(ARapport), FAnnee(AAnnee)
{
    for (uint32_t s = 1; s <= 52; ++s)
        FSemaineAImprimer.Inclure(s);
}

// Takes a copy, so later changes to the caller's list have no effect on the print. Calendars are
// found again by Numero, so two with the same number would both print the first one's title and
// weeks.
void TImprimableCalendriers::Preparer(const std::vector<TCalendrierAImprimer>& ACalendriers)
{
    FCalendriers = ACalendriers;
}

// Replaces FLignes as a whole, which invalidates any pointer obtained from LigneCourante. The line
// count is raised to at least 1, since a band shorter than its header gives zero or less.
void TImprimableCalendriers::Construire(int32_t ALignesParPage)
{
    const bool parPeriode = Disposition == TDispositionCalendrier::ParPeriode;
    TOptionsLignesCalendriers options;
    options.ParPeriode = parPeriode;
    options.AvecPeriodeVide = AvecPeriodeVide;
    options.AvecUnCalendrierParPage = AvecUnCalendrierParPage;
    options.NoirEtBlanc = EstNoirEtBlanc();
    options.LignesParPage = std::max(1, ALignesParPage);
    FLignes = LignesImpressionCalendriers(FCalendriers, options, TxtOuDefaut(u"SupConstPériode2", QStringLiteral("Période")));
    // The list engine has to be told the new row count after each build, as the number of rows can
    // change with the lines a page.
    InitSourcesListes(int32_t(FLignes.size()));
}

void TImprimableCalendriers::DebuterImpression()
{
    // By period: years, dates over two lines and week numbers. Detailed: the calendar's title
    // line, two lines high when the page prints no list title above it.
    TOptionsImprimableOldListe& options = OptionsOldListe();
    options.NombreLignesFixes =
        Disposition == TDispositionCalendrier::ParPeriode ? 4 : (options.AvecTitre ? 1 : 2);
    // The lines a band are known with the first band; until then one line a page.
    FConstruit = false;
    Construire(1);
    TImprimableOldListe::DebuterImpression();
}

// Builds the final rows before the base class prints the first band. Later bands keep them,
// because a rebuild halfway could shift the rows under the current position. DebuterImpression
// clears the flag, so a second print measures its own band.
bool TImprimableCalendriers::ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    if (!FConstruit) {
        FConstruit = true;
        // At least 1, as it divides the band's height. With a band of 1000, lines of 50 and 4
        // fixed lines, 1000 / 50 - 4 leaves 16 lines for rows.
        const int32_t hauteur = std::max(1, OptionsOldListe().HauteurLigneListe());
        Construire(ABloc.Rect().Hauteur() / hauteur - OptionsOldListe().NombreLignesFixes);
    }
    return TImprimableOldListe::ImprimerBloc(ABloc, AEstNouvellePage);
}

// Positions count from 1. The position is stored even when it is out of range, and LigneCourante
// then returns null.
bool TImprimableCalendriers::Lire(int32_t APosition)
{
    FPosition = APosition;
    return APosition >= 1 && APosition <= int32_t(FLignes.size());
}

const TypeImpression* TImprimableCalendriers::LigneCourante() const
{
    return FPosition >= 1 && FPosition <= int32_t(FLignes.size()) ? &FLignes[size_t(FPosition - 1)] : nullptr;
}

// Null when there is no current row or no calendar bears its number; callers test for it. The
// pointer refers into FCalendriers and lasts until the next Preparer.
const TCalendrierAImprimer* TImprimableCalendriers::CalendrierCourant() const
{
    const TypeImpression* ligne = LigneCourante();
    if (!ligne)
        return nullptr;
    for (const auto& c : FCalendriers)
        if (c.Numero == ligne->NumeroCalendrier)
            return &c;
    return nullptr;
}

QString TImprimableCalendriers::Annees() const
{
    const int debut = AnneeDe(FAnnee.PremiereDate);
    // Day 363 after the first is the last day of 52 weeks (52 * 7 - 1). A year from 1 January 2027
    // ends on 30 December and prints "2027"; one from 1 September 2027 prints "2027 - 2028".
    const int fin = AnneeDe(TDateTime(FAnnee.PremiereDate.Valeur() + 363.0));
    return debut == fin ? QString::number(debut) : QStringLiteral("%1 - %2").arg(debut).arg(fin);
}

int32_t TImprimableCalendriers::LargeurSemaine(const TRect& ACellule) const
{
    TRect semaines = ACellule;
    FusionColonnes(semaines, 2, 2);
    // 53 parts for 52 weeks: the spare one takes the lean of the last slanted date cell. A column
    // of 1060 gives cells of 20. The strip drawers divide their own width the same way, and both
    // must stay alike for the columns to line up.
    return semaines.Largeur() / 53;
}

void TImprimableCalendriers::DessinerEnTeteDuAu(TCanevasImp& ACanvas, const TRect& ARect)
{
    TRect r = ARect;
    FusionLignes(r, 1, 2);
    const double w = LargeurSemaine(ARect);
    const double h = OptionsOldListe().HauteurLigneListe();
    if (w <= 0 || h <= 0)
        return;
    // Along the first week's slanted date cell, no thicker than that cell is wide across.
    const QString texte = TxtOuDefaut(u"SupConstdu-au", QStringLiteral("du-au"));
    // The thickness of a cell w wide that leans w over two lines. With w = 20 and h = 20 it is 20
    // * cos(26.6°), about 18, and the text then rises at atan(40 / 20), about 63.4 degrees, the
    // slant of the dates.
    DiminuerHauteurChaine(ACanvas, texte, int32_t(std::lround(w * std::cos(std::atan(w / (2.0 * h))))), 3);
    AffecterFont(ACanvas, clBlack, 0);
    AffecterChaineAvecAngle(ACanvas, r, texte, Degres(std::atan(2.0 * h / w)), 2);
}

void TImprimableCalendriers::DessinerEnTeteDates(TCanevasImp& ACanvas, const TRect& ARect)
{
    TRect r = ARect;
    FusionLignes(r, 1, 2);
    const int32_t w = ARect.Largeur() / 53;
    const double H = r.Hauteur();
    if (w <= 0 || H <= 0)
        return;
    // The first and last working days of the week, as the base's working days give them.
    TypeEnsembleJoursOV ouvres;
    // Read from the week that holds the first date and applied to all 52 weeks, so a holiday in
    // that week would narrow every date pair. With Monday to Saturday worked and a year from
    // Wednesday 1 September 2027, week 1 reads "30-04", starting before the year itself.
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (FAnnee.Ouvre(TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(j, FAnnee.PremiereDate)))
            ouvres.Inclure(j);
    const TypeJourOV premier = TJourOV::ChercherLePremierJour(ouvres);
    const TypeJourOV dernier = TJourOV::ChercherLeDernierJour(ouvres);
    // Each cell leans one week cell right over the two lines; its text rises along it.
    const double angleTexte = Degres(std::atan(H / w));
    // Measured from the vertical, whereas the text's angle is from the horizontal; the two add up
    // to 90 degrees.
    const double angleCellule = Degres(std::atan(w / H));
    const double sinus = std::sin(std::atan(H / w));
    const QString modele = QStringLiteral("00-00");
    // Shrinks the font until the model's rise fits the two lines and its height fits across the
    // leaning cell. It stops at size 1 even if the text still does not fit.
    while (ACanvas.Police.Taille() > 1 &&
           (ACanvas.TextWidth(modele) * sinus > H || ACanvas.TextHeight(modele) > w * sinus))
        ACanvas.Police.SetTaille(ACanvas.Police.Taille() - 1);
    AffecterFont(ACanvas, clBlack, 0);
    TStyloSauvegarde stylo(ACanvas.Stylo);
    TPinceauSauvegarde pinceau(ACanvas.Pinceau);
    ACanvas.Stylo.Couleur = clBlack;
    ACanvas.Stylo.Style = TPenStyle::psSolid;
    ACanvas.Pinceau.Style = TBrushStyle::bsSolid;
    for (int32_t s = 1; s <= 52; ++s) {
        const TRect cellule{r.Left + (s - 1) * w, r.Top, r.Left + s * w, r.Bottom};
        TDessinImp::EncadrerParallelogramme(ACanvas, cellule, angleCellule, 1.0, clWhite);
        const TDateTime debut = TJourOV::DateDuJourOVEtDeLaSemaineNumero(premier, s, FAnnee.PremiereDate);
        const TDateTime fin = TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(dernier, debut);
        // The top edge is shifted right by w, so the middle of the leaning cell is at Left + w/2 +
        // w/2, which is the right edge of its upright rectangle.
        EcrireTexteIncline(ACanvas, QPointF(cellule.Left + w, cellule.Top + H / 2.0),
                           JourDuMois(debut) + QStringLiteral("-") + JourDuMois(fin), angleTexte);
    }
}

void TImprimableCalendriers::DefinirColonnes()
{
    if (Disposition == TDispositionCalendrier::ParPeriode) {
        // The shares add up to the whole band. The labels must be defined first, since
        // LargeurSemaine looks for the strips in column 2.
        const long double largeur = LargeurBande() * 10.0L;
        DefinirColonneImp(largeur * 0.11L, 0, clBlack, [this](TImprimableOldListe&, int32_t l, TMarque m, TCanevasImp& c,
                                                               const TRect& r) { DessinerColonneLibelles(l, m, c, r); });
        DefinirColonneImp(largeur * 0.89L, 0, clBlack, [this](TImprimableOldListe&, int32_t l, TMarque m, TCanevasImp& c,
                                                               const TRect& r) { DessinerColonneSemaines(l, m, c, r); });
    } else {
        DefinirColonneImp(LargeurBande() * 10.0L, 0, clBlack,
                          [this](TImprimableOldListe&, int32_t l, TMarque m, TCanevasImp& c, const TRect& r) {
                              DessinerColonneCalendrier(l, m, c, r);
                          });
    }
}

void TImprimableCalendriers::DessinerColonneLibelles(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                     const TRect& ARect)
{
    if (AMarque.Titre) {
        if (ALigne == 0) {
            // The years over the first two lines, wrapped when the column is narrow.
            TRect r = ARect;
            FusionLignes(r, 0, 1);
            ImprimerCellule(ACanvas, r, Annees(), DT_LEFT | DT_WORDBREAK, 0, clWhite, fsBold, clBlack, false);
        } else if (ALigne == 1) {
            DessinerEnTeteDuAu(ACanvas, ARect);
        } else if (ALigne == 3) {
            const QString texte = FAnnee.SemainesCalendaires
                                      ? TxtOuDefaut(u"EcrImpCalendrierNoCalendaire", QStringLiteral("N° calendaire"))
                                      : TxtOuDefaut(u"EcrImpCalendrierNoSemaine", QStringLiteral("N° semaine"));
            // Room kept for two more characters, so the text stands clear of the cell's left side.
            DiminuerTailleChaine(ACanvas, QStringLiteral("XX") + texte, ARect.Largeur(), 1);
            ImprimerCellule(ACanvas, ARect, texte, DT_RIGHT | DT_VCENTER, 0, clWhite, 0, clBlack, true);
        }
        return;
    }
    const TypeImpression* ligne = LigneCourante();
    if (!ligne || ligne->GenreLigne == TypeGenreLigne::tiVide)
        return;
    const bool calendrier = ligne->GenreLigne == TypeGenreLigne::tiDomaineCalendrier;
    // The week cell of the strips beside, so that the indent and the count line up with them.
    const int32_t w = LargeurSemaine(ARect);
    const int32_t h = ARect.Hauteur();
    TRect cellule = ARect;
    if (calendrier) {
        // The calendar's cell runs down its period lines (within the band), which paint over it
        // but for the indent: the calendar's colour frames its periods on the left.
        int32_t periodes = 0;
        // FPosition counts from 1, so used as an index it already designates the row after the
        // calendar's own. Two period rows there make a cell three lines high.
        for (size_t i = size_t(FPosition); i < FLignes.size(); ++i) {
            if (FLignes[i].GenreLigne != TypeGenreLigne::tiDomainePeriode ||
                FLignes[i].NumeroCalendrier != ligne->NumeroCalendrier)
                break;
            ++periodes;
        }
        const TOptionsImprimableOldListe& o = OptionsOldListe();
        const int32_t derniere = o.NombreLignesParPage + o.NombreLignesFixes - 1;
        FusionLignes(cellule, ALigne, std::max(ALigne, std::min(ALigne + periodes, derniere)));
    } else {
        cellule.Left += w;
    }
    // Colour and frame first, over the whole merged cell, then the label on the first line only.
    // The label's cell stops one week cell short of the right edge to leave room for the count.
    ImprimerCellule(ACanvas, cellule, QString(), 0, 15, ligne->CouleurAlternance, 0, clBlack, false);
    ImprimerCellule(ACanvas, TRect{cellule.Left, ARect.Top, cellule.Right - w, ARect.Bottom}, ligne->NomPeriodeCalendrier,
                    calendrier ? DT_LEFT : DT_LEFT | DT_VCENTER, 0, ligne->CouleurAlternance, calendrier ? fsBold : 0,
                    clBlack, true);
    // The number of weeks in a small white square at the end of the first line.
    const TRect fin{ARect.Right - w, ARect.Top, ARect.Right, ARect.Bottom};
    // Every side but the left, so the count stays joined to its label: bit 1 is the left side and
    // bit 4 the right, as the strips use them for weeks 1 and 52.
    AffecterCadre(ACanvas, fin, 8 | 4 | 2, clBlack);
    const int32_t cote = std::min(int32_t(std::lround(0.7 * h)), int32_t(std::lround(0.7 * w)));
    if (cote <= 0)
        return;
    // With w = 20 and h = 30 the side is 14, set 3 from the left and 8 from the top of the end
    // cell.
    const int32_t gauche = fin.Left + (w - cote) / 2;
    const int32_t haut = fin.Top + (h - cote) / 2;
    const TRect carre{gauche, haut, gauche + cote, haut + cote};
    // White on the line's colour: painted, as the cell painter leaves white to the paper.
    {
        TPinceauSauvegarde pinceau(ACanvas.Pinceau);
        ACanvas.Pinceau.Couleur = clWhite;
        ACanvas.Pinceau.Style = TBrushStyle::bsSolid;
        ACanvas.FillRect(carre);
    }
    AffecterFont(ACanvas, clBlack, 0);
    // Fitted to "52" and not to the count itself, so that a single digit is not printed larger
    // than two.
    DiminuerTailleChaine(ACanvas, QStringLiteral("52"), cote, 1);
    ImprimerCellule(ACanvas, carre, QString::number(NombreSemaines(ligne->DomainePeriodeCalendrier)),
                    DT_CENTER | DT_VCENTER, 15, clWhite, 0, clBlack, true);
}

void TImprimableCalendriers::DessinerColonneSemaines(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                     const TRect& ARect)
{
    const int32_t w = ARect.Largeur() / 53;
    // Weeks count from 1 and neighbouring cells share an edge. With w = 20, week 1 covers 0 to 20
    // and week 52 covers 1020 to 1040.
    const auto cellule = [&](int32_t ASemaine) {
        return TRect{ARect.Left + (ASemaine - 1) * w, ARect.Top, ARect.Left + ASemaine * w, ARect.Bottom};
    };
    const TDateTime premiere = FAnnee.PremiereDate;
    if (AMarque.Titre) {
        if (ALigne == 0) {
            // Months on a scale of 52 week cells for 363 days, one cell right of the strips.
            const int32_t debut = ARect.Left + w;
            const double echelle = 52.0 * w / 363.0;
            // Up to 13 months, since a year that starts in mid-month touches the same month at
            // both ends.
            for (uint32_t rang = 1; rang <= 13; ++rang) {
                int annee = 0, mois = 0;
                FAnnee.Mois(rang, annee, mois);
                // Days from the first date, negative for a month begun before it; the rectangle is
                // then cut at the left edge of the scale.
                const double premier = EncodeDate(annee, mois, 1).Valeur() - std::floor(premiere.Valeur());
                const double suivant = premier + DaysInAMonth(annee, mois);
                // Stops at the first month with more than half its days past day 363. From 1
                // September 2027, August 2028 covers days 335 to 366 and is kept, cut at the right
                // edge; the next September, 366 to 396, is dropped.
                if (suivant - 363.0 > (suivant - premier) / 2.0)
                    break;
                const TRect r{std::max(debut, debut + int32_t(echelle * premier)), ARect.Top,
                              std::min(ARect.Right, debut + int32_t(echelle * suivant)), ARect.Bottom};
                if (r.EstVide())
                    continue;
                QString nom = NomMoisCalendrier(mois, true);
                if (ACanvas.TextWidth(nom) > r.Largeur())
                    nom = NomMoisCalendrier(mois, false);
                ImprimerCellule(ACanvas, r, nom, DT_CENTER | DT_VCENTER, 15, KArgentEntete, 0, clBlack, true);
            }
        } else if (ALigne == 1) {
            DessinerEnTeteDates(ACanvas, ARect);
        } else if (ALigne == 3) {
            // One font for the whole line, small enough for the widest number.
            AffecterFont(ACanvas, clBlack, fsBold);
            DiminuerTailleChaine(ACanvas, QStringLiteral("52"), w, 1);
            // The cell follows the week's rank, but the number printed is the one FAnnee gives for
            // a date in that week: for the third cell, the first date plus 14 days.
            for (int32_t s = 1; s <= 52; ++s)
                ImprimerCellule(ACanvas, cellule(s),
                                QString::number(FAnnee.SemaineAffichee(TDateTime(premiere.Valeur() + 7.0 * (s - 1)))),
                                DT_CENTER | DT_VCENTER, 15, clWhite, fsBold, clBlack, true);
        }
        return;
    }
    const TypeImpression* ligne = LigneCourante();
    if (!ligne || ligne->GenreLigne == TypeGenreLigne::tiVide)
        return;
    const bool calendrier = ligne->GenreLigne == TypeGenreLigne::tiDomaineCalendrier;
    const bool vide = ligne->DomainePeriodeCalendrier == TypeDomaineHebdomadaire{};
    // The header's font for the numbers, so that two digits fit a week cell.
    AffecterFont(ACanvas, clBlack, calendrier ? fsBold : 0);
    DiminuerTailleChaine(ACanvas, QStringLiteral("52"), w, 1);
    for (int32_t s = 1; s <= 52; ++s) {
        const bool dans = ligne->DomainePeriodeCalendrier.Contient(uint32_t(s));
        // A calendar's line is coloured from end to end, a period's line only on its own weeks.
        const TColor fond = calendrier || dans ? ligne->CouleurAlternance : clWhite;
        // Bits 8 and 2 are the two horizontal sides, common to all cells. For a period of weeks 1
        // and 2, those two get a full frame (15), weeks 3 to 51 get 10, and week 52 gets 14 to
        // close the strip. A line with no week at all is drawn as a full grid.
        uint8_t cadre = 8 | 2;
        if (vide)
            cadre = 15;
        else if (dans)
            cadre |= 4 | 1;
        else
            cadre = uint8_t(cadre | (s == 1 ? 1 : 0) | (s == 52 ? 4 : 0));
        ImprimerCellule(ACanvas, cellule(s), dans ? QString::number(FAnnee.SemaineAffichee(TDateTime(premiere.Valeur() + 7.0 * (s - 1)))) : QString(),
                        DT_CENTER | DT_VCENTER, cadre, fond, calendrier ? fsBold : 0, clBlack, true);
    }
}

void TImprimableCalendriers::DessinerColonneCalendrier(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                       const TRect& ARect)
{
    const TypeImpression* ligne = LigneCourante();
    if (AMarque.Titre) {
        // The calendar's title on the first fixed line, over both when no list title stands above
        // it (then centred, as the page's only title).
        const TCalendrierAImprimer* c = CalendrierCourant();
        // The title comes from the current row, so the engine must already have read the page's
        // calendar when it draws the header.
        if (!c || ALigne != 0)
            return;
        const bool avecTitre = OptionsOldListe().AvecTitre;
        TRect r = ARect;
        if (!avecTitre)
            FusionLignes(r, 0, 1);
        const int32_t taille = ACanvas.Police.Taille();
        ACanvas.Police.SetTaille(taille + 1);
        ImprimerCellule(ACanvas, r, c->Libelle + QStringLiteral("  ") + Annees(), avecTitre ? DT_LEFT : DT_CENTER, 0,
                        clWhite, fsBold, clBlack, true);
        // Put back by hand, so nothing may return between the two size changes or the larger font
        // would carry over to later cells.
        ACanvas.Police.SetTaille(taille);
        return;
    }
    // The calendar's row draws its periods too, so period rows and empty rows print nothing here.
    if (!ligne || ligne->GenreLigne != TypeGenreLigne::tiDomaineCalendrier)
        return;
    const TCalendrierAImprimer* c = CalendrierCourant();
    if (!c)
        return;
    TPeriodesCalendrier periodes;
    periodes.Semaines = c->Semaines;
    periodes.Libelles = c->Libelles;
    const bool portrait = Rapport().Options().Orientation == TPrinterOrientation::poPortrait;
    TDessinCalendrierPeriode dessin(*this, FAnnee, FSemaineAImprimer, FPeriodeAImprimer, periodes, portrait, ACanvas);
    // The whole content area and not ARect, which is only the cell of this one row.
    const TRect zone = GetRectangleContenu();
    switch (Disposition) {
    case TDispositionCalendrier::ParJourAnnuel:
        dessin.DessinerCalendrierParJourAnnuel(zone, AvecNumeroSemaine, PreciserLeJour, AvecLegendePeriode);
        break;
    case TDispositionCalendrier::ParJourMois: dessin.DessinerCalendrier(zone, AvecNumeroSemaine, AvecLegendePeriode); break;
    case TDispositionCalendrier::ParSemaineAnnuel:
        dessin.DessinerCalendrierParSemaineAnnuel(zone, AvecNumeroSemaine, PreciserLeJour, AvecLegendePeriode);
        break;
    // Takes ParSemaineMois. ParPeriode does not get here, as DefinirColonnes registers this drawer
    // only for the other layouts.
    default: dessin.DessinerCalendrierParSemaineMois(zone, AvecNumeroSemaine, AvecLegendePeriode); break;
    }
}

} // namespace orv
