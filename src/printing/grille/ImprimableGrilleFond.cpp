// The empty grid of the printable grid: label columns and rows, the cell size, slot labels,
// time labels, date cells, public holidays, availability marks, grid lines, lunch-break and
// recess lines and the lines between days, with hours as rows or as columns.

#include "printing/grille/ImprimableGrille.h"

#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CouleursTraceGrille.h"
#include "printing/grille/MatriceDisponibilites.h"
#include "printing/grille/Messages.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/SourcesGrilles.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/dessin/TraceDebug.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString CoupureFond = QStringLiteral(".");

// A line of the grid as a side of a rectangle of the block, so that a line outside the block
// raises the block's error like a frame.
void TraitHorizontalBloc(const TBlocImpression& ABloc, int32_t AX1, int32_t AX2, int32_t AY)
{
    // Top and bottom are equal and just the upper side is requested, which gives one line at AY.
    ABloc.EncadrerRect(TRect{AX1, AY, AX2, AY}, impTraitHaut);
}

void TraitVerticalBloc(const TBlocImpression& ABloc, int32_t AX, int32_t AY1, int32_t AY2)
{
    ABloc.EncadrerRect(TRect{AX, AY1, AX, AY2}, impTraitGauche);
}

// Sizes are handled as positive pixel counts in these methods and negated when they reach the font
// height. The canvas font stays changed on return, so callers hold a TFontSauvegarde around the
// call.
void PoliceLegende(TCanevasImp& ACanvas, const TPoliceImpression& APolice, TFontStyles AStyle, int32_t ATaille)
{
    ACanvas.Police.Nom = APolice.Nom;
    ACanvas.Police.Hauteur = -ATaille;
    ACanvas.Police.Style = AStyle;
}

// The runs of consecutive hours of one day: first and last hour of each.
std::vector<std::pair<int32_t, int32_t>> RunsJours(TCoordsUtilesGrille& ACoords, TypeTrancheImp ATranche)
{
    std::vector<std::pair<int32_t, int32_t>> r;
    for (int32_t h = 0; h < ACoords.NbHoraires(); ++h) {
        if (!r.empty() && ACoords.Jour(ATranche, h) == ACoords.Jour(ATranche, r.back().second))
            r.back().second = h;
        else
            r.emplace_back(h, h);
    }
    return r;
}

} // namespace

// ---- entry points

void TImprimableGrille::DessinerFondGrille(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles)
{
    // The same option is read again by the methods that serve both layouts, so it must not change
    // between drawing the background and placing the courses.
    if (OptionsGrille().RenduGrille.HorairesEnLignes)
        DessinerGrilleHorairesEnLignes(ABloc, ACoordsUtiles);
    else
        DessinerGrilleHorairesEnColonnes(ABloc, ACoordsUtiles);
}

// At least 1, because callers use the result as a divisor and for remainders.
uint32_t TImprimableGrille::PlacesParSequenceEffectives() const
{
    return std::max<uint32_t>(1, OptionsGrille().RenduGrille.PlacesParSequence);
}

// With 4 places per sequence and a lunch break ending at place 10, sequences start at 0, 4, 8, 12
// and 16. When full hours follow the break, the count restarts there and the starts are 0, 4, 8,
// 10, 14 and 18.
bool TImprimableGrille::EstDebutSequence(uint32_t APlace) const
{
    const TRenduGrille& r = OptionsGrille().RenduGrille;
    const uint32_t s = PlacesParSequenceEffectives();
    const uint32_t l = r.PlaceDemiPensionFin;
    const bool a = r.AvecHeuresPleinesApresPauseDJ;
    if (APlace < l)
        return APlace % s == 0;
    if (APlace == l)
        return a || APlace % s == 0;
    return (a ? APlace - l : APlace) % s == 0;
}

// The result lies between 1 and the sequence length. With 4 places per sequence in a day of 18,
// place 16 gives 2, since the day ends first; a place at or past the end of the day gives 1.
uint32_t TImprimableGrille::LongueurSequence(uint32_t APlace) const
{
    const TRenduGrille& r = OptionsGrille().RenduGrille;
    const uint32_t s = PlacesParSequenceEffectives();
    // The comparison comes before the subtraction because the unsigned difference would wrap round
    // for a place past the end of the day.
    uint32_t f = std::min<uint32_t>(s, r.PlacesParJour > APlace ? std::max<uint32_t>(r.PlacesParJour - APlace, 1) : 1);
    // With full hours after the lunch break, a sequence stops where the break ends.
    if (r.AvecHeuresPleinesApresPauseDJ && APlace < r.PlaceDemiPensionFin && APlace + f > r.PlaceDemiPensionFin)
        f = r.PlaceDemiPensionFin - APlace;
    return f;
}

// ---- hours as rows

void TImprimableGrille::DessinerGrilleHorairesEnLignes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles)
{
    // The slot label row is measured first, then the columns are set, the top labels drawn and
    // room for the bottom labels held back, and what is left goes to the hour rows. On return the
    // block's reference row is the first hour row, even after bottom labels, and later calls that
    // place courses and dates count from it.
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    TStyloSauvegarde stylo(canvas.Stylo);
    TFontSauvegarde police(canvas.Police);

    // Height of the slot label row.
    int32_t hauteurLibelles = 0;
    {
        // The slot font is used in this inner scope for measuring the row, and the time font is
        // set after it for the rest of the method.
        TFontSauvegarde policeTranches(canvas.Police);
        PoliceLegende(canvas, o.PoliceTranches, o.StylePoliceLegendes, o.PoliceTranches.TailleSouhaiteeEnPixels());
        // A factor below 1 is raised to 1, so the option can enlarge the label row but not make it
        // smaller than its text needs.
        AjusterHauteurCelluleBloc(ABloc, std::max<long double>(o.GonflageLegendeHaut, 1));
        hauteurLibelles = ABloc.HauteurCellule();
    }

    PoliceLegende(canvas, o.PoliceHoraires, o.StylePoliceLegendes, o.PoliceHoraires.TailleSouhaiteeEnPixels());
    const int32_t unCm = DonnerConvertisseurCourant().CentimetresEnPixelsX(1);
    // A side without time labels gets a column of width zero instead of no column, so the column
    // numbers of the grid stay the same: labels in column 0 on the left, slots from column 1.
    FColonnes.LargeurColonneGauche = ContientImp(o.PositionsHoraire, impPosNormal) ? unCm : 0;
    FColonnes.LargeurColonneDroite = ContientImp(o.PositionsHoraire, impPosInverse) ? unCm : 0;
    ABloc.SetColonnes(&FColonnes);
    const int32_t nbTranches = ACoordsUtiles.NbTranchesUtiles();
    // With 3 slots and a minimum of 5, the grid gets 5 columns of which 3 are used. The 1 keeps a
    // column for a grid without slots.
    FColonnes.SetNbColonnesGrille(std::max({nbTranches, o.NbMinTranchesFantomes, 1}), nbTranches);

    const bool libelles = o.AvecLesLibellesTranches();
    // Kept because the bottom labels add to the reserve; the last statement of the method puts it
    // back for the caller.
    const int32_t reserveInitiale = ABloc.Reserve();
    if (libelles && ContientImp(o.PositionsTranche, impPosNormal)) {
        ABloc.SetHauteurCellule(hauteurLibelles);
        DessinerLibellesTranches(ABloc, ACoordsUtiles, true);
        // The label method has already moved past its extra lines, so this one step completes the
        // move: labels of three lines advance by two there and one here.
        ABloc.AvancerLigneRef(1, true);
    }
    const bool libellesBas = libelles && ContientImp(o.PositionsTranche, impPosInverse);
    // Must come before the hour rows are set up, so that the height of the bottom labels is not
    // shared out among them.
    if (libellesBas)
        ABloc.SetReserve(ABloc.Reserve() + hauteurLibelles);

    const int32_t nbHoraires = ACoordsUtiles.NbHoraires();
    if (nbHoraires > 0) {
        ABloc.SetNbLignesLibres(nbHoraires);
        // The order of drawing decides what covers what. Holiday texts come first, then one
        // availability pass, the grid lines, and a second availability pass with the other flag,
        // which therefore lies over the lines. Both passes use the same matrix, released before
        // the labels are written.
        DessinerJoursFeries(true, ABloc, ACoordsUtiles);
        Possede<TMatriceDisponibilites> matrice = FSourcesGrilles->GetMatriceDisponibilites(o, ACoordsUtiles);
        DessinerDisponibilites(true, true, ACoordsUtiles, matrice.get(), ABloc);
        QuadrillerGrille(ABloc, ACoordsUtiles, true, o.RenduGrille.QuadrillerFond);
        DessinerDisponibilites(true, false, ACoordsUtiles, matrice.get(), ABloc);
        matrice.reset();
        for (const bool aGauche : {true, false}) {
            // Both sides can be wanted at once; each is then drawn in its own turn.
            if (!ContientImp(o.PositionsHoraire, aGauche ? impPosNormal : impPosInverse))
                continue;
            switch (o.HorairesAffiches) {
            case TypeAffichageHorairesImp::impHorairesSurGrille:
                DessinerHorairesSurGrille(ABloc, ACoordsUtiles, aGauche);
                break;
            case TypeAffichageHorairesImp::impHorairesDansCours:
                DessinerHorairesDebutFinJour(ABloc, ACoordsUtiles, aGauche);
                break;
            case TypeAffichageHorairesImp::impHorairesParSequence:
                DessinerSequences(ABloc, ACoordsUtiles, aGauche);
                break;
            }
        }
        DessinerLignesDemiPensionEtRecreation(ABloc, ACoordsUtiles);
    } else {
        // Without hours the slots still get one framed row with the "no course" text, and a grid
        // without slots gets a single such cell. Time labels and break lines are left out, as they
        // need hours.
        ABloc.SetNbLignesLibres(1);
        for (int32_t t = 0; t < std::max(nbTranches, 1); ++t) {
            const TRect r = ABloc.GetCellule(ABloc.NumLigneRef(), t + 1);
            ABloc.EncadrerRect(r, impTraitCadre);
            EcrireAucunCours(canvas, r, true);
        }
    }

    if (libellesBas) {
        // The bottom labels borrow the reference row and the cell height, so all three values are
        // saved and put back; otherwise courses placed later would count from the label row.
        const int32_t pos = ABloc.PosLigneRef();
        const int32_t num = ABloc.NumLigneRef();
        const int32_t hauteur = ABloc.HauteurCellule();
        // At least one row is skipped, which matches the single row drawn when there are no hours.
        ABloc.AvancerLigneRef(std::max(nbHoraires, 1), true);
        ABloc.SetHauteurCellule(hauteurLibelles);
        DessinerLibellesTranches(ABloc, ACoordsUtiles, false);
        ABloc.SetPosLigneRef(pos);
        ABloc.SetNumLigneRef(num);
        ABloc.SetHauteurCellule(hauteur);
    }
    ABloc.SetReserve(reserveInitiale);
}

// Finds one size at which the labels of all slots fit in AZone, for the long names and for the
// short ones. Wishing 40 with a minimum of 20, long names that fit at 25 are kept at 25. If they
// fit just at 15, ANomLong becomes false and the short names are used at their own size, raised to
// 20 if they need less.
int32_t TImprimableGrille::ChoisirTailleLibellesTranches(TCanevasImp& ACanvas, TCoordsUtilesGrille& ACoordsUtiles,
                                                         const TRect& AZone, bool& ANomLong)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    TFontSauvegarde sauvegarde(ACanvas.Police);
    int32_t tailleLong = o.PoliceTranches.TailleSouhaiteeEnPixels();
    int32_t tailleCourt = tailleLong;
    for (const TypeTrancheImp t : ACoordsUtiles.TranchesUtiles()) {
        // The style is set before measuring because it can change the width of the text, and it
        // depends on the slot.
        ACanvas.Police.Style = FSourcesGrilles->StyleTexteTranche(t, o);
        for (const QString& s : FSourcesGrilles->TextesTranche(t, true, o, false))
            tailleLong = std::min(tailleLong, TDessinImp::CalculerTaillePolice(ACanvas, AZone, s));
        for (const QString& s : FSourcesGrilles->TextesTranche(t, false, o, false))
            tailleCourt = std::min(tailleCourt, TDessinImp::CalculerTaillePolice(ACanvas, AZone, s));
    }
    const int32_t minimum = o.PoliceTranches.TailleMinEnPixels();
    ANomLong = tailleLong >= minimum;
    return ANomLong ? tailleLong : std::max(minimum, tailleCourt);
}

void TImprimableGrille::DessinerLibellesTranches(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                                 bool AEnHaut)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    PoliceLegende(canvas, o.PoliceTranches, o.StylePoliceLegendes, o.PoliceTranches.TailleSouhaiteeEnPixels());
    // The reference row is read once; the method moves it at the end and leaves it on the last
    // label line.
    const int32_t ligne = ABloc.NumLigneRef();
    // The first column's cell stands for all the others when the common size is chosen.
    const TRect zone = RectReduitDesMarges(ABloc.GetCellule(ligne, 1), true, true);
    bool nomLong = true;
    const int32_t taille = ChoisirTailleLibellesTranches(canvas, ACoordsUtiles, zone, nomLong);
    int32_t maxLignes = 1;
    const auto& tranches = ACoordsUtiles.TranchesUtiles();
    for (size_t i = 0; i < tranches.size(); ++i) {
        const int32_t col = int32_t(i) + 1;
        const QStringList textes = FSourcesGrilles->TextesTranche(tranches[i], nomLong, o, false);
        // The font is set for each slot, since the style can differ from one to the next while the
        // size is common.
        canvas.Police.Hauteur = -taille;
        canvas.Police.Style = FSourcesGrilles->StyleTexteTranche(tranches[i], o);
        // A slot without text counts as one line, so it still gets its frame.
        const int32_t n = std::max<int32_t>(1, int32_t(textes.size()));
        maxLignes = std::max(maxLignes, n);
        for (int32_t k = 0; k < textes.size(); ++k)
            EcrireTexteAvecMarges(canvas, ABloc.GetCellule(ligne + k, col), textes[k], taCenter,
                                  AEnHaut ? taLeftJustify : taRightJustify, true, CoupureFond);
        // The left and right sides are drawn in any case. The option adds the outer edge, top or
        // bottom; the edge towards the hours is left to the grid's own lines.
        TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
        if (o.RenduGrille.EncadrerTranches)
            traits |= AEnHaut ? impTraitHaut : impTraitBas;
        ABloc.EncadrerRect(ABloc.GetCellulesParNombre(ligne, col, n, 1), traits);
    }
    // Labels of one and three lines give maxLignes 3 and an advance of 2. The frames above use
    // each slot's own count, so they can end on different rows.
    if (maxLignes > 1)
        ABloc.AvancerLigneRef(maxLignes - 1, true);
}

void TImprimableGrille::DessinerHorairesSurGrille(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                                  bool AAGauche)
{
    // Writes the start and end times of the hour segments at one common size. Labels may first
    // move across the boundary to a neighbouring segment where they fit larger. This is worked out
    // once at the wished size to find the common size, then again at that size before drawing.
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    const int32_t col = AAGauche ? 0 : FColonnes.NbColonnesGrille() + 2;
    const int32_t ref = ABloc.NumLigneRef();
    const int32_t mini = o.MiniMargeTexteEnPixels();
    const int32_t tailleMin = o.PoliceHoraires.TailleMinEnPixels();

    TypeSegmentsHoraires origine;
    ACoordsUtiles.AjouterSegmentsHoraires(origine);
    const int32_t n = origine.Count();
    // When day names need a strip, it is taken from the outer side of the label column: one margin
    // plus one character height. The character height follows the font in force at the call, so
    // zones are recomputed after the final size is set. The min and max keep a narrow column from
    // turning inside out.
    auto zone = [&](int32_t i) {
        TRect r = ABloc.GetCellulesParRange(ref + origine.HoraireDebut(i), col, ref + origine.HoraireFin(i), col);
        if (ACoordsUtiles.BesoinLignePourJours()) {
            const int32_t retrait = mini + canvas.Police.HauteurCaractere();
            if (AAGauche)
                r.Left = std::min(r.Left + retrait, r.Right);
            else
                r.Right = std::max(r.Right - retrait, r.Left);
        }
        return r;
    };
    // A segment with two labels is split at its middle, the start above and the end below; a
    // single label keeps the whole height. From 100 to 161 the split is at 130, and both halves
    // share that value.
    auto moitie = [](TRect r, bool ABas, bool ADeux) {
        if (ADeux) {
            const int32_t milieu = (r.Top + r.Bottom) / 2;
            if (ABas)
                r.Top = milieu;
            else
                r.Bottom = milieu;
        }
        return r;
    };
    // The size of a label in its half, never above the current size.
    auto ajustement = [&](const TypeSegmentsHoraires& ASegs, int32_t i, bool AFin, int32_t ATaille) {
        const QString& texte = AFin ? ASegs.TexteHoraireFin(i) : ASegs.TexteHoraireDebut(i);
        // An empty label returns the size it was given, so it has no effect on the minimum taken
        // over the labels.
        if (texte.isEmpty())
            return ATaille;
        const bool deux = ASegs.AvecTextes(i);
        return std::min(ATaille, CalculerTaillePoliceAvecMarges(canvas, moitie(zone(i), AFin, deux), texte));
    };
    // A start label lies on the boundary with the segment before, so it can also serve there as
    // the end label, and the reverse. A move is tried when the neighbour's matching place is
    // empty, and kept if the moved label then fits strictly larger. Equal sizes leave it where it
    // was.
    auto equilibrer = [&](TypeSegmentsHoraires& ASegs, int32_t ATaille) {
        for (int32_t i = 0; i < n; ++i) {
            if (i > 0 && !ASegs.TexteHoraireDebut(i).isEmpty() && ASegs.TexteHoraireFin(i - 1).isEmpty()) {
                const int32_t ici = ajustement(ASegs, i, false, ATaille);
                // The move is tried on a copy, because removing or adding a label changes whether
                // each segment is split in two, and with it the measured size.
                TypeSegmentsHoraires essai;
                essai.Assign(ASegs);
                essai.SetTexteHoraireFin(i - 1, ASegs.TexteHoraireDebut(i));
                essai.SetTexteHoraireDebut(i, QString());
                if (ajustement(essai, i - 1, true, ATaille) > ici)
                    ASegs.Assign(essai);
            }
            // The same trial towards the next segment. It reads ASegs after a possible move above,
            // so it sees that result.
            if (i + 1 < n && !ASegs.TexteHoraireFin(i).isEmpty() && ASegs.TexteHoraireDebut(i + 1).isEmpty()) {
                const int32_t ici = ajustement(ASegs, i, true, ATaille);
                TypeSegmentsHoraires essai;
                essai.Assign(ASegs);
                essai.SetTexteHoraireDebut(i + 1, ASegs.TexteHoraireFin(i));
                essai.SetTexteHoraireFin(i, QString());
                if (ajustement(essai, i + 1, false, ATaille) > ici)
                    ASegs.Assign(essai);
            }
        }
    };

    const int32_t souhaitee = o.PoliceHoraires.TailleSouhaiteeEnPixels();
    TypeSegmentsHoraires segs;
    segs.Assign(origine);
    equilibrer(segs, souhaitee);
    int32_t taille = souhaitee;
    // The running size is passed back in as the upper limit, so it can just go down, ending at the
    // smallest size any label needs.
    for (int32_t i = 0; i < n; ++i)
        taille = std::min({taille, ajustement(segs, i, false, taille), ajustement(segs, i, true, taille)});
    taille = std::max(taille, tailleMin);
    // The moves are redone from the untouched labels at the final size. Take a label that fits at
    // 25 in its own half and 35 next door: at a wished size of 40 it moves, but at a final size of
    // 20 both places count as 20 and it stays in its own segment.
    segs.Assign(origine);
    equilibrer(segs, taille);
    canvas.Police.Hauteur = -taille;

    // Text is aligned towards the grid: to the right in the left column, to the left in the right
    // one.
    const TAlignment alignement = AAGauche ? taRightJustify : taLeftJustify;
    for (int32_t i = 0; i < n; ++i) {
        const TRect z = zone(i);
        const bool deux = segs.AvecTextes(i);
        for (const bool fin : {false, true}) {
            const QString& texte = fin ? segs.TexteHoraireFin(i) : segs.TexteHoraireDebut(i);
            if (texte.isEmpty())
                continue;
            const TRect demi = moitie(z, fin, deux);
            // The margins are taken off on all four sides, and the max keeps the inner rectangle
            // from getting a negative width or height.
            const TRect interieur{demi.Left + mini, demi.Top + mini, std::max(demi.Right - mini, demi.Left + mini),
                                  std::max(demi.Bottom - mini, demi.Top + mini)};
            const QSize t = canvas.TextExtent(texte);
            // A label that fits inside its margins is written against the outer end of its
            // segment, start at the top and end at the bottom.
            if (t.width() <= interieur.Largeur() && t.height() <= interieur.Hauteur()) {
                TDessinImp::EcrireTexte(canvas, interieur, texte, alignement, fin ? taRightJustify : taLeftJustify,
                                        false, CoupureFond);
                continue;
            }
            // Otherwise the vertical margins are given up and the text may shrink down to the
            // minimum size. If even that is too large, a dash marks the place, itself allowed to
            // shrink to size 1.
            const TRect sansVertical{interieur.Left, demi.Top, interieur.Right, demi.Bottom};
            if (TDessinImp::CalculerTaillePolice(canvas, sansVertical, texte) >= tailleMin)
                TDessinImp::EcrireTexteAjuste(canvas, sansVertical, texte, tailleMin, alignement, taCenter, true,
                                              CoupureFond);
            else
                TDessinImp::EcrireTexteAjuste(canvas, sansVertical, QStringLiteral(" - "), 1, alignement, taCenter,
                                              true, CoupureFond);
        }
        // Short ticks at the segment's top and bottom, running from the grid side to the middle of
        // the zone.
        const int32_t cote = AAGauche ? z.Right : z.Left;
        const int32_t milieu = (z.Left + z.Right) / 2;
        TraitHorizontalBloc(ABloc, std::min(cote, milieu), std::max(cote, milieu), z.Top);
        TraitHorizontalBloc(ABloc, std::min(cote, milieu), std::max(cote, milieu), z.Bottom);
        // The frame surrounds the whole column: each segment adds its outer side, the first one
        // the top and the last one the bottom.
        if (o.RenduGrille.EncadrerHoraires) {
            TypeTraitsCellule traits = AAGauche ? impTraitGauche : impTraitDroite;
            if (i == 0)
                traits |= impTraitHaut;
            if (i == n - 1)
                traits |= impTraitBas;
            ABloc.EncadrerRect(z, traits);
        }
    }
}

void TImprimableGrille::DessinerHorairesDebutFinJour(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                                     bool AAGauche)
{
    // Writes just the first start time at the top and the last end time at the bottom of the label
    // column, once per day when days need separating and once for the whole column otherwise. It
    // is called with at least one hour, which the index of the last one relies on.
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t col = AAGauche ? 0 : FColonnes.NbColonnesGrille() + 2;
    const int32_t ref = ABloc.NumLigneRef();
    const TAlignment alignement = AAGauche ? taRightJustify : taLeftJustify;
    // Both times go in the same zone, kept apart by their vertical alignment; the zone is returned
    // for the frame.
    auto ecrire = [&](int32_t APremier, int32_t ADernier) {
        const TRect z = ABloc.GetCellulesParRange(ref + APremier, col, ref + ADernier, col);
        EcrireTexteAvecMarges(canvas, z, ACoordsUtiles.GetLibelleHoraire(false, ACoordsUtiles.PlaceHoraire(APremier), true),
                              alignement, taLeftJustify, true, CoupureFond);
        EcrireTexteAvecMarges(canvas, z, ACoordsUtiles.GetLibelleHoraire(true, ACoordsUtiles.PlaceHoraire(ADernier), true),
                              alignement, taRightJustify, true, CoupureFond);
        return z;
    };
    if (ACoordsUtiles.BesoinLignePourJours()) {
        for (const auto& [premier, dernier] : RunsJours(ACoordsUtiles, 0))
            ecrire(premier, dernier);
        // No frame or tick here: under the same condition DessinerSeparationsJours draws the edges
        // of each day.
        return;
    }
    const TRect z = ecrire(0, ACoordsUtiles.NbHoraires() - 1);
    if (o.RenduGrille.EncadrerHoraires) {
        ABloc.EncadrerRect(z, impTraitHaut | impTraitBas | (AAGauche ? impTraitGauche : impTraitDroite));
    } else {
        const int32_t cote = AAGauche ? z.Right : z.Left;
        const int32_t milieu = (z.Left + z.Right) / 2;
        TraitHorizontalBloc(ABloc, std::min(cote, milieu), std::max(cote, milieu), z.Top);
        TraitHorizontalBloc(ABloc, std::min(cote, milieu), std::max(cote, milieu), z.Bottom);
    }
}

void TImprimableGrille::DessinerSequences(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AAGauche)
{
    // Walks the hours, stops at those that open a sequence and draws one zone for each. The first
    // hour opens a zone even when it isn't a sequence start, so the column has a top edge.
    const TOptionsImprimableGrille& o = OptionsGrille();
    const TRenduGrille& r = o.RenduGrille;
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t col = AAGauche ? 0 : FColonnes.NbColonnesGrille() + 2;
    const int32_t ref = ABloc.NumLigneRef();
    const uint32_t s = PlacesParSequenceEffectives();
    const int32_t nb = ACoordsUtiles.NbHoraires();
    TRect derniere;
    bool premiere = true;
    for (int32_t h = 0; h < nb; ++h) {
        const uint32_t p = ACoordsUtiles.PlaceDansJour(h);
        const bool debut = EstDebutSequence(p);
        if (h > 0 && !debut)
            continue;
        const uint32_t f = LongueurSequence(p);
        // The last row is limited to the grid, as a sequence may run past the hours shown.
        const int32_t fin = std::min(nb - 1, h + int32_t(f) - 1);
        const TRect z = ABloc.GetCellulesParRange(ref + h, col, ref + fin, col);
        // A sequence cut short by the break or the end of the day gets no text. With 4 places per
        // sequence and full hours from place 10, places 0, 4, 10 and 14 give indexes 0, 1, 2 and
        // 3, while the cut one at 8 is skipped, so the numbering has no gap or repeat.
        if (debut && f == s)
            EcrireTexteAvecMarges(canvas, z, ACoordsUtiles.TexteSequence(p / s), taCenter, taCenter, true, CoupureFond);
        const int32_t cote = AAGauche ? z.Right : z.Left;
        const int32_t milieu = (z.Left + z.Right) / 2;
        TraitHorizontalBloc(ABloc, std::min(cote, milieu), std::max(cote, milieu), z.Top);
        // A cut sequence has no lower tick of its own; the next sequence's upper tick closes it if
        // there is one.
        if (f == s)
            TraitHorizontalBloc(ABloc, std::min(cote, milieu), std::max(cote, milieu), z.Bottom);
        if (r.EncadrerHoraires)
            ABloc.EncadrerRect(z, (AAGauche ? impTraitGauche : impTraitDroite) | (premiere ? impTraitHaut : 0));
        premiere = false;
        derniere = z;
    }
    // The bottom edge waits until the last zone is known; premiere is still true if no hour was
    // visited.
    if (r.EncadrerHoraires && !premiere)
        ABloc.EncadrerRect(derniere, impTraitBas);
}

void TImprimableGrille::DessinerLignesDemiPensionEtRecreation(TBlocImpression& ABloc,
                                                              TCoordsUtilesGrille& ACoordsUtiles)
{
    const TRenduGrille& r = OptionsGrille().RenduGrille;
    // Both options off means nothing to draw, so the pen is left alone.
    if (!r.DemiPension && !r.Recreation)
        return;
    TCanevasImp& canvas = *ABloc.Canvas();
    TStyloSauvegarde stylo(canvas.Stylo);
    const bool enLignes = r.HorairesEnLignes;
    const int32_t nbTranches = std::max(ACoordsUtiles.NbTranchesUtiles(), 1);
    const int32_t ref = ABloc.NumLigneRef();
    // Draws one line across all slots along an edge of an hour: the upper or lower edge when hours
    // are rows, the left or right one when they are columns. The pen width is set on each call,
    // because lunch and recess lines may differ.
    auto trait = [&](int32_t AHoraire, bool AApres, int32_t AEpaisseur) {
        canvas.Stylo.Epaisseur = AEpaisseur;
        if (enLignes) {
            const TRect c = ABloc.GetCellulesParNombre(ref + AHoraire, 1, 1, nbTranches);
            TraitHorizontalBloc(ABloc, c.Left, c.Right, AApres ? c.Bottom : c.Top);
        } else {
            const TRect c = ABloc.GetCellulesParNombre(ref, AHoraire + 1, nbTranches, 1);
            TraitVerticalBloc(ABloc, AApres ? c.Right : c.Left, c.Top, c.Bottom);
        }
    };
    for (int32_t h = 0; h < ACoordsUtiles.NbHoraires(); ++h) {
        const uint32_t p = ACoordsUtiles.PlaceDansJour(h);
        // When lunch and recess fall on the same edge, the lunch line is drawn and the recess line
        // is not.
        if (r.DemiPension && p == r.PlaceDemiPensionDebut)
            trait(h, false, r.PenWidthDemiPension());
        else if (r.Recreation && p == r.PlaceRecreationMatin)
            trait(h, false, r.PenWidthRecreation());
        // An end is drawn after the place before it: an end at 10 gives a line behind place 9.
        // This way it also appears when no hour follows in the grid.
        if (r.DemiPension && p + 1 == r.PlaceDemiPensionFin)
            trait(h, true, r.PenWidthDemiPension());
        else if (r.Recreation && p + 1 == r.PlaceRecreationSoir)
            trait(h, true, r.PenWidthRecreation());
    }
}

// ---- cells, dates, holidays, lines

TRect TImprimableGrille::DonnerRectCellulesCours(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                                 int32_t AHoraireDebut, int32_t AHoraireFin, int32_t ATranche,
                                                 int32_t ADecalage)
{
    // Gives the block rectangle for a span of hours in a slot, widened by ADecalage slots. With
    // hours as rows and dates in the grid, the plain rows can't be used, since the date cell takes
    // part of the day's height; the rest of the method then recomputes top and bottom.
    const TOptionsImprimableGrille& o = OptionsGrille();
    const int32_t ref = ABloc.NumLigneRef();
    if (!o.RenduGrille.HorairesEnLignes)
        return ABloc.GetCellulesParRange(ref + ATranche, AHoraireDebut + 1, ref + ATranche + ADecalage, AHoraireFin);
    TRect r = ABloc.GetCellulesParRange(ref + AHoraireDebut, ATranche + 1, ref + AHoraireFin, ATranche + 1 + ADecalage);
    if (!(o.DatesJourParJour && o.HorairesSurUneSemaine()))
        return r;
    // The hours of the day share what the date cell leaves.
    const int32_t jour = ACoordsUtiles.Jour(0, AHoraireDebut);
    // Widens from the starting hour to the first and last hour of its day, stopping at the ends of
    // the grid.
    int32_t premier = AHoraireDebut;
    while (premier > 0 && ACoordsUtiles.Jour(0, premier - 1) == jour)
        --premier;
    int32_t dernier = AHoraireDebut;
    while (dernier + 1 < ACoordsUtiles.NbHoraires() && ACoordsUtiles.Jour(0, dernier + 1) == jour)
        ++dernier;
    const TRect journee = ABloc.GetCellulesParRange(ref + premier, ATranche + 1, ref + dernier, ATranche + 1 + ADecalage);
    // The height is computed on first need, so the rectangles don't depend on the date cells
    // having been drawn.
    if (FHauteurCelluleDate == 0 || FTailleDatesDansGrille == 0)
        CalculerHauteurCelluleDate(ABloc, ACoordsUtiles);
    const int32_t n = dernier - premier + 1;
    // A day 500 pixels high with a date cell of 50 and 8 hours gives 450 / 8 = 56.25, rounded to
    // 56 per hour.
    const auto h = int32_t(std::lround(double(journee.Hauteur() - FHauteurCelluleDate) / n));
    r.Top = journee.Top + FHauteurCelluleDate + (AHoraireDebut - premier) * h;
    // The last hour is taken to the day's bottom instead of a multiple of h. In the example 8 * 56
    // is 448, so it absorbs the 2 pixels lost in rounding.
    r.Bottom = AHoraireFin >= dernier ? journee.Bottom : r.Top + (AHoraireFin - AHoraireDebut + 1) * h;
    return r;
}

void TImprimableGrille::CalculerHauteurCelluleDate(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles)
{
    // Finds one size that suits the dates of all slots and days, then derives the cell height from
    // it. Both results are stored in fields, which DessinerCellulesDates and
    // DonnerRectCellulesCours reuse while they aren't zero.
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    const int32_t minimum = o.PoliceTranches.TailleMinEnPixels();
    int32_t taille = o.PoliceTranches.TailleSouhaiteeEnPixels();
    PoliceLegende(canvas, o.PoliceTranches, o.StylePoliceLegendes, taille);
    const int32_t ref = ABloc.NumLigneRef();
    const bool enLignes = o.RenduGrille.HorairesEnLignes;
    for (int32_t i = 0; i < ACoordsUtiles.NbTranchesUtiles(); ++i) {
        for (const auto& run : RunsJours(ACoordsUtiles, 0)) {
            // The date is written across its slot's column, or across the day's hour columns.
            const TRect largeur = RectReduitDesMarges(
                enLignes ? ABloc.GetCellule(ref, i + 1) : ABloc.GetCellulesParRange(ref, run.first + 1, ref, run.second + 1),
                true, false);
            const QString texte =
                ACoordsUtiles.TexteJourEtDate(ACoordsUtiles.Jour(0, run.first), ACoordsUtiles.TranchesUtiles()[size_t(i)]);
            if (texte.isEmpty())
                continue;
            canvas.Police.Hauteur = -taille;
            // Ten times the text size in height is more than a line needs, so the width alone
            // limits the size.
            const TRect zone{largeur.Left, 0, largeur.Right, 10 * taille};
            // The size can just shrink from one date to the next, and it stops at the minimum even
            // if a date is still too wide.
            taille = std::max(minimum, std::min(taille, TDessinImp::CalculerTaillePolice(canvas, zone, texte)));
        }
    }
    FTailleDatesDansGrille = taille;
    // The font takes the final size before its character height is read for the cell.
    canvas.Police.Hauteur = -std::max(taille, minimum);
    const TOptionsImprimable& oi = o;
    FHauteurCelluleDate = oi.MargesTexte.HautEnPixels() + canvas.Police.HauteurCaractere() + oi.MargesTexte.BasEnPixels();
}

void TImprimableGrille::DessinerCellulesDates(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles)
{
    // Has to run after the background, because each cell is painted white over the lines and texts
    // already there.
    const TOptionsImprimableGrille& o = OptionsGrille();
    if (FTailleDatesDansGrille == 0)
        CalculerHauteurCelluleDate(ABloc, ACoordsUtiles);
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    PoliceLegende(canvas, o.PoliceTranches, o.StylePoliceLegendes, FTailleDatesDansGrille);
    const bool enLignes = o.RenduGrille.HorairesEnLignes;
    const int32_t ref = ABloc.NumLigneRef();
    for (int32_t i = 0; i < ACoordsUtiles.NbTranchesUtiles(); ++i) {
        const TypeTrancheImp tranche = ACoordsUtiles.TranchesUtiles()[size_t(i)];
        for (const auto& [premier, dernier] : RunsJours(ACoordsUtiles, tranche)) {
            // With hours as rows the date sits in the slot's column at the first hour of the day;
            // with hours as columns it spans the day's columns at the top of the slot's row.
            TRect c = enLignes ? ABloc.GetCellulesParRange(ref + premier, i + 1, ref + premier, i + 1)
                               : ABloc.GetCellulesParRange(ref + i, premier + 1, ref + i, dernier + 1);
            // The bottom is replaced, so the cell has the date height whatever the height of the
            // rows; courses start below it.
            c.Bottom = c.Top + FHauteurCelluleDate;
            TDessinImp::PeindreRect(canvas, c, clWhite);
            // With hours as columns just the top and bottom are drawn here.
            ABloc.EncadrerRect(c, enLignes ? TypeTraitsCellule(impTraitCadre) : TypeTraitsCellule(impTraitHaut | impTraitBas));
            const QString texte = ACoordsUtiles.TexteJourEtDate(ACoordsUtiles.Jour(tranche, premier), tranche);
            EcrireTexteAvecMarges(canvas, c, texte, taCenter, taCenter, true, CoupureFond);
        }
    }
}

void TImprimableGrille::EcrireAucunCours(TCanevasImp& ACanvas, const TRect& ARect, bool AEstTexteVertical)
{
    TFontSauvegarde sauvegarde(ACanvas.Police);
    TRect r = ARect;
    // Shrinks the copy so that the text, sized to fill it, stays clear of the frame.
    ReduireRect(r, 0.9L);
    const QString texte = LoadResString(ImprimableGrille_RS_AucunCours);
    ACanvas.Police.Couleur = clTexteJourFerie;
    // The plain style is set before measuring, so the size found matches what is written.
    ACanvas.Police.Style = 0;
    const int32_t taille = TDessinImp::CalculerTaillePolice(ACanvas, r, texte, AEstTexteVertical);
    // A size of zero or less means the cell has no room for the text, and nothing is written.
    if (taille <= 0)
        return;
    ACanvas.Police.Hauteur = -taille;
    if (AEstTexteVertical)
        TDessinImp::EcrireTexteVertical(ACanvas, r, texte, taCenter, taCenter, true, CoupureFond);
    else
        TDessinImp::EcrireTexte(ACanvas, r, texte, taCenter, taCenter, true, CoupureFond);
}

void TImprimableGrille::DessinerJoursFeries(bool AHorairesEnLigne, TBlocImpression& ABloc,
                                            TCoordsUtilesGrille& ACoordsUtiles)
{
    // Writes each holiday's text as large as its day's zone allows, turned vertically when hours
    // are rows, since a day is then a tall column. The caller draws it before the grid lines,
    // which run over it.
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    const int32_t ref = ABloc.NumLigneRef();
    for (int32_t i = 0; i < ACoordsUtiles.NbTranchesUtiles(); ++i) {
        const TypeTrancheImp tranche = ACoordsUtiles.TranchesUtiles()[size_t(i)];
        for (const auto& [premier, dernier] : RunsJours(ACoordsUtiles, tranche)) {
            const QString texte = FSourcesGrilles->TexteJourFerie(tranche, ACoordsUtiles.Jour(tranche, premier), o);
            // An empty text marks an ordinary day.
            if (texte.isEmpty())
                continue;
            TRect r = AHorairesEnLigne ? ABloc.GetCellulesParRange(ref + premier, i + 1, ref + dernier, i + 1)
                                       : ABloc.GetCellulesParRange(ref + i, premier + 1, ref + i, dernier + 1);
            ReduireRect(r, 0.9L);
            canvas.Police.Couleur = clTexteJourFerie;
            const int32_t taille = TDessinImp::CalculerTaillePolice(canvas, r, texte, AHorairesEnLigne);
            if (taille <= 0)
                continue;
            canvas.Police.Hauteur = -taille;
            if (AHorairesEnLigne)
                TDessinImp::EcrireTexteVertical(canvas, r, texte, taCenter, taCenter, true, CoupureFond);
            else
                TDessinImp::EcrireTexte(canvas, r, texte, taCenter, taCenter, true, CoupureFond);
        }
    }
}

void TImprimableGrille::QuadrillerGrille(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles, bool AVerticales,
                                         bool AHorizontales)
{
    // The two flags control the inner lines alone; the outer edges are drawn in either case.
    // Positions come from the block's cells, so its columns and rows must be set up first.
    const TOptionsImprimableGrille& o = OptionsGrille();
    const TRenduGrille& rendu = o.RenduGrille;
    const bool enLignes = rendu.HorairesEnLignes;
    const int32_t ref = ABloc.NumLigneRef();
    const int32_t nbTranches = std::max(ACoordsUtiles.NbTranchesUtiles(), 1);
    const int32_t nbHoraires = ACoordsUtiles.NbHoraires();
    // Rows are hours in one layout and slots in the other, and the loops below work on these two
    // counts.
    const int32_t nbLignes = enLignes ? nbHoraires : nbTranches;
    const int32_t nbColonnes = enLignes ? nbTranches : nbHoraires;
    if (nbLignes <= 0 || nbColonnes <= 0)
        return;
    const TRect tout = ABloc.GetCellulesParRange(ref, 1, ref + nbLignes - 1, nbColonnes);
    const uint32_t s = PlacesParSequenceEffectives();
    const bool dates = enLignes && o.DatesJourParJour && o.HorairesSurUneSemaine();
    // Horizontal lines at the row edges.
    for (int32_t i = 0; i <= nbLignes; ++i) {
        bool tracer = i == 0 || i == nbLignes;
        if (!tracer && AHorizontales) {
            if (enLignes) {
                // An inner line is drawn above an hour that starts a sequence. With sequences of 4
                // and full hours from place 10, the count for place 10 is 0 and for 14 it is 4, so
                // both get a line, while 12 does not.
                const uint32_t p = ACoordsUtiles.PlaceDansJour(i);
                const uint32_t l = rendu.PlaceDemiPensionFin;
                const uint32_t compte = rendu.AvecHeuresPleinesApresPauseDJ && p >= l ? p - l : p;
                tracer = compte % s == 0;
            } else {
                tracer = true;
            }
        }
        if (!tracer)
            continue;
        // The last line has no row below it, so its position is taken from the bottom of the whole
        // area.
        int32_t y = i == nbLignes ? tout.Bottom : ABloc.GetCellule(ref + i, 1).Top;
        // With date cells the hours are squeezed, so the line follows the same rectangles as the
        // courses. For the first hour of a day it comes out just under the date cell.
        if (dates && i > 0 && i < nbLignes)
            y = DonnerRectCellulesCours(ABloc, ACoordsUtiles, i, i, 0, 0).Top;
        TraitHorizontalBloc(ABloc, tout.Left, tout.Right, y);
    }
    // Vertical lines at the column edges.
    for (int32_t j = 0; j <= nbColonnes; ++j) {
        bool tracer = j == 0 || j == nbColonnes;
        // Slot columns are separated one by one; hour columns get a line at sequence starts.
        if (!tracer && AVerticales)
            tracer = enLignes || EstDebutSequence(ACoordsUtiles.PlaceDansJour(j));
        if (!tracer)
            continue;
        const int32_t x = j == nbColonnes ? tout.Right : ABloc.GetCellule(ref, j + 1).Left;
        TraitVerticalBloc(ABloc, x, tout.Top, tout.Bottom);
    }
}

void TImprimableGrille::DessinerSeparationsJours(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    // Without hours there is no run to close, and the code below counts on at least one.
    if (!ACoordsUtiles.BesoinLignePourJours() || ACoordsUtiles.NbHoraires() == 0)
        return;
    TCanevasImp& canvas = *ABloc.Canvas();
    TStyloSauvegarde stylo(canvas.Stylo);
    TFontSauvegarde police(canvas.Police);
    canvas.Stylo.Epaisseur = o.RenduGrille.PenWidthJourSemaine();
    PoliceLegende(canvas, o.PoliceHoraires, o.StylePoliceLegendes, o.PoliceHoraires.TailleSouhaiteeEnPixels());
    const bool dates = o.DatesJourParJour && o.HorairesSurUneSemaine();
    const int32_t minimum = o.PoliceHoraires.TailleMinEnPixels();
    const int32_t ref = ABloc.NumLigneRef();
    const int32_t n = FColonnes.NbColonnesGrille();
    const int32_t nbTranches = std::max(ACoordsUtiles.NbTranchesUtiles(), 1);
    // Takes the long day name if it fits in the zone at ASeuil, otherwise the short one, and lets
    // the text shrink to the minimum size. The font is put back to the wished size first, so each
    // name is measured from the same start.
    auto nomJour = [&](int32_t AJour, const TRect& AZone, bool AVertical, int32_t ASeuil) {
        QString texte = ACoordsUtiles.TexteJour(AJour, true);
        canvas.Police.Hauteur = -o.PoliceHoraires.TailleSouhaiteeEnPixels();
        if (CalculerTaillePoliceAvecMarges(canvas, AZone, texte) < ASeuil)
            texte = ACoordsUtiles.TexteJour(AJour, false);
        if (AVertical)
            EcrireTexteVerticalAjusteAvecMarges(canvas, AZone, texte, minimum, taCenter, taCenter, true, CoupureFond);
        else
            EcrireTexteAjusteAvecMarges(canvas, AZone, texte, minimum, taCenter, taCenter, true, CoupureFond);
    };

    if (o.RenduGrille.HorairesEnLignes) {
        const auto runs = RunsJours(ACoordsUtiles, 0);
        // With labels on both sides, the right-hand pass leaves out its left edge, which would
        // otherwise put a thick line between the left labels and the grid.
        const bool deuxCotes =
            ContientImp(o.PositionsHoraire, impPosNormal) && ContientImp(o.PositionsHoraire, impPosInverse);
        for (const bool aGauche : {true, false}) {
            if (!ContientImp(o.PositionsHoraire, aGauche ? impPosNormal : impPosInverse))
                continue;
            const int32_t col = aGauche ? 0 : n + 2;
            TRect dernier;
            for (const auto& [premier, fin] : runs) {
                TRect zone = ABloc.GetCellulesParRange(ref + premier, col, ref + fin, col);
                // The name is centred in the whole label column of the day.
                if (!dates)
                    nomJour(ACoordsUtiles.Jour(0, premier), zone, true, minimum);
                // The day's frame covers its labels and its slots, reaching across to the far edge
                // of the grid.
                TRect jour = zone;
                const TRect grille = ABloc.GetCellulesParRange(ref + premier, 1, ref + fin, nbTranches);
                if (aGauche)
                    jour.Right = grille.Right;
                else
                    jour.Left = grille.Left;
                TypeTraitsCellule traits = impTraitHaut | (aGauche ? impTraitGauche : impTraitDroite);
                if (!deuxCotes || aGauche)
                    traits |= aGauche ? impTraitDroite : impTraitGauche;
                ABloc.EncadrerRect(jour, traits);
                dernier = jour;
            }
            // Each day draws its top, which closes the day before, so just the last one needs a
            // bottom.
            ABloc.EncadrerRect(dernier, impTraitBas);
        }
        return;
    }
    // With hours as columns the day rectangles come ready in FRectsJours. The names get a strip
    // one standard line high at the top, the bottom or both. They are left out when date cells are
    // shown, as those already carry the day.
    for (const TypeRectJour& j : FRectsJours) {
        if (!dates) {
            const int32_t hauteurNom = o.HauteurLigneStd();
            // The threshold is the wished size here, not the minimum as for vertical names, so a
            // horizontal name switches to its short form before it is made smaller.
            if (ContientImp(o.PositionsHoraire, impPosNormal))
                nomJour(int32_t(j.Jour), TRect{j.Rect.Left, j.Rect.Top, j.Rect.Right, j.Rect.Top + hauteurNom}, false,
                        o.PoliceHoraires.TailleSouhaiteeEnPixels());
            if (ContientImp(o.PositionsHoraire, impPosInverse))
                nomJour(int32_t(j.Jour), TRect{j.Rect.Left, j.Rect.Bottom - hauteurNom, j.Rect.Right, j.Rect.Bottom},
                        false, o.PoliceHoraires.TailleSouhaiteeEnPixels());
        }
        ABloc.EncadrerRect(j.Rect, impTraitCadre);
    }
}

} // namespace orv
