#pragma once
// The look-ups of the calendar an imported line names by its label. A calendar created has the
// table's periods with its periods 2 to 5 emptied (the import fills the periods it reads), and
// is counted "Calendrier".
//
//   const TypeReponseRecherche c = TrouverOuCreerCalendrier(contexte, "Semestres");

#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "exchange/ov/recherche/ReponseRecherche.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>

namespace orv {

// The calendar of that label, 0 when none.
uint32_t TrouverCalendrier(TBaseXiOV& ABase, const QString& ALibelle);
// That calendar, else created (of no model, not the default one) with its periods 2 to 5 empty;
// periods that could not be emptied leave the calendar created, with the reason in Statut.
TypeReponseRecherche TrouverOuCreerCalendrier(const TContexteRechercheImport& AContexte, const QString& ALibelle);
// The weeks of the calendar's periods 2 to 5 taken away (period 1 keeps its weeks), through the
// calendar service.
TStatut ViderPeriodesCalendrier(const TContexteRechercheImport& AContexte, uint32_t ACalendrier);

} // namespace orv
