#pragma once
// TServiceDonnee: the operations the course service and the resource services share. The cursor
// helpers write a table's cursor window (the record a service has just filled) through the
// table's typed writes; deleting a course relation takes its booking-request links with it; the
// compactability of a course family tells how alike its courses are.
//
//   TypeCours& c = BaseXiOV()->XiCours()->_Courant()->Contenu;
//   c.Duree = 2;
//   const uint32_t n = CreerCoursDepuisCurseur();   // 0 when the table refused it
//
// The unavailabilities and wishes of resources and courses are kept by the interval algebra
// below (ServiceDonneeIntervalles.cpp): for one owner and one kind, no two records overlap in
// places and two records that touch have different weeks. Over it, the changes by rectangles of
// days and places that screens make (ServiceDonneeDisponibilites.cpp).
//
// It registers nothing itself. Threads: the user-interface thread, one call at a time.

#include "services/base/ServiceOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TypeDisponibiliteRessource;
struct TypeDomaine;
struct TypeIntervallePlaces;
enum class TypeGenreDisponibilite : uint8_t;
enum class TypeResultatModificationDisponibilite : uint8_t;

// A rectangle of days and places within each day (both ends included).
struct TypeRectanglePlaces
{
    uint32_t PremierJour = 0;
    uint32_t DernierJour = 0;
    uint32_t PlaceJourDebut = 0;
    uint32_t PlaceJourFin = 0;
};

// What an array change of availabilities counted, by the outcome of each resource.
struct TypeCompteursDisponibilites
{
    uint32_t TotalementTraites = 0;
    uint32_t TraitesPartiellement = 0;
    uint32_t Proteges = 0;
};

class TServiceDonnee : public TServiceOV
{
public:
    using TServiceOV::TServiceOV;

protected:
    void DefinirProxies() override {}

    // Creates a course from the course cursor's window (the cursor's pending changes are
    // dropped first) and positions the cursor on it; 0 when the table refused it.
    uint32_t CreerCoursDepuisCurseur();
    // Write the cursor's window over its current article; a refusal is ignored.
    void ModifierCoursCourant();
    void ModifierRelationCoursCourante();
    void ModifierDisponibiliteCoursCourante();
    // Creates a course availability from that cursor's window and positions on it; 0 when refused.
    uint32_t CreerDisponibiliteCoursDepuisCurseur();
    // Creates a resource availability from the record and positions that table's cursor on it;
    // 0 when refused.
    uint32_t CreerDisponibiliteRessource(TypeDisponibiliteRessource& ADisponibilite);

    // In one transaction: the booking-request links of the relation, then the relation.
    void SupprimerRelationCours(uint32_t ANumeroRelation);
    // For a parent or child course: compares the first course of the family with each other one
    // (course comparison over the aspects of MasqueCompactabilite) and stores the union of the
    // differences as the Compactabilite of every course of the family. Nothing for a simple
    // course. The course cursor is left where it was.
    void MettreAJourCompactabilite(uint32_t ANumeroCours);

    // ---- The interval algebra. A resource or course that does not exist: nothing.
    // Adds the weeks over the places, merging with equal neighbours and splitting the records it
    // partly overlaps, in a transaction of its own. An unavailability first takes the wishes of
    // its places and weeks away; a wish is never stored where an unavailability of the same
    // weeks lies.
    void AjouterIntervalleRessource(uint32_t ARessource, const TypeIntervallePlaces& APlaces,
                                    TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines);
    void AjouterIntervalleCours(uint32_t ACours, const TypeIntervallePlaces& APlaces, TypeGenreDisponibilite AGenre,
                                const TypeDomaine& ASemaines);
    // Takes the weeks away from the places (inside the caller's transaction).
    void EnleverIntervalleRessource(uint32_t ARessource, const TypeIntervallePlaces& APlaces,
                                    TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines);
    void EnleverIntervalleCours(uint32_t ACours, const TypeIntervallePlaces& APlaces, TypeGenreDisponibilite AGenre,
                                const TypeDomaine& ASemaines);
    // Gives the target a copy of every record of the source, of both kinds.
    void CopierIntervallesRessource(uint32_t ASource, uint32_t ACible);
    void CopierIntervallesCours(uint32_t ASource, uint32_t ACible);
    // Deletes every record of the owner (of that kind only, for the second course form).
    void EffacerIntervallesRessource(uint32_t ARessource);
    void EffacerIntervallesCours(uint32_t ACours);
    void EffacerIntervallesCours(uint32_t ACours, TypeGenreDisponibilite AGenre);

    // ---- Availabilities of a resource by rectangles (ServiceDonneeDisponibilites.cpp).
    // The right of the resource's genre is checked (a TD or an option is always refused, a group
    // needs none); a resource protected against the connected user is answered with
    // RMI_Protege and a DroitsInsuffisants result, returned, not raised. Locked weeks are taken
    // out of the weeks. A room of a group gets an unavailability only where its group has one;
    // a room group keeps an unavailability where one of its rooms needs it.
    IPtr<IResultat> AjouterRectangleRessource(uint32_t ARessource, TypeGenreDisponibilite AGenre,
                                              const TypeDomaine& ASemaines, const TypeRectanglePlaces& ARectangle,
                                              TypeResultatModificationDisponibilite& AResultat);
    IPtr<IResultat> EnleverRectangleRessource(uint32_t ARessource, TypeGenreDisponibilite AGenre,
                                              const TypeDomaine& ASemaines, const TypeRectanglePlaces& ARectangle,
                                              TypeResultatModificationDisponibilite& AResultat);
    // The array forms: two passes (adding: room groups before their rooms; removing: rooms
    // before their groups), the second in ascending numbers; each outcome counted.
    IPtr<IResultat> AjouterRectangleRessources(const std::vector<uint32_t>& ARessources, TypeGenreDisponibilite AGenre,
                                               const TypeDomaine& ASemaines, const TypeRectanglePlaces& ARectangle,
                                               TypeCompteursDisponibilites& ACompteurs,
                                               TypeOptionOperationTableau AOption);
    IPtr<IResultat> EnleverRectangleRessources(const std::vector<uint32_t>& ARessources, TypeGenreDisponibilite AGenre,
                                               const TypeDomaine& ASemaines, const TypeRectanglePlaces& ARectangle,
                                               TypeCompteursDisponibilites& ACompteurs,
                                               TypeOptionOperationTableau AOption);

public:
    // Whether a resource is protected against the connected user; by default its protection
    // records as the business layer reads them (never while the resource is free of access).
    void DefinirTestProtection(std::function<bool(uint32_t)> ATest) { FRessourceProtegee = std::move(ATest); }

protected:
    bool RessourceProtegee(uint32_t ARessource);

    // Duration, subject, type, weightings, memo, mobility, splitting, relations (and site).
    static constexpr uint16_t MasqueCompactabilite = 26367;

private:
    struct TRectangleRessource;
    IPtr<IResultat> PreparerRectangleRessource(uint32_t ARessource, const TypeDomaine& ASemaines,
                                               const TypeRectanglePlaces& ARectangle,
                                               TypeResultatModificationDisponibilite& AResultat,
                                               TRectangleRessource& APreparation);

    std::function<bool(uint32_t)> FRessourceProtegee;
};

} // namespace orv
