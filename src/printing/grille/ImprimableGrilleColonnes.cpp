// The empty grid of the printable grid with hours as columns: slot labels in the side columns,
// time labels above and below on staggered levels, day bands.

#include "printing/grille/ImprimableGrille.h"

#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CouleursTraceGrille.h"
#include "printing/grille/MatriceDisponibilites.h"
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

// Every EcrireTexteAvecMarges call in this file passes this as its last argument, so slot and time
// labels are cut by the same rule.
const QString CoupureColonnes = QStringLiteral(".");

// Sizes travel as positive pixel counts and are negated only here, on their way into the canvas
// font. Nothing is saved, and the colour is left as it was: a caller that must give the font back
// holds a TFontSauvegarde, as the two callers below do.
void PoliceLegendeColonnes(TCanevasImp& ACanvas, const TPoliceImpression& APolice, TFontStyles AStyle, int32_t ATaille)
{
    ACanvas.Police.Nom = APolice.Nom;
    ACanvas.Police.Hauteur = -ATaille;
    ACanvas.Police.Style = AStyle;
}

} // namespace

// Builds one rectangle per run of neighbouring hour columns of the same day, on the row the block
// currently refers to. Days 0, 0, 1 give two entries: columns 1 to 2, then column 3. Only the
// right edge grows, so top and bottom stay those of the reference row and the caller stretches
// them later. The column count must already be set, since the cells are read from it.
void TImprimableGrille::CalculerRectsJours(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                           TTabRectJour& ARects)
{
    // The caller hands in a member that outlives one block; without the clear, the first column
    // could be merged into a band left by an earlier grid.
    ARects.clear();
    const int32_t ligne = ABloc.NumLigneRef();
    for (int32_t h = 0; h < ACoordsUtiles.NbHoraires(); ++h) {
        const auto jour = uint32_t(ACoordsUtiles.Jour(0, h));
        // Column 0 holds the left slot labels, so hour h sits in column h + 1.
        const TRect c = ABloc.GetCellule(ligne, h + 1);
        // Only the last entry is compared, so the hours of a day must be contiguous; a day that
        // came back later would open a second band.
        if (!ARects.empty() && ARects.back().Jour == jour)
            ARects.back().Rect.Right = c.Right;
        else
            ARects.push_back({c, jour});
    }
}

// Settles the font size, the number of staggered levels and the row height for the time labels, in
// that order, as each depends on the one before. The block's own cell height is read but not
// changed: the caller applies the returned height if it wants it. The canvas font is left at the
// chosen size, and DessinerHorairesEnColonnes measures and writes with it straight afterwards.
// Font name and style must be set before the call.
void TImprimableGrille::CalculerNiveauxHoraires(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                                const TypeSegmentsHoraires& ASegments, int32_t& AHauteurLigne,
                                                int32_t& ANbNiveaux)
{
    (void)ACoordsUtiles;
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t ref = ABloc.NumLigneRef();
    const int32_t minimum = o.PoliceHoraires.TailleMinEnPixels();
    // The zone a segment's label may fill: its hour columns on the reference row, less the
    // margins. Each width test in this method uses it, so the size and the levels are judged on
    // the same room.
    auto zone = [&](int32_t i) {
        return RectReduitDesMarges(
            ABloc.GetCellulesParRange(ref, ASegments.HoraireDebut(i) + 1, ref, ASegments.HoraireFin(i) + 1), true, false);
    };
    // One size serves all the labels. It starts at the wished size and drops to the smallest size
    // any label asks for.
    int32_t taille = o.PoliceHoraires.TailleSouhaiteeEnPixels();
    for (int32_t i = 0; i < ASegments.Count(); ++i) {
        // The height is ten times the current size, 120 for a size of 12, so that the width is
        // what limits the fit.
        const TRect z{zone(i).Left, 0, zone(i).Right, 10 * taille};
        for (const QString& t : {ASegments.TexteHoraireDebut(i), ASegments.TexteHoraireFin(i)})
            if (!t.isEmpty())
                taille = std::min(taille, TDessinImp::CalculerTaillePolice(canvas, z, t));
    }
    // The floor comes after the search: a label still too wide at the minimum size is no longer
    // shrunk, and the levels below deal with it.
    taille = std::max(taille, minimum);
    canvas.Police.Hauteur = -taille;
    const int32_t hauteurTexte = canvas.TextHeight(QStringLiteral("X"));

    // niveau is the level of the segment at hand, niveaux the highest one needed so far. The walk
    // stops as soon as the allowed maximum is reached, since later segments could not add a level.
    int32_t niveaux = 1;
    int32_t niveau = 1;
    const int32_t maximum = std::max(1, o.NbMaxNiveauHoraireEnColonne);
    for (int32_t i = 0; i < ASegments.Count() && niveaux < maximum; ++i) {
        const int32_t largeur = zone(i).Largeur();
        const QString& debut = ASegments.TexteHoraireDebut(i);
        const QString& fin = ASegments.TexteHoraireFin(i);
        // A lone start label that overflows its columns pushes the next segment one level further.
        // The continue skips the reset to 1, so overflows in a row add up: three of them bring
        // niveaux to 4 if the maximum allows it.
        if (fin.isEmpty() && canvas.TextWidth(debut) > largeur) {
            ++niveau;
            niveaux = std::max(niveaux, niveau);
            continue;
        }
        // Two labels that do not fit side by side can still be stacked, if the height left from
        // this level on holds two lines. With a text height of 12 and one level, a 30 pixel cell
        // is enough (24 against 30), while a 20 pixel cell asks for a second level.
        if (!debut.isEmpty() && !fin.isEmpty() && canvas.TextWidth(debut) + canvas.TextWidth(fin) > largeur &&
            2 * hauteurTexte >= ABloc.HauteurCellule() * (niveaux - niveau + 1) / niveaux)
            niveaux = std::max(niveaux, niveau + 1);
        niveau = 1;
    }
    niveaux = std::min(niveaux, maximum);

    const int32_t marges = o.MargesTexte.HautEnPixels() + o.MargesTexte.BasEnPixels();
    // One text height per level plus a small gap between levels: 3 levels of 12 with gaps of 2
    // need 40 pixels.
    const int32_t besoin = niveaux * hauteurTexte + (niveaux - 1) * o.MiniMargeTexteEnPixels();
    const int32_t tiers = ABloc.Taille().height() / 3;
    int32_t hauteur = std::max(1, ABloc.HauteurCellule());
    // The row grows by a tenth at a time, and by at least 1 pixel so that heights under 10 still
    // progress. With a need of 40 and margins of 4, a row of 20 goes through 22, 24, 26, 28, 30,
    // 33, 36, 39 and 42 and stops at 46. It stops earlier when the next step would pass a third of
    // the block.
    while (hauteur - marges < besoin) {
        const int32_t suivante = hauteur + std::max(1, hauteur / 10);
        if (suivante > tiers)
            break;
        hauteur = suivante;
    }
    // The starting cell may already be higher than a third of the block, which the loop does not
    // check, hence this last cap. The inner max keeps at least 1 pixel in a tiny block.
    AHauteurLigne = std::min(hauteur, std::max(tiers, 1));
    ANbNiveaux = niveaux;
}

// Writes the slot labels down one side column, one row per useful slot, starting at the reference
// row. The caller must therefore have moved that row to the first slot and shared out the slot
// rows. Rows added only to reach the minimum number of slots get no label.
void TImprimableGrille::DessinerLibellesTranchesEnColonne(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                                          bool AAGauche)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    PoliceLegendeColonnes(canvas, o.PoliceTranches, o.StylePoliceLegendes, o.PoliceTranches.TailleSouhaiteeEnPixels());
    const int32_t col = AAGauche ? 0 : FColonnes.NbColonnesGrille() + 2;
    const int32_t ref = ABloc.NumLigneRef();
    const TRect zone = RectReduitDesMarges(ABloc.GetCellule(ref, col), true, false);
    bool nomLong = true;
    // Size and name length are settled once, against the first row's cell, so that the labels of a
    // column look alike instead of each being fitted alone.
    const int32_t taille = ChoisirTailleLibellesTranches(canvas, ACoordsUtiles, zone, nomLong);
    const auto& tranches = ACoordsUtiles.TranchesUtiles();
    // Keeps the text off the outer frame line, which is drawn only when the slots are framed; the
    // inset is applied under the same condition.
    const int32_t retrait = DonnerConvertisseurCourant().CentimetresEnPixelsX(0.02L);
    for (size_t i = 0; i < tranches.size(); ++i) {
        TRect r = ABloc.GetCellule(ref + int32_t(i), col);
        // The lines above and below each label are drawn in all cases, the outer side only on
        // request. The side facing the grid is not drawn here.
        TypeTraitsCellule traits = impTraitHaut | impTraitBas;
        TRect texte = r;
        if (o.RenduGrille.EncadrerTranches) {
            traits |= AAGauche ? impTraitGauche : impTraitDroite;
            if (AAGauche)
                texte.Left += retrait;
            else
                texte.Right -= retrait;
        }
        ABloc.EncadrerRect(r, traits);
        if (Rapport().Options().DebugTrace)
            TracerRectDebug(canvas, r, clTraceLibelleTranche);
        // The style can differ from slot to slot and has to be in place before the line height is
        // measured just below.
        canvas.Police.Hauteur = -taille;
        canvas.Police.Style = FSourcesGrilles->StyleTexteTranche(tranches[i], o);
        const QStringList lignes = FSourcesGrilles->TextesTranche(tranches[i], nomLong, o, false);
        const int32_t hLigne = int32_t(std::lround(double(o.GonflageLegendeHaut) * canvas.TextHeight(QString())));
        // Centres the group of lines in the cell: between 100 and 160, two lines of 20 start at
        // 110 and end at 150.
        int32_t y = (texte.Top + texte.Bottom - hLigne * int32_t(lignes.size())) / 2;
        for (int32_t k = 0; k < lignes.size(); ++k, y += hLigne) {
            // A line that would cross the bottom of the cell is dropped with those after it, so a
            // label does not run into the next slot.
            if (y + hLigne > texte.Bottom)
                break;
            // The first line is aligned on the outer edge, the following ones are centred under
            // it.
            const TAlignment a = k > 0 ? taCenter : (AAGauche ? taLeftJustify : taRightJustify);
            EcrireTexteAvecMarges(canvas, TRect{texte.Left, y, texte.Right, y + hLigne}, lignes[k], a, taCenter, true,
                                  CoupureColonnes);
        }
    }
}

// Writes the time labels on the reference row, in one of three ways set by the options, and does
// not move that row: the caller steps past it. The labels on the grid lines also change the
// block's cell height, so the step has to come after this call to cover the real height.
void TImprimableGrille::DessinerHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles,
                                                   bool AEnHaut)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t ref = ABloc.NumLigneRef();
    const int32_t nb = ACoordsUtiles.NbHoraires();
    switch (o.HorairesAffiches) {
    case TypeAffichageHorairesImp::impHorairesSurGrille: {
        TypeSegmentsHoraires segs;
        ACoordsUtiles.AjouterSegmentsHoraires(segs);
        int32_t hauteur = 0;
        int32_t niveaux = 1;
        CalculerNiveauxHoraires(ABloc, ACoordsUtiles, segs, hauteur, niveaux);
        // Has to come before the cells are read in the loop, since the zones take their height
        // from it.
        ABloc.SetHauteurCellule(hauteur);
        // Measured with the font size that CalculerNiveauxHoraires has just left on the canvas.
        const int32_t hauteurTexte = canvas.TextHeight(QStringLiteral("X"));
        int32_t niveau = 1;
        for (int32_t i = 0; i < segs.Count(); ++i) {
            TRect z = ABloc.GetCellulesParRange(ref, segs.HoraireDebut(i) + 1, ref, segs.HoraireFin(i) + 1);
            const TRect fixe = z;
            const QString& debut = segs.TexteHoraireDebut(i);
            const QString& fin = segs.TexteHoraireFin(i);
            // The levels share the row evenly: in a row of 40 with 4 levels, level 3 is shifted by
            // 20 pixels.
            const int32_t decalage = (niveau - 1) * hauteur / niveaux;
            // A segment with both labels leaves the grid only when they still read apart: side by
            // side on the last level, one above the other below it.
            bool deplacer = fin.isEmpty();
            if (!debut.isEmpty() && !fin.isEmpty()) {
                if (niveau >= niveaux)
                    deplacer = canvas.TextWidth(debut) + canvas.TextWidth(fin) <=
                               RectReduitDesMarges(z, true, false).Largeur();
                else
                    deplacer = z.Hauteur() - decalage >= 2 * hauteurTexte;
            }
            // The zone is shortened on the side that touches the slots, the bottom edge for labels
            // above the grid and the top edge for labels below. The side strokes drawn afterwards
            // follow the shortened zone.
            if (deplacer && AEnHaut)
                z.Bottom -= decalage;
            else if (deplacer)
                z.Top += decalage;
            if (!fin.isEmpty())
                EcrireTexteAvecMarges(canvas, z, fin, canvas.TextWidth(fin) > z.Largeur() ? taLeftJustify : taRightJustify,
                                      AEnHaut ? taRightJustify : taLeftJustify, false, CoupureColonnes);
            ABloc.EncadrerRect(z, impTraitDroite);
            EcrireTexteAvecMarges(canvas, z, debut, taLeftJustify, AEnHaut ? taLeftJustify : taRightJustify, false,
                                  CoupureColonnes);
            ABloc.EncadrerRect(z, impTraitGauche);
            // The last segment has no neighbour to close it, so its right line is drawn over the
            // full height of the row, whatever its level. tscuDernier is a bit position, hence the
            // shift.
            if (segs.TypeSegments(i) & (1u << tscuDernier))
                ABloc.EncadrerRect(fixe, impTraitDroite);
            // Uses the unshifted rectangle so that the outer line stays straight across staggered
            // segments. It is left out when a day row is needed.
            if (o.RenduGrille.EncadrerHoraires && !ACoordsUtiles.BesoinLignePourJours())
                ABloc.EncadrerRect(fixe, AEnHaut ? impTraitHaut : impTraitBas);
            // Overflowing labels climb one level at a time and start again at 1 after the last
            // one: with 2 levels, three narrow segments in a row are written on levels 1, 2 and 1.
            const bool monte = canvas.TextWidth(debut) > z.Largeur() && niveau < niveaux && fin.isEmpty();
            niveau = monte ? niveau + 1 : 1;
        }
        break;
    }
    case TypeAffichageHorairesImp::impHorairesDansCours: {
        // Without this exit, the code below would ask for the place of hour -1.
        if (nb == 0)
            break;
        if (ACoordsUtiles.BesoinLignePourJours()) {
            // Each day's start time in its first hour column, its end time in its last one.
            for (int32_t h = 0; h < nb; ++h) {
                const TRect c = ABloc.GetCellule(ref, h + 1);
                const int32_t jour = ACoordsUtiles.Jour(0, h);
                // The test on h comes first so that hour -1 is not read. For days 0, 0, 1, the
                // start is written at hours 0 and 2 and the end at hours 1 and 2; a day of a
                // single hour gets both in the same cell, one at each side.
                if (h == 0 || ACoordsUtiles.Jour(0, h - 1) != jour) {
                    EcrireTexteAvecMarges(canvas, c,
                                          ACoordsUtiles.GetLibelleHoraire(false, ACoordsUtiles.PlaceHoraire(h), true),
                                          taLeftJustify, taCenter, true, CoupureColonnes);
                    ABloc.EncadrerRect(c, impTraitGauche);
                }
                if (h == nb - 1 || ACoordsUtiles.Jour(0, h + 1) != jour)
                    EcrireTexteAvecMarges(canvas, c,
                                          ACoordsUtiles.GetLibelleHoraire(true, ACoordsUtiles.PlaceHoraire(h), true),
                                          taRightJustify, taCenter, true, CoupureColonnes);
            }
            // Each day draws only its left line, which also closes the day before it; the last day
            // needs its own right line.
            ABloc.EncadrerRect(ABloc.GetCellule(ref, nb), impTraitDroite);
            break;
        }
        // With no day row, the whole width is one zone, holding the first hour's start at the left
        // and the last hour's end at the right.
        const TRect z = ABloc.GetCellulesParRange(ref, 1, ref, nb);
        EcrireTexteAvecMarges(canvas, z, ACoordsUtiles.GetLibelleHoraire(false, ACoordsUtiles.PlaceHoraire(0), true),
                              taLeftJustify, taCenter, true, CoupureColonnes);
        EcrireTexteAvecMarges(canvas, z,
                              ACoordsUtiles.GetLibelleHoraire(true, ACoordsUtiles.PlaceHoraire(nb - 1), true),
                              taRightJustify, taCenter, true, CoupureColonnes);
        TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
        if (o.RenduGrille.EncadrerHoraires)
            traits |= AEnHaut ? impTraitHaut : impTraitBas;
        ABloc.EncadrerRect(z, traits);
        break;
    }
    case TypeAffichageHorairesImp::impHorairesParSequence: {
        // Used as a divisor below, so it must not be 0.
        const uint32_t s = PlacesParSequenceEffectives();
        for (int32_t h = 0; h < nb; ++h) {
            const uint32_t p = ACoordsUtiles.PlaceDansJour(h);
            // The first column gets a label even when it does not begin a sequence; otherwise a
            // grid starting in the middle of one would have unlabelled columns.
            if (h > 0 && !EstDebutSequence(p))
                continue;
            const uint32_t f = LongueurSequence(p);
            // Cuts a sequence that would run past the last hour: a length of 3 starting at hour 4
            // of 6 stops at hour 5.
            const int32_t fin = std::min(nb - 1, h + int32_t(f) - 1);
            const TRect z = ABloc.GetCellulesParRange(ref, h + 1, ref, fin + 1);
            // The integer division turns a place into a sequence index: place 5 with 2 places per
            // sequence gives 2.
            EcrireTexteAvecMarges(canvas, z, ACoordsUtiles.TexteSequence(p / s), taCenter,
                                  AEnHaut ? taLeftJustify : taRightJustify, true, CoupureColonnes);
            TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
            if (o.RenduGrille.EncadrerHoraires)
                traits |= AEnHaut ? impTraitHaut : impTraitBas;
            ABloc.EncadrerRect(z, traits);
        }
        break;
    }
    }
}

// Lays out and draws the empty grid, and leaves the block ready for the courses: on return the
// reference row is the first slot row, the cell height is that of a slot and the reserve is back
// to its value on entry. The column layout and the day bands stay in FColonnes and FRectsJours.
// The steps depend on each other, as the header rows and the reserve at the bottom must be taken
// before the slot rows are shared out.
void TImprimableGrille::DessinerGrilleHorairesEnColonnes(TBlocImpression& ABloc, TCoordsUtilesGrille& ACoordsUtiles)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    // These two give the pen and the font back at either exit, so the steps below may change them
    // freely.
    TStyloSauvegarde stylo(canvas.Stylo);
    TFontSauvegarde police(canvas.Police);
    const int32_t reserveInitiale = ABloc.Reserve();

    // 1. Slot font, cell height, label column widths.
    PoliceLegendeColonnes(canvas, o.PoliceTranches, o.StylePoliceLegendes, o.PoliceTranches.TailleSouhaiteeEnPixels());
    AjusterHauteurCelluleBloc(ABloc, o.GonflageLegendeHaut);
    const int32_t hauteurTranche = ABloc.HauteurCellule();
    const bool libelles = o.AvecLesLibellesTranches();
    int32_t largeurLibelles = 0;
    if (libelles) {
        // A set maximum is used as the width itself, without measuring. Otherwise the widest line
        // of the long labels decides, each measured in its own slot's style. The text margins come
        // on top in both cases: 50 pixels of text with margins of 3 and 3 give 56.
        if (o.LargeurMaxTranche_cm > 0) {
            largeurLibelles = DonnerConvertisseurCourant().CentimetresEnPixelsX(o.LargeurMaxTranche_cm);
        } else {
            for (const TypeTrancheImp t : ACoordsUtiles.TranchesUtiles()) {
                canvas.Police.Style = FSourcesGrilles->StyleTexteTranche(t, o);
                for (const QString& s : FSourcesGrilles->TextesTranche(t, true, o, false))
                    largeurLibelles = std::max(largeurLibelles, canvas.TextWidth(s));
            }
        }
        largeurLibelles += o.MargesTexte.GaucheEnPixels() + o.MargesTexte.DroiteEnPixels();
    }
    // A side without labels keeps its column, at width 0, so the hours are numbered from column 1
    // in either case.
    FColonnes.LargeurColonneGauche = libelles && ContientImp(o.PositionsTranche, impPosNormal) ? largeurLibelles : 0;
    FColonnes.LargeurColonneDroite = libelles && ContientImp(o.PositionsTranche, impPosInverse) ? largeurLibelles : 0;
    ABloc.SetColonnes(&FColonnes);

    const int32_t nbHoraires = ACoordsUtiles.NbHoraires();
    // Extra empty rows fill the grid up to the wished minimum, and there is at least one row: 5
    // slots with a minimum of 8 give 8 rows, no slot and no minimum give 1.
    const int32_t nbLignes = std::max({ACoordsUtiles.NbTranchesUtiles(), o.NbMinTranchesFantomes, 1});
    // With no hour to show, a single column takes their place and each slot carries the no-course
    // notice. Time labels, day bands and availability are skipped, as they are built from hours.
    if (nbHoraires == 0) {
        FColonnes.SetNbColonnesGrille(1, 0);
        ABloc.SetNbLignesLibres(nbLignes);
        if (libelles && ContientImp(o.PositionsTranche, impPosNormal))
            DessinerLibellesTranchesEnColonne(ABloc, ACoordsUtiles, true);
        if (libelles && ContientImp(o.PositionsTranche, impPosInverse))
            DessinerLibellesTranchesEnColonne(ABloc, ACoordsUtiles, false);
        for (int32_t t = 0; t < std::max(ACoordsUtiles.NbTranchesUtiles(), 1); ++t) {
            const TRect r = ABloc.GetCellule(ABloc.NumLigneRef() + t, 1);
            ABloc.EncadrerRect(r, impTraitCadre);
            EcrireAucunCours(canvas, r, false);
        }
        ABloc.SetReserve(reserveInitiale);
        return;
    }

    // 2. Hour columns and day bands.
    FColonnes.SetNbColonnesGrille(nbHoraires, 0);
    // Taken before the reference row moves, so the bands start at the top of the header. Their
    // bottoms are set in steps 7 and 8.
    if (ACoordsUtiles.BesoinLignePourJours())
        CalculerRectsJours(ABloc, ACoordsUtiles, FRectsJours);
    const bool joursNommes = ACoordsUtiles.BesoinLignePourJours() && !(o.DatesJourParJour && o.HorairesSurUneSemaine());

    // 3. Top time labels.
    PoliceLegendeColonnes(canvas, o.PoliceHoraires, o.StylePoliceLegendes, o.PoliceHoraires.TailleSouhaiteeEnPixels());
    if (ContientImp(o.PositionsHoraire, impPosNormal)) {
        AjusterHauteurCelluleBloc(ABloc, o.GonflageLegendeHaut);
        // Leaves a row free above the time labels for the day names, which are not written here.
        if (joursNommes)
            ABloc.AvancerLigneRef(1, true);
        DessinerHorairesEnColonnes(ABloc, ACoordsUtiles, true);
        ABloc.AvancerLigneRef(1, true);
    }
    // 4. Room for the bottom time labels.
    int32_t hauteurBas = 0;
    if (ContientImp(o.PositionsHoraire, impPosInverse)) {
        AjusterHauteurCelluleBloc(ABloc, o.GonflageLegendeHaut);
        hauteurBas = ABloc.HauteurCellule();
        // A dry run: only the height is kept, so that the reserve matches what step 8 will draw.
        // The block's cell height stays that of a plain row, which is why it can be added just
        // below for the day names; 46 pixels of labels and a plain row of 20 reserve 66.
        if (o.HorairesAffiches == TypeAffichageHorairesImp::impHorairesSurGrille) {
            TypeSegmentsHoraires segs;
            ACoordsUtiles.AjouterSegmentsHoraires(segs);
            int32_t niveaux = 1;
            CalculerNiveauxHoraires(ABloc, ACoordsUtiles, segs, hauteurBas, niveaux);
        }
        if (joursNommes)
            hauteurBas += ABloc.HauteurCellule();
        ABloc.SetReserve(ABloc.Reserve() + hauteurBas);
    }

    // 5. Slot rows and their labels.
    PoliceLegendeColonnes(canvas, o.PoliceTranches, o.StylePoliceLegendes, o.PoliceTranches.TailleSouhaiteeEnPixels());
    // Comes after the reserve is enlarged, so that the slot rows do not take the height kept for
    // the bottom labels.
    ABloc.SetNbLignesLibres(nbLignes);
    (void)hauteurTranche;
    if (libelles && ContientImp(o.PositionsTranche, impPosNormal))
        DessinerLibellesTranchesEnColonne(ABloc, ACoordsUtiles, true);
    if (libelles && ContientImp(o.PositionsTranche, impPosInverse))
        DessinerLibellesTranchesEnColonne(ABloc, ACoordsUtiles, false);

    // 6. Holidays, availability, lines.
    DessinerJoursFeries(false, ABloc, ACoordsUtiles);
    // Fetched once and lent to both passes as a plain pointer. The pass with true is painted under
    // the grid lines and the pass with false over them, so the matrix must live until the second
    // one is done.
    Possede<TMatriceDisponibilites> matrice = FSourcesGrilles->GetMatriceDisponibilites(o, ACoordsUtiles);
    DessinerDisponibilites(false, true, ACoordsUtiles, matrice.get(), ABloc);
    QuadrillerGrille(ABloc, ACoordsUtiles, o.RenduGrille.QuadrillerFond, true);
    DessinerDisponibilites(false, false, ACoordsUtiles, matrice.get(), ABloc);
    matrice.reset();

    // 7. Day bands down to the last slot row; lunch-break and recess lines.
    const int32_t basTranches = ABloc.GetCellule(ABloc.NumLigneRef() + nbLignes - 1, 1).Bottom;
    if (joursNommes)
        for (TypeRectJour& j : FRectsJours)
            j.Rect.Bottom = basTranches;
    DessinerLignesDemiPensionEtRecreation(ABloc, ACoordsUtiles);

    // 8. Bottom time labels, then the slot rows back.
    if (ContientImp(o.PositionsHoraire, impPosInverse)) {
        // Position, number and height are kept because the bottom labels move the row and resize
        // the cells; courses are placed afterwards from the slot rows.
        const int32_t pos = ABloc.PosLigneRef();
        const int32_t num = ABloc.NumLigneRef();
        const int32_t hauteur = ABloc.HauteurCellule();
        ABloc.AvancerLigneRef(nbLignes, true);
        // Gives back the space held in step 4, so that the bottom labels can be drawn in it.
        ABloc.SetReserve(reserveInitiale);
        PoliceLegendeColonnes(canvas, o.PoliceHoraires, o.StylePoliceLegendes,
                              o.PoliceHoraires.TailleSouhaiteeEnPixels());
        AjusterHauteurCelluleBloc(ABloc, o.GonflageLegendeHaut);
        DessinerHorairesEnColonnes(ABloc, ACoordsUtiles, false);
        if (joursNommes) {
            ABloc.AvancerLigneRef(1, true);
            // A throwaway list, used only to find the bottom of the day row under the time labels.
            // Its entries lie on one row, so the first is enough, and the real bands are stretched
            // down to it.
            TTabRectJour bas;
            CalculerRectsJours(ABloc, ACoordsUtiles, bas);
            const int32_t fond = bas.empty() ? basTranches : bas.front().Rect.Bottom;
            for (TypeRectJour& j : FRectsJours)
                j.Rect.Bottom = fond;
        }
        ABloc.SetPosLigneRef(pos);
        ABloc.SetNumLigneRef(num);
        ABloc.SetHauteurCellule(hauteur);
    }
    ABloc.SetReserve(reserveInitiale);
}

} // namespace orv
