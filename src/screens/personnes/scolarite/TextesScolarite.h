#pragma once
// The texts of the schooling view and dialog (the keys are in the program's strings table; the
// French text stands in when no language module answers).

#include <QString>

namespace orv::scolarite {

QString MsgScolarite();
QString MsgEtudiantsSelectionnes();
QString MsgRedoublantSuffixe();
QString MsgCursus();
QString MsgModalitesAdmission();
QString MsgEleveRedoublant();
QString MsgHistorique();
QString MsgListeAffectations();
QString MsgAnneePrecedente();
QString MsgAnneeEnCours();
QString MsgModaliteAdmissionLibelle();
QString MsgFormationAnterieureLibelle();
QString MsgFormationAnterieure();
QString MsgHintEditionModalite();
QString MsgFermer();
// The alert of a refused save, when the service gave no reason.
QString MsgEnregistrementScolariteImpossible();

} // namespace orv::scolarite
