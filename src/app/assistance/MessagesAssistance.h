#pragma once
// The texts of the support mail: the dialog's captions, its questions and messages, and the
// rows of the mail; each translation key's text, or its French text when the language module
// does not know the key.

#include <QString>

namespace orv::assistance {

// The dialog.
QString TxtTitreFiche();
QString TxtLabelDescription();
QString TxtParcourir();
QString TxtAvecBase();
QString TxtLabelEtablissement();
QString TxtLabelTelephone();
QString TxtDirect();
QString TxtStandard();
QString TxtLabelContact();
QString TxtLabelMailDest();
QString TxtObligatoire();
QString TxtAnnuler();
QString TxtEnvoyer();
QString TxtNomExpediteur();
QString TxtRefClient();
QString TxtVerifierNomBase();
QString TxtBaseInexistante();
QString TxtBaseInexistanteEnvoi();
QString TxtEnvoiImpossible();
QString TxtChampObligatoire();
QString TxtBases();

// Questions and messages of the sending.
QString TxtVerificationConnexion();
QString TxtParametresIncomplets();
QString TxtConnexionSmtpEchouee(); // "%s": why
QString TxtCompleterParametres();
QString TxtVoulezVousEnregistrerBase();
QString TxtJoindreFichiersAnnexes();
QString TxtEnvoiBaseAssistance();
QString TxtJoindreFichierUtilisateurs(); // "%s": the users file
QString TxtEnvoiEnCours();
QString TxtCompactageEnCours();
QString TxtBaseEnCoursDUtilisation();
QString TxtArchivageImpossible();
QString TxtMessagerieAbsente();

// The mail.
QString TxtClient();
QString TxtSAV();
QString TxtRowContact();
QString TxtRowRefClient();
QString TxtRowEtablissement();
QString TxtRowExpediteur();
QString TxtRowLigne();
QString TxtRowDirecte();
QString TxtRowStandard();
QString TxtRowVersionLogiciel();
QString TxtRowDescription();

} // namespace orv::assistance
