#pragma once
// TTestCalcul: the base of the calculation tests, service tests on the empty test base that give
// their subclasses what they set up through the services: named teachers, rooms and room groups,
// courses placed at a day and a place of the day, a resource added to a course, a site given to
// a room. Each takes its service from the test base's own list; a check that fails carries no
// message of its own (the seed prefix only).
//
//   const uint32_t salle = CreerSalleNommee(QStringLiteral("Seule"));
//   const uint32_t cours = CreerCoursPlace(0, 2, Semaines(1, 20), {salle}, 3);
//
// Threads: the user-interface thread only.

#include "selftest/services/TestService.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TypeDomaine;

class TTestCalcul : public TTestService
{
public:
    // Weeks ADebut to AFin, both included.
    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin);

protected:
    TBaseXiOV& BaseOV() const;

    uint32_t CreerProfesseurNomme(const QString& ANom);
    // AGroupe, when not 0, the room group the room joins.
    uint32_t CreerSalleNommee(const QString& ANom, uint32_t AGroupe = 0);
    // A room standing for ANombreSalles identical rooms.
    uint32_t CreerGroupeDeSalles(const QString& ANom, uint32_t ANombreSalles);
    // A course of the blank subject, ADuree places, each resource on ADomaine, placed at
    // (AJour, APlace) on ADomaine, forced over every constraint.
    uint32_t CreerCoursPlace(uint32_t AJour, uint32_t APlace, const TypeDomaine& ADomaine,
                             const std::vector<uint32_t>& ARessources, uint32_t ADuree);
    void AjouterRessourceAuCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine);
    // The site of that name, made when the base has none.
    void AffecterSiteASalle(uint32_t ASalle, const QString& ANomSite);
};

} // namespace orv
