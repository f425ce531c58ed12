#pragma once
// Calendars over the base handed in: the client wrappers of the calendar service and the confirmed
// deletion of calendars, the names and look-ups of periods, the texts of weeks and of a
// resource's periods, and the colour in which a course's state is written.
//
// A calendar divides the school year into five periods (P1 … P5); classes, TD parts and options
// name one each. The look-ups put the calendar cursor back unless they say they position it;
// the wrappers never raise and open no dialog: they answer a status whose failure carries the
// service's reason, for the screen that asked to tell.
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Statut.h"
#include "values/temps/Domaine.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeCalendrier;

using TNumerosCalendrier = std::vector<uint32_t>;
// A colour, 0x00BBGGRR.
using TCouleurEtat = int32_t;

// ---- user setting

// Whether weeks are shown with their calendar (ISO) numbers rather than school-year numbers;
// off until the users layer says otherwise. Process-wide, reset with the base's globals.
bool NumerotationSemainesCalendaire();
void DefinirNumerotationSemainesCalendaire(bool AValeur);

// ---- service wrappers

// Creates the calendar (its periods taken from ANumeroModele); the calendar table is positioned
// on it. A failure carries the service's reason.
TStatut CreerCalendrier(TBaseXiOV& ABase, const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut);
// A failure carries the service's reason.
TStatut ModifierCalendrierViaService(TBaseXiOV& ABase, uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier);
// Success for nothing to delete; otherwise a failure when the service raises or answers an
// error, with its reason.
TStatut SupprimerCalendriers(TBaseXiOV& ABase, const TNumerosCalendrier& ACalendriers);

// What the screens show before deleting calendars: the text, whether it asks (else an alert)
// and the calendars to delete (those in use and the default one are set aside).
struct TypeMessageSuppressionCalendriers
{
    QString Texte;
    bool Question = false;
    TNumerosCalendrier ASupprimer;
};
TypeMessageSuppressionCalendriers MessageSuppressionCalendriers(TBaseXiOV& ABase,
                                                                const TNumerosCalendrier& ACalendriers);

// ---- look-ups

// Positions the calendar table on the calendar of that label; when none, the cursor stays.
bool AccederCalendrierParLibelle(TBaseXiOV& ABase, const QString& ALibelle);
// The weeks of the period named APeriode (trimmed, case ignored, stored names only) of the
// calendar labelled ACalendrier; false and no weeks when either is not found.
bool DomaineDePeriodeParNoms(TBaseXiOV& ABase, const QString& ACalendrier, const QString& APeriode,
                             TypeDomaine& ADomaine);
// Some class, TD part or option names the calendar.
bool CalendrierEstUtilise(TBaseXiOV& ABase, uint32_t ANumeroCalendrier);
// 5 with AbToutes, otherwise the periods that have weeks.
uint32_t NombrePeriodes(TBaseXiOV& ABase, uint32_t ANumeroCalendrier, bool AbToutes);
QString LibelleCalendrier(TBaseXiOV& ABase, uint32_t ANumeroCalendrier);
QString LibelleCalendrierCourant(TBaseXiOV& ABase);
// The default names of the periods (translated).
QString NomPeriodeParDefaut(TypeGenreCalendrier APeriode);
// The current calendar's name of the period, or its default name.
QString NomPeriodeCourante(TBaseXiOV& ABase, TypeGenreCalendrier APeriode);

namespace TStrCalendrier {
QString StrPeriodeDuCalendrierNumero(TBaseXiOV& ABase, uint32_t ACalendrier, TypeGenreCalendrier APeriode);
}

// For a class, TD part or option whose calendar exists and a non-empty set: the first period
// whose weeks are exactly ADomaine. The calendar table stays on the resource's calendar.
bool PeriodeDeRessource(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t ANumeroRessource,
                        TypeGenreCalendrier& APeriode);
QString NomPeriodeDeRessource(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t ANumeroRessource);
// For a class, TD part or option with a calendar: per period, "name : dates of its weeks".
void PeriodesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, QStringList& ALignes);

// ---- week texts

// "Semaine n (du <first working day> au <last working day>)".
QString TexteSemaineAvecDates(TBaseXiOV& ABase, uint32_t ASemaine);
// "du <first working day> au <last working day>" in the date format given.
QString TexteDuAuSemaine(TBaseXiOV& ABase, uint32_t ASemaine, const QString& AFormatDate);
// The date of the week's last working day; empty outside 1..52.
QString TexteDernierJourSemaine(TBaseXiOV& ABase, uint32_t ASemaine);
QString TexteDernierJourDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);

// ---- course states

TCouleurEtat CouleurEtatCours(TypeEtatCours AEtat);

// Back to the initial user setting (tests, a new base).
void ReinitialiserCalendriers();

} // namespace orv
