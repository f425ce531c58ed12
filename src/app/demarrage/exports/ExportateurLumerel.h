#pragma once
// The program's automatic export to Lumerel: registered with the automatic exports, it runs at
// each save or closing of the base as the base's settings ask, into Lumerel's folder or to the
// hosted service (the main establishment's hosting number), and tells the event journal how it
// went. The hosted service's address is the session value "ServiceLumerelAdresse", the maker's
// web site checked by the DNS "ServiceLumerelSite"; the installation's "NumeroClient" and
// "IdentificationMachine" authenticate it.
//
//   exports.Enregistrer(TypeExportAutomatique::Lumerel, CreerExportateurLumerel());

#include "platform/rtl/Possede.h"

#include <QString>

namespace orv {

struct IExportateurAutomatique;
class TBaseXiOV;
struct TContexteExportAutoLumerel;

Possede<IExportateurAutomatique> CreerExportateurLumerel();

// The context of a run over ABase (named ANomComplet): the program's journal, boxes, settings
// and tasks service; AAfficher shows the run's messages (a run from a dialog).
TContexteExportAutoLumerel ContexteExportAutoLumerelProgramme(TBaseXiOV& ABase, const QString& ANomComplet,
                                                              bool AAfficher);
// "BaseOV.ini" of the user's configuration folder.
QString FichierBaseOVIni();

} // namespace orv
