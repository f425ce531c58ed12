#pragma once
// The automatic proxies of the course, template, weighting, course-type, absence, call, calendar
// and public-holiday services: each interface's operations in slot order (with the calling
// side's class that relays them) and the bindings of its parameters that hold article numbers to
// the tables of a timetable base. The services themselves register local proxies; once a base's
// services exist, LierServicesDonnees replaces each of those registrations by an automatic proxy
// over the same implementation and visibility, bound to that base's tables:
//
//   CreerServicesLocaux(liste, base);          // the services register themselves
//   LierServicesDonnees(liste, *base);          // their proxies now describe and bind their operations
//
// In-process callers still receive the implementing object itself; the descriptions and the
// bindings are what a marshalled call needs.
// Threads: where the base opens (user-interface thread).

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TListeProxiesServicesInvocables;
class TOperationsService;
class TProxyGeneriqueServiceInvocable;
class TXiClientServeur_;

// One bound parameter: an operation's name and the parameter's full name.
struct TParametreLie
{
    const char* Operation;
    const char* Parametre;
};

// The tables of the values of TypeGenreAdministre: copies of user groups (Grp), of users (User).
std::vector<TXiClientServeur_*> TablesDeTypeGenreAdministre(TBaseXiOV& ABase);

const TOperationsService& OperationsServiceCours();
const TOperationsService& OperationsServiceModeleCours();
const TOperationsService& OperationsServicePonderation();
const TOperationsService& OperationsServiceTypologieCours();
const TOperationsService& OperationsServiceAbsenceEleve();
const TOperationsService& OperationsServiceAppel();
const TOperationsService& OperationsServiceCalendrier();
const TOperationsService& OperationsServiceJourFerie();

void LierServiceCours(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase);
void LierServiceModeleCours(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase);
void LierServicePonderation(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase);
void LierServiceTypologieCours(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase);
void LierServiceAbsenceEleve(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase);
void LierServiceAppel(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase);
void LierServiceCalendrier(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase);
void LierServiceJourFerie(TProxyGeneriqueServiceInvocable& AProxy, TBaseXiOV& ABase);

// Replaces the registration of each of these services found in the list by its bound automatic
// proxy (same implementation, same visibility); answers how many were replaced.
int32_t LierServicesDonnees(TListeProxiesServicesInvocables& AListe, TBaseXiOV& ABase);

} // namespace orv
