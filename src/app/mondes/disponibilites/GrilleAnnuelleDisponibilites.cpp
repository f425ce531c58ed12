/*
 * Builds the year grid of one resource in layers: the courses come from the shared occupation
 * filler, then the availability records are read from their table and set as flag bits on top.
 * When the summary is asked for, the weeks are finally folded into week grid 1, so that step has
 * to come after both layers. The caller owns the grid returned; an unknown resource or a missing
 * resource table answers null.
 */
#include "app/mondes/disponibilites/GrilleAnnuelleDisponibilites.h"

#include "business/occupation/OccupationRessource.h"
#include "business/parcours/GardeCurseur.h"
#include "data/xi/XiCourant.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

// GRDisponibilite selects the unavailability pair, any other kind the wish pair. Both bits are set
// in each week, whatever the other weeks hold.
uint32_t PaireDuGenreEnregistre(TypeGenreDisponibilite AGenre)
{
    return AGenre == TypeGenreDisponibilite::GRDisponibilite ? (BitIndispo | BitIndispoToutesSemaines)
                                                              : (BitVoeu | BitVoeuToutesSemaines);
}

// Week grid 1 := the flags seen over every week asked; the course shown is the last one met.
void ResumerSurLesSemaines(ttTypeGrilleOzMSurLAnnee& AGrille, const TypeDomaine& ASemaines, bool AGroupeDeSalles)
{
    const std::vector<uint32_t> semaines = ASemaines.EnTableau();
    const size_t places = AGrille.OzM[0].size();
    TypeTableauParPlace resume(places, 0);
    for (size_t p = 0; p < places; ++p) {
        uint32_t indispo = 0, voeu = 0, cours = 0;
        for (uint32_t s : semaines) {
            const uint32_t mot = AGrille.OzM[s][p];
            indispo += (mot & BitIndispo) ? 1 : 0;
            voeu += (mot & BitVoeu) ? 1 : 0;
            if (NumeroOccupation(mot) != 0)
                cours = NumeroOccupation(mot);
        }
        // A room group's summary already holds its greatest count of bookings in one week.
        if (AGroupeDeSalles)
            cours = NumeroOccupation(AGrille.OzM[0][p]);
        // With weeks 3, 4 and 5 asked, n is 3: a flag seen in two of them gives the plain bit
        // alone, a flag seen in all three adds the "every week" bit.
        const auto n = uint32_t(semaines.size());
        uint32_t mot = cours;
        if (indispo)
            mot |= BitIndispo | (indispo == n ? BitIndispoToutesSemaines : 0);
        if (voeu)
            mot |= BitVoeu | (voeu == n ? BitVoeuToutesSemaines : 0);
        resume[p] = mot;
    }
    AGrille.OzM[1] = std::move(resume);
}

} // namespace

TypePtrGrilleOzMSurLAnnee GrilleAnnuelleDisponibilitesRessource(TBaseXiOV& ABase, uint32_t ARessource,
                                                                  const TypeDomaine& ASemaines, bool AVueResumee)
{
    // The week numbers index OzM directly further down, so the domain is cut to DomainePlein
    // first.
    const TypeDomaine semaines = ASemaines & DomainePlein;
    TypeRessource ressource;
    if (!ABase.XiRessource() || !ABase.XiRessource()->TryGet(ARessource, ressource))
        return nullptr;
    // The courses through the shared filler (its own records are left out: it marks wishes as
    // unavailabilities), then a copy: the filler's grid belongs to the process.
    {
        TGardeCurseur garde(ABase.XiRessource()->_Courant());
        ABase.XiRessource()->_Courant()->Acceder(ARessource);
        RemplirGrilleAnnuelleRessourceCourante(ABase, false, semaines);
    }
    auto grille = FairePossede<ttTypeGrilleOzMSurLAnnee>(*GrilleAnnuelleCourante());
    grille->DomaineDeRemplissage = semaines;
    const auto places = uint32_t(grille->OzM[0].size());

    TXiDisponibiliteRessource* table = ABase.XiDisponibiliteRessource();
    for (uint32_t n : table ? table->NumerosArticlesDeRessourceNumero(ARessource) : std::vector<uint32_t>()) {
        const TArticle<TypeDisponibiliteRessource>* a = table->GetArticle(n);
        if (!a)
            continue;
        const TypeDisponibiliteRessource& d = a->Contenu;
        const uint32_t paire = PaireDuGenreEnregistre(d.Genre);
        // The last place is clipped to the grid: with 50 places, a record from 45 to 60 marks 45
        // to 49. The zero test keeps places - 1 from wrapping round.
        const uint32_t fin = places == 0 ? 0 : std::min(d.PlaceFin, places - 1);
        for (uint32_t s : (semaines & d.DomaineDisponibilite).EnTableau())
            for (uint32_t p = d.PlaceDebut; places != 0 && p <= fin; ++p)
                grille->OzM[s][p] |= paire;
    }
    // A room counts as a group from two rooms up; only then does the summary show a count of
    // bookings instead of a course number.
    if (AVueResumee && !semaines.EstVide())
        ResumerSurLesSemaines(*grille, semaines, ressource.Genre == TypeGenreRessource::Salle && ressource.NombreSalles >= 2);
    return grille;
}

} // namespace orv
