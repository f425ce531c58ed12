#pragma once
// Rooms and room groups. A room is a resource of genre Salle; one whose NombreSalles is above 1
// is a room group, standing for several interchangeable rooms, its member rooms linked to it by
// resource relations (the group as first end). A course may book a room group several times.
//
// TSalle is a holder of class operations (a namespace). Every routine reads the base handed in;
// the room-group routines read its current articles of the resource and course tables. Cursors
// moved for a computation are put back.
// Threads: the user-interface thread only.

#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

namespace TSalle {

// Whether the room fits a site (0: any; a room without site fits no site), room families (each
// sub-family asked is among the room's; none asked: any) and a head-count (0: any; a room
// without capacity fits every head-count).
bool LaSalleEstConformeAuCritereSiteFamilleEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroSite,
                                                    const std::vector<uint32_t>& ATabCritereFamilleSalle,
                                                    uint32_t AEffectif);
// Every room that fits, ascending.
std::vector<uint32_t> ListeSalleDeSiteFamilleEffectif(TBaseXiOV& ABase, uint32_t ANumeroSite,
                                                      const std::vector<uint32_t>& ATabCritereFamilleSalle,
                                                      uint32_t AEffectif);
// Every room of the list fits (true for an empty list).
bool ListeSalleEstConformeSiteFamilleEffectif(TBaseXiOV& ABase, const std::vector<uint32_t>& AListeSalle,
                                              uint32_t ANumeroSite,
                                              const std::vector<uint32_t>& ATabCritereFamilleSalle, uint32_t AEffectif);

} // namespace TSalle

// The room check codes of VerifierNombreSalles: 0 to 4 allow the change of the number of rooms,
// 5 to 10 refuse it.
enum : int32_t
{
    VerifSalleInchangee = 0,
    VerifSalleDevientGroupe = 1,
    VerifGroupeAugmente = 2,
    VerifGroupeDiminue = 3,
    VerifGroupeDevientSalle = 4,
    VerifSalleDansUnGroupe = 5,
    VerifPasUneSalle = 6,
    VerifNombreSallesTropFaible = 7,
    VerifPlusDUneSalleUtilisee = 8,
    VerifPlusDUneSalleSimultanee = 9,
    VerifGroupeNonVide = 10,
};

// Whether a room may take ANombreSalles rooms; the code above. The resource cursor stands on the
// room during the check and is put back.
int32_t VerifierNombreSalles(TBaseXiOV& ABase, uint32_t ANumeroSalle, uint32_t ANombreSalles);
// Whether the code allows the change.
inline bool VerificationNombreSallesAcceptee(int32_t ACode) { return ACode >= 0 && ACode < 5; }
// The message the resource operations show for a refusing code (empty for the others and for 6);
// ANombreNecessaire is the number of rooms the group needs (code 7).
QString TexteVerificationNombreSalles(int32_t ACode, uint32_t ANombreNecessaire);

bool RessourceCouranteEstSalleSimple(TBaseXiOV& ABase);
// A single room that belongs to a room group.
bool SalleDansGroupeDeSalles(TBaseXiOV& ABase, uint32_t ANumeroRessource);
bool SalleCouranteDansGroupeDeSalles(TBaseXiOV& ABase);
// The relations from the group to another room.
uint32_t NombreSallesMembresDuGroupe(TBaseXiOV& ABase, uint32_t ANumeroGroupe);
// The room relations of the current course with the group or one of its rooms, whatever the weeks.
uint32_t NombreSallesDuGroupeDansCoursCourant(TBaseXiOV& ABase, uint32_t ANumeroGroupe);
// The same counted week by week over the weeks given (ANombres[w - 1] for week w); the greatest.
void CompterSallesDuGroupeParSemaine(TBaseXiOV& ABase, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
                                     uint32_t& AMax, std::array<uint32_t, 52>& ANombres);
// The greatest number, over the weeks given, of relations of the current course with the
// current resource holding in one week.
uint32_t UtilisationMaxSalleParCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
// The greatest of the previous over the year and the courses of the current resource.
uint32_t UtilisationMaxSalleCouranteParCours(TBaseXiOV& ABase);
// Two placed course relations of the current resource meet at one place in one week (places
// past the end of the week are left out).
bool CoursSimultanesDansSalleCourante(TBaseXiOV& ABase);
// The rooms the current room group needs: its member rooms, the most rooms one course books
// in it, the most rooms used at once.
uint32_t NombreSallesNecessairesGroupe(TBaseXiOV& ABase);
// The greatest occupation number of the current resource over the places AFirst..ALast of
// the week (for a room group, the most rooms used at once), over the weeks given.
uint32_t OccupationMaxSurPlaces(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t APremierePlace,
                                uint32_t ADernierePlace);
// The same over the places of the week not in the set.
uint32_t OccupationMaxHorsPlaces(TBaseXiOV& ABase, const TypeDomaine& ADomaine, const TypeOccupation& APlaces);
// OccupationMaxSurPlaces for the room when it is a room group; 0 otherwise.
uint32_t OccupationMaxGroupeDeSallesSurPlaces(TBaseXiOV& ABase, uint32_t ANumeroSalle, const TypeDomaine& ADomaine,
                                              uint32_t APremierePlace, uint32_t ADernierePlace);
bool RessourceEstPubliee(TBaseXiOV& ABase, uint32_t ANumeroRessource);
bool RessourceAvecReceptionSMS(TBaseXiOV& ABase, uint32_t ANumeroRessource);

} // namespace orv
