/*
 * Prints the day grids of a planning and writes the holiday texts over them. The constructor hands
 * the sources to the base class and then installs options matching their genre, which is what lets
 * the two typed accessors cast without a check. The holiday drawing takes the current grid, its
 * weeks and the texts from those sources, and turns them into cell areas of the block.
 */
#include "printing/grillesimprimees/ImprimablePlanning.h"

#include "business/feries/JoursFeries.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TImprimablePlanning::TImprimablePlanning(TRapport& ARapport, Possede<TJoursGrilles> ASources,
                                         TContexteGrillesImp& AContexte)
    : TImprimableGrilleOV(ARapport, std::move(ASources), AContexte)
{
    // The genre is read through the accessor because ASources has already been moved into the base
    // class and is empty here.
    const TypeGenreListeAvecImpressionPlanning genre = JoursGrilles().GenreImp();
    SetOptions(FairePossede<TOptionsImprimablePlanning>(TParametresBaseGrilleImp::DeLaBase(AContexte.Base()), genre));
}

TOptionsImprimablePlanning& TImprimablePlanning::OptionsPlanning() const
{
    // Valid as long as the options installed are planning options: whoever replaces them must keep
    // that type.
    return static_cast<TOptionsImprimablePlanning&>(OptionsGrilleOV());
}

TJoursGrilles& TImprimablePlanning::JoursGrilles() const
{
    return static_cast<TJoursGrilles&>(SourcesGrilles());
}

void TImprimablePlanning::ImprimerTitreGrille(TBlocImpression& ABloc)
{
    ImprimerTitreEtReglettes(ABloc, false);
}

void TImprimablePlanning::DessinerJoursFeries(bool AHorairesEnLigne, TBlocImpression& ABloc,
                                              TCoordsUtilesGrille& ACoordsUtiles)
{
    const TOptionsImprimablePlanning& o = OptionsPlanning();
    const TJoursGrilles& jours = JoursGrilles();
    const int32_t ref = ABloc.NumLigneRef();
    const int32_t nbTranches = ACoordsUtiles.NbTranchesUtiles();
    const int32_t nbHoraires = ACoordsUtiles.NbHoraires();
    // Also protects the reads of the first useful line further down.
    if (nbTranches <= 0 || nbHoraires <= 0)
        return;
    // Turns an inclusive range of hours, counted from 0, into cells across all the lines. With 3
    // lines and hours 0 to 9, it covers rows ref to ref + 9 and columns 1 to 3 when hours run down
    // the rows, otherwise rows ref to ref + 2 and columns 1 to 10.
    auto zone = [&](int32_t APremier, int32_t ADernier) {
        return AHorairesEnLigne ? ABloc.GetCellulesParRange(ref + APremier, 1, ref + ADernier, nbTranches)
                                : ABloc.GetCellulesParRange(ref, APremier + 1, ref + nbTranches - 1, ADernier + 1);
    };
    if (o.GrilleAImprimer == TOptionsImprimablePlanning::TypeGrilleImprimer::impUneGrilleParJour ||
        o.SansEnchainement) {
        const TypeJoursGrilleImp* grille = jours.GrilleCourante();
        if (!grille)
            return;
        const TypeDomaine domaine = jours.DomaineCourant();
        const TypeJourOV jour = TJourOV::ChercherLePremierJour(grille->JoursGrille);
        // An empty domain is ruled out first, as it would equal an empty set of holidays. With
        // weeks 1 to 4, a day that is a holiday in week 2 alone gets no text.
        if (domaine.EstVide() || DomaineFerieDuJour(Contexte().Base(), jour, domaine,
                                                    Contexte().Base().ParametresTemps()->PremiereDate()) != domaine)
            return;
        const QString texte = jours.TexteJourFerie(ACoordsUtiles.TranchesUtiles()[0], 0, o);
        TRect r = zone(0, nbHoraires - 1);
        const int32_t quart = ABloc.Taille().height() / 4;
        // The text area is cut down around its middle: in a block 3000 high, an area from 400 to
        // 2400 becomes 1025 to 1775.
        if (r.Hauteur() > quart) {
            const int32_t milieu = (r.Top + r.Bottom) / 2;
            r.Top = milieu - quart / 2;
            r.Bottom = r.Top + quart;
        }
        EcrireTexteFerie(*ABloc.Canvas(), r, texte, true, true);
        return;
    }
    for (const auto& [premier, dernier] : PlagesJours(ACoordsUtiles, ACoordsUtiles.TranchesUtiles()[0])) {
        const QString texte =
            jours.TexteJourFerie(ACoordsUtiles.TranchesUtiles()[0], ACoordsUtiles.Jour(0, premier), o);
        if (!texte.isEmpty())
            EcrireTexteFerie(*ABloc.Canvas(), zone(premier, dernier), texte, true, true);
    }
}

} // namespace orv
