#pragma once
// Teacher statuses on the client side: their changes through the status service (each wrapper
// answers a failure with the service's reason instead of raising, for the screen to show), the default status, the question a
// deletion asks (the screen asks it, then deletes), the look-up by name, a teacher's weekly-quota record and the diplomas a
// teacher teaches. They work on the base handed in.
//
// A status cannot be deleted when it is the default one, when the base was created with it
// (the table refuses it) or when a teacher has it.
//
//   if (TStatut s = ModifierChampStatut(statut, TypeChampStatut::Quotite, 160700); !s) ... s.Message() ...
//   const TypeMessageSuppressionStatuts m = MessageSuppressionStatuts({3, 5});
//   if (m.Question && <the user says yes>) ... SupprimerStatuts(m.ASupprimer) ...   // the free ones
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "values/temps/Domaine.h"

#include "business/parcours/DelegueParcours.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

using TNumerosStatuts = std::vector<uint32_t>;

// ---- the service wrappers (a given status, or the current one of the status table)
// The new status's number, or the service's reason; the status table's cursor stays where it was.
TStatutOu<uint32_t> CreerStatut(TBaseXiOV& ABase, const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3);
// Which field a change sets; the name goes through ModifierNomStatut.
enum class TypeChampStatut : uint8_t {
    Quotite, T1, T2Forfait, T3, MaxT1ParSemaine, MaxT1ParCycle, QuotiteHebdo
};
TStatut ModifierChampStatut(TBaseXiOV& ABase, uint32_t AStatut, TypeChampStatut AChamp, int32_t AValeur);
TStatut ModifierChampStatutCourant(TBaseXiOV& ABase, TypeChampStatut AChamp, int32_t AValeur);
TStatut ModifierNomStatut(TBaseXiOV& ABase, uint32_t AStatut, const QString& ANom);
TStatut ModifierDefautStatut(TBaseXiOV& ABase, uint32_t AStatut, bool ADefaut);
TStatut ModifierDomaineApplicationStatuts(TBaseXiOV& ABase, const TNumerosStatuts& AStatuts, const TypeDomaine& AAjouter,
                                          const TypeDomaine& AEnlever);
TStatut SupprimerStatuts(TBaseXiOV& ABase, const TNumerosStatuts& AStatuts);

// ---- the default status
// Positions the status table on the default status; true when exactly one is.
bool AccederStatutParDefaut(TBaseXiOV& ABase);
// Clears the former default, sets that one; a failure for 0 or when the service refuses either
// change. The table's position is kept.
TStatut DefinirStatutParDefaut(TBaseXiOV& ABase, uint32_t AStatut);
// The status whose coefficient is nearest ACoefficient becomes the default.
TStatut DefinirStatutParDefautSelonCoefficient(TBaseXiOV& ABase, double ACoefficient);

// ---- deletion
bool StatutNonSupprimable(TBaseXiOV& ABase, uint32_t AStatut);
// The teachers that have that status, in resource order.
std::vector<uint32_t> ProfesseursDuStatut(TBaseXiOV& ABase, uint32_t AStatut);
// Each teacher of the status table's current status, by genre and name, made the current
// resource and handed to AMethode with AParametre until a call answers true; the resource
// table's position is kept. True when a call answered true.
bool ParcourirProfesseursDuStatut(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre);
// The message a deletion of AStatuts shows first: a question (Yes deletes ASupprimer, in
// ascending order) or an alert that deletes nothing.
struct TypeMessageSuppressionStatuts
{
    QString Texte;
    bool Question = false;
    TNumerosStatuts ASupprimer;
};
TypeMessageSuppressionStatuts MessageSuppressionStatuts(TBaseXiOV& ABase, const TNumerosStatuts& AStatuts);

// ---- look-ups
// The status of that name ignoring case (French collation); 0 when none.
uint32_t NumeroStatutDeNom(TBaseXiOV& ABase, const QString& ANom);
QString NomStatut(TBaseXiOV& ABase, uint32_t AStatut);
// The hours of a field of the status as centi-hours without separator; empty for no status.
QString TexteChampStatut(TBaseXiOV& ABase, uint32_t AStatut, TypeChampStatut AChamp);
// The status coefficient × 100 with two decimals ("150,00"); empty for no status.
QString TexteCoefficientStatut(TBaseXiOV& ABase, uint32_t AStatut);
// A coefficient × 100 as that text: fixed point, no thousands separator ("1250,00").
QString TexteCoefficient(double ACoefficient);
// Positions the weekly-quota table on the teacher's record; true when exactly one is found.
bool AccederQuotitesProfesseur(TBaseXiOV& ABase, uint32_t AProfesseur);
// The teacher's weekly-quota record, 0 when none.
uint32_t NumeroQuotitesProfesseur(TBaseXiOV& ABase, uint32_t AProfesseur);

// ---- teachers and diplomas (sorted, without duplicates)
std::vector<uint32_t> DiplomesDuProfesseur(TBaseXiOV& ABase, uint32_t AProfesseur);
std::vector<uint32_t> ProfesseursDuDiplome(TBaseXiOV& ABase, uint32_t ADiplome);
// The relation of that pair, 0 when none.
uint32_t NumeroRelationProfesseurDiplome(TBaseXiOV& ABase, uint32_t AProfesseur, uint32_t ADiplome);

} // namespace orv
