#pragma once
// The export of the timetable to the school-management application Lumerel: the 25 dBase files
// "OZM_*.dbf" it reads (docs/formats.md), built from the open base once its courses are
// prepared, then written into a folder or handed over as named flows.
//
// The preparation runs inside a simulation transaction of the base, with course compacting
// locked: every placed course to export is split into one course a week, and every such course
// of several classes or partition parts is given a group of exactly those (an existing one, or a
// new one named after its only component or "_GR_00001", "_GR_00002"…). Everything it changes is
// rolled back at the end whatever happens, the lock released and the waiting box closed; only
// the files and the list of the groups made remain.
//
//   TParametresExportLumerel p{debut, fin, DomainePlein, TypeGestionGroupesLumerel::Demander, version, patience.get(), question};
//   bool conserver = false;
//   TListeGroupesEtCompositions groupes;
//   if (const TStatut s = ExporterVersLumerel(base, dossier, p, conserver, groupes); !s)
//       ... s.Message() ...                       // told once, by whoever asked
//
// The 25 files are written into a temporary folder beside the target and moved into place only
// once all are written, each former file kept under ".bak": Lumerel never reads a mixed set.
// Threads: the user-interface thread; one run at a time.

#include "core/objet/IPtr.h"
#include "exchange/lumerel/ParametresExportLumerel.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <QString>

namespace orv {

class TBaseXiOV;
struct ICollectionFluxImportExport;

// The complete folder export; AConserverGroupes receives the decision about the groups (the
// mode's, else the question's), AGroupes the groups made.
TStatut ExporterVersLumerel(TBaseXiOV& ABase, const QString& ARepertoire, const TParametresExportLumerel& AParametres,
                            bool& AConserverGroupes, TListeGroupesEtCompositions& AGroupes);
// The same over weeks 1 to 52 up to the last date of the year.
TStatut ExporterVersLumerelDepuisDate(TBaseXiOV& ABase, const QString& ARepertoire, TParametresExportLumerel AParametres,
                                      bool& AConserverGroupes, TListeGroupesEtCompositions& AGroupes);
// The same preparation from ADebut to the end of the year over weeks 1 to 52, the 25 files
// answered as flows instead of being written; or the reason they could not be built.
TStatutOu<IPtr<ICollectionFluxImportExport>> PreparerFluxLumerel(TBaseXiOV& ABase, TParametresExportLumerel AParametres,
                                                                 bool& AConserverGroupes,
                                                                 TListeGroupesEtCompositions& AGroupes);

} // namespace orv
