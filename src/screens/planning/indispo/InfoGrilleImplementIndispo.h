#pragma once
// TInfoGrilleImplementIndispo: what the unavailability grids of resources and of courses share:
// whether a painting gesture may start over a grid's resources and weeks, the message that
// reports a change stored for several resources, the counting of the weeks in which a course
// keeps the grid's resources, and the course information of its blocks.
//
// DeclarerBlocsPresence turns the courses of such a grid into presence blocks: every cell a
// course covers is counted week by week (by a counting routine, or once for the whole year
// without one), the cells are grouped by their level (the highest count over the year) and the
// neighbouring hours of one level joined into blocks numbered (S × 65536) + level.
//
//   TInfoGrilleImplementIndispo compagnon(base, environnement);
//   TypeCurseur curseur = crDefaut;
//   if (compagnon.GrilleIndispoActive(ressources, semaines, curseur, *base->ParametresTemps()) == ...)
//
// Threads: the user-interface thread only.

#include "screens/planning/indispo/MondeGrilleIndispo.h"

#include "grid/zones/ContexteGrilleZone.h"

#include "controls/grillemodele/CurseursApplication.h"
#include "controls/grillemodele/PositionGrille.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TInfoCours;
class TInfoGrilleCours;
class TParametresTemps;

// A count per week; index 1 to 52 are the weeks of the year (index 0 unused).
class TVecteurSemaines
{
public:
    void Incrementer(const TypeDomaine& ASemaines, int32_t APas = 1);
    // The highest count of the weeks given; 0 without any.
    int32_t Maximum(const TypeDomaine& ASemaines) const;
    int32_t Valeur(uint32_t ASemaine) const { return ASemaine < FValeurs.size() ? FValeurs[ASemaine] : 0; }

private:
    std::array<int32_t, TypeDomaine::NombreSemainesAnnee + 1> FValeurs{};
};

class TInfoGrilleImplementIndispo
{
public:
    // Neither is owned.
    // AEnvironnement outlives the companion.
    TInfoGrilleImplementIndispo(TBaseXiOV* AXiB, IMondeGrilleIndispo& AEnvironnement);

    // cBasculeStart when every resource may be edited by the connected user and a week of
    // ASemaines is not locked; else cBasculeNone with the refused-edit or closed-period cursor.
    TypeBasculeZone GrilleIndispoActive(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ASemaines,
                                        TypeCurseur& ACurseur, const TParametresTemps& AGrilleHoraire) const;
    // The report of a change of ANbRessources resources; empty when there is nothing to say.
    QString GetMessageResultatModification(uint32_t ANbRessources, const TypeReponseMultipleModificationDispo& AReponse,
                                           bool AEffacer) const;
    // Adds 1 to AVecteur on each week of ADomaine in which a relation of the course joins it to
    // one of the resources the grid shows.
    void DomainePresence(const TInfoGrilleCours& AModele, uint32_t ANumeroCours, TVecteurSemaines& AVecteur,
                         const TypeDomaine& ADomaine) const;
    Possede<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) const;

    TBaseXiOV* XiB() const { return FXiB; }
    IMondeGrilleIndispo& Environnement() const { return *FEnvironnement; }

private:
    TBaseXiOV* FXiB;
    IMondeGrilleIndispo* FEnvironnement;
};

// A counting routine: fills the vector of a cell for a course over the weeks of the cell's slice.
using TComptagePresence = std::function<void(const TInfoGrilleImplementIndispo& ACompagnon, const TInfoGrilleCours& AModele,
                                             uint32_t ANumeroCours, TVecteurSemaines& AVecteur,
                                             const TypeDomaine& ASemaines)>;

// The counting of the resource grids: the weeks the companion finds the course present in.
void CompterPresenceCompagnon(const TInfoGrilleImplementIndispo& ACompagnon, const TInfoGrilleCours& AModele,
                              uint32_t ANumeroCours, TVecteurSemaines& AVecteur, const TypeDomaine& ASemaines);

// The presence blocks of the model's courses (see above); none when the model is empty.
void DeclarerBlocsPresence(TInfoGrilleCours& AModele, const TComptagePresence& AComptage,
                           const TInfoGrilleImplementIndispo& ACompagnon);

// The number of the block of the S-th run of a level.
constexpr uint32_t NumeroBlocPresence(uint32_t ARang, int32_t ANiveau)
{
    return ARang * 65536u + uint32_t(ANiveau);
}

} // namespace orv
