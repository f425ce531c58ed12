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
//
// `selftest/calcul` computes room occupation by local simulation (`CalculerOccupationSalles`): a
// temporary course with the rooms (and one with their groups) made in a simulation transaction of
// the open base, compacting locked, the solver's diagnosis of each start place read per room; the
// simulation is rolled back and compacting unlocked on every way out (a guard object), which its
// tests check after a refused room list and after a service failing mid-way. Their pattern is
// written once (`TTestServiceReferentiel`: the creation guard "Création simple impossible" and its
// duplicate "Doublon non déclenché", the guards "Problème sur test modification : " and the like
// followed by what they caught, a refusal checked by `DoitRefuser`), their fixed texts in
// `MessagesTestsReferentiel.h`. The operations of each covered interface are declared beside it
// (`OperationsIServiceCalendrier`…) for the missing-test report; at start-up the mail-template
// suite's missing tests go to the debugger's output. A case a service fails is that service's
// fault: the suite is never weakened to pass; the e-mail test draws an address with its "@" since
// the student service refuses one without. Each class is also run against a service breaking one of
// its rules (FautesReferentiel_test.cpp).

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
