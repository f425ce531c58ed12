#pragma once
// The texts of the parents' identification, form, view and tab (the keys are in the program's
// strings table; the French text stands in when no language module answers).

#include <QString>

#include <cstdint>

namespace orv::parents {

// Identification of an existing parent.
QString MsgIdentificationParent();
QString MsgCochezParent();
QString MsgNouveauParent();
QString MsgEtudiantsAssocies();

// The parent form.
QString MsgIdentiteParent(uint32_t ANiveau);
QString MsgSaisieObligatoire();
QString MsgHintSaisieObligatoire();
QString MsgCivilite();
QString MsgNom();
QString MsgPrenom();
QString MsgLienParente();
QString MsgProfession();
QString MsgSituation();
QString MsgEmail();
QString MsgDestinataireCourriers();
QString MsgRecopierNom();
QString MsgRecopierAdresse();
QString MsgEnregistrementRefuse();

// The parent view.
QString MsgEnvoyerEMailParent();

// The parents tab.
QString MsgParent(uint32_t ANiveau);
QString MsgParentConcernes(uint32_t ANiveau, int ANombre);
QString MsgPasDeParent();
QString MsgDoubleCliquezAjouter();
QString MsgModifierParent();
QString MsgAjouterParent();
QString MsgSupprimerParent();
QString MsgAjouterMemeNom(uint32_t AAutreNiveau);
QString MsgAcceptentSMSParents();
QString MsgDestinatairesCourriers();
QString MsgConfirmerSuppressionParent();
QString MsgConfirmerSuppressionParents(int ANombre);
QString MsgRefusSuppression();
QString MsgRefusSMS();
QString MsgRefusCourriers();

} // namespace orv::parents
