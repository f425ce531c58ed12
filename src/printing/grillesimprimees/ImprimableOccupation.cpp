/*
 * Prints one occupation grid into a block: white ground, title, grid background, then a footer
 * when the options hold one. The cell colouring is a separate override that reads a matrix of
 * availabilities and handles each cell in a fixed order, red, green, then the occupancy text, so
 * that the text lies on top. Both work from the same options and the block's canvas, and printing
 * a block ends by recording its page number in the current grid.
 */
#include "printing/grillesimprimees/ImprimableOccupation.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/communs/DisponibilitesImp.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grillesimprimees/CoordsUtilesGrilleOV.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/moteur/Rapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orv {

namespace {

// Red goes in the lowest byte: (212, 121, 121) gives 0x7979D4. Each channel must lie in 0 to 255,
// or it would spill into its neighbour.
constexpr TColor RGBImp(int32_t R, int32_t G, int32_t B)
{
    return TColor(uint32_t(R) | (uint32_t(G) << 8) | (uint32_t(B) << 16));
}

// A record of the cell painted solid over the whole week set, hatched over part of it; answers
// whether it covered the whole set.
bool PeindreGenre(TCanevasImp& ACanvas, const TRect& ACellule, const TDisponibilitesImp& ADispos, int32_t AGenre,
                  TColor ACouleur, int32_t APeriode, int32_t APhase)
{
    if (ADispos.GetSurDomaineComplet(AGenre)) {
        TDessinImp::PeindreRect(ACanvas, ACellule, ACouleur);
        return true;
    }
    // The period must be at least 1: with 0 the upper bounds would be -1, below the lower ones,
    // which std::clamp does not allow.
    TDessinImp::TracerHachureRect(ACanvas, ACellule, APeriode, ACouleur, std::clamp(APeriode / 10, 0, APeriode - 1),
                                  std::clamp(APhase, 0, APeriode - 1));
    return false;
}

} // namespace

TColor TImprimableOccupation::CouleurIndisponibilite()
{
    return RGBImp(212, 121, 121);
}

TColor TImprimableOccupation::CouleurVoeu()
{
    return RGBImp(132, 201, 132);
}

bool TImprimableOccupation::ImprimerBloc(TBlocImpression& ABloc, bool)
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    TRessourcesGrilles& grilles = RessourcesGrilles();
    const auto layout = o.GrilleAImprimer;
    const bool ligneParSemaine = layout == TOptionsImprimableEmploi::TypeGrilleImprimer::impUneLigneParSemaine;
    // The coordinates take the current grid's weeks only in the layout of one line a week; the
    // other layouts get an empty domain.
    TCoordsUtilesEmploi coords(Contexte().Base(), ligneParSemaine ? grilles.DomaineCourant() : DomaineVide, 0, layout);
    coords.Reinitialiser();
    coords.ConfigurerUtiles(o);

    TDessinImp::PeindreRect(*ABloc.Canvas(), ABloc.Rect(), clWhite, 10);
    ABloc.InitPositions();
    ImprimerTitreGrille(ABloc);
    const bool avecPied = !o.PiedGrilles.isEmpty();
    // The footer's room is set aside before the grid is drawn, and given back once the footer is
    // printed.
    if (avecPied)
        ABloc.SetReserve(TailleReserveSousGrille(1));

    DessinerFondGrille(ABloc, coords);

    if (avecPied) {
        ABloc.AvancerALaReserve();
        PrendreColonnesSimples(ABloc, 1);
        // The footer reads only the options; the grid's course holder stands in for its courses.
        const Possede<TCoursDansGrille> cours = grilles.CreerCoursDansGrilleCourante(o);
        ImprimerPiedGrille(ABloc, *cours);
        ABloc.SetReserve(0);
    }
    grilles.AffecterNumeroPageDansGrilleCourante(Rapport().NumeroDernierePage());
    Rapport().Progresser(1);
    return true;
}

void TImprimableOccupation::DessinerDisponibilites(bool AHorairesEnLigne, bool ADessinerAvantQuadrillage,
                                                   TCoordsUtilesGrille& ACoordsUtiles,
                                                   TMatriceDisponibilites* AMatriceDispos, TBlocImpression& ABloc)
{
    // The call made after the grid lines returns here, so the cells are not coloured twice.
    if (!AMatriceDispos || !ADessinerAvantQuadrillage)
        return;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const TypeDisponibilitesImp rendu = o.RenduGrille.Disponibilites;
    const bool avecIndispos = (rendu & (1u << impIndisponibilite)) != 0;
    const bool avecVoeux = (rendu & (1u << impVoeu)) != 0;
    TCanevasImp& canvas = *ABloc.Canvas();

    // The first cell gives the size used for every stripe computation below, so the period is the
    // same over the whole grid.
    const TRect premiere = DonnerRectCellulesCours(ABloc, ACoordsUtiles, 0, 0, 0, 0);
    const int32_t largeur = premiere.Largeur();
    const int32_t hauteur = premiere.Hauteur();
    // An eighth of the longer side, and at least 1 because it serves as a divisor: cells of 400 by
    // 210 get a period of 50.
    const int32_t periode = std::max<int32_t>(1, int32_t(std::lround(std::max(largeur, hauteur) / 8.0)));
    const bool parLignes = largeur >= hauteur;

    for (int32_t t = 0; t < AMatriceDispos->NombreTranche(); ++t) {
        for (int32_t h = 0; h < AMatriceDispos->NombreHoraire(); ++h) {
            // A null cell, or one of another availability type, has no occupancy and is skipped.
            const auto* dispos = dynamic_cast<const TDisponibilitesOccupationImp*>(AMatriceDispos->GetDispos(t, h));
            if (!dispos)
                continue;
            const TRect cellule = DonnerRectCellulesCours(ABloc, ACoordsUtiles, h, h, t, 0);
            // Rows and columns of the grid counted from 0, so that stripes run on from cell to cell.
            const int32_t ligne = AHorairesEnLigne ? h : t;
            const int32_t colonne = AHorairesEnLigne ? t : h;
            const int32_t decalage = parLignes ? ligne * hauteur : colonne * largeur;
            // The phase makes up for the part of a period already used by the cells before this
            // one. With rows 210 high and a period of 50, row 1 starts at 210, 10 into a period,
            // and gets phase 40; row 2 gets 30. The last modulo brings a full period back to 0.
            const int32_t phase = std::abs(periode - decalage % periode) % periode;
            bool complet = false;
            // Red is shifted by half a period against green, so that a cell partly unavailable and
            // partly wished shows both sets of stripes: with a period of 50 and a phase of 40, red
            // starts at 15.
            if (avecIndispos && dispos->GetPresence(TDisponibilitesImp::Indisponibilite))
                complet = PeindreGenre(canvas, cellule, *dispos, TDisponibilitesImp::Indisponibilite,
                                       CouleurIndisponibilite(), periode, (phase + periode / 2) % periode);
            if (!complet && avecVoeux && dispos->GetPresence(TDisponibilitesImp::Voeu))
                PeindreGenre(canvas, cellule, *dispos, TDisponibilitesImp::Voeu, CouleurVoeu(), periode, phase);
            // Written whatever kinds the rendering asks for, even when both colours are off.
            if (dispos->FOccupation > 0) {
                TFontSauvegarde sauvegarde(canvas.Police);
                canvas.Police.Nom = o.Police.Nom;
                canvas.Police.Couleur = clBlack;
                // A complex occupation of 3 prints a plain "3"; a simple one prints a bold "T"
                // whatever its count.
                canvas.Police.Style = dispos->FOccupationComplexe ? 0 : fsBold;
                const QString texte =
                    dispos->FOccupationComplexe ? QString::number(dispos->FOccupation) : QStringLiteral("T");
                TDessinImp::EcrireTexteAjuste(canvas, cellule, texte, 1, taCenter, taCenter, false, QString());
            }
        }
    }
}

} // namespace orv
