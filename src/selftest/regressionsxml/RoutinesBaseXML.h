#pragma once
// The operations on XML test bases behind the solver's regression tests: exporting a selection
// of the open base, rebuilding a base from a document, checking that the rebuilt base gives the
// same diagnostics, reducing a failing document to what still fails, duplicating a selection,
// reading a document again (idempotence), anonymising, and the log of errors. Each works through
// a generator of correspondences, on the base it has open:
//
//   TGenerateurAbsOV generateur(environnement);
//   QFile entree(chemin);  entree.open(QIODevice::ReadOnly);
//   TDynErreurAbs erreurs;
//   if (!VerifierDiagnosticsXML(entree, nouvelleBase, generateur, erreurs)) ...
//
// Input streams are read from their current position to their end; a stream that holds no XML
// document raises EConvertError naming the parser's reason.
//
// Threads: the user-interface thread only.

#include "selftest/basexml/CorrespondanceBaseXML.h"

#include "values/conteneurs/EnsembleCardinal.h"

#include <QString>

class QIODevice;

namespace orv {

class TGenerateurCorrespondance;

// Appends one line per error, under the heading and " :", to the log in Windows-1252; nothing
// when there is no error or no log.
void EcrireJournalErreurs(const QString& ALog, const QString& AEntete, const TDynErreurAbs& AErreurs);
// The line of one error in the log and in the window.
QString LigneErreur(const TypeErreurAbs& AErreur, const QString& ASeparateur);

void DupliquerSelection(const QString& AType, const EnsembleCardinal& AEns, TGenerateurCorrespondance& AGenerateur);
void ExporterSelectionXML(const QString& AType, const EnsembleCardinal& AEns, QIODevice& ASortie, bool AChoixParDialogue,
                          TGenerateurCorrespondance& AGenerateur);
// The document written into a new base ANouvelleBase made from its base information, which stays
// open; false when that base could not be made. AErreurs, when given, receives what the base
// could not take (the errors the writing recorded). A document that does not read, or a service
// that refuses a creation outright, raises.
bool ImporterXMLDansNouvelleBase(QIODevice& AEntree, const QString& ANouvelleBase, TGenerateurCorrespondance& AGenerateur,
                                 TDynErreurAbs* AErreurs = nullptr);
// True when the rebuilt base raised a container exception: the failure XML is in ASortie.
bool ReduireEchecXML(QIODevice& AEntree, const QString& ANouvelleBase, QIODevice& ASortie, bool AAleatoire,
                     TGenerateurCorrespondance& AGenerateur);
// ANombreEssais reductions, all but the last in a random order; the last document known to fail
// goes to ASortie (the input when none did). True.
bool SelectionnerDepuisErreur(QIODevice& AEntree, const QString& ANouvelleBase, QIODevice& ASortie,
                              TGenerateurCorrespondance& AGenerateur, int ANombreEssais);
// True when the base rebuilt from the document gives the same parameters and resources as the
// document, diagnostics included; otherwise false with the differences, or with the record of
// why the check could not be made (the choice cancelled, no base created).
bool VerifierDiagnosticsXML(QIODevice& AEntree, const QString& ANouvelleBase, TGenerateurCorrespondance& AGenerateur,
                            TDynErreurAbs& AErreurs);
void ImporterXMLAvecPrefixe(QIODevice& AEntree, TGenerateurCorrespondance& AGenerateur);
void RelireEcrireXML(QIODevice& AEntree, QIODevice& ASortie, TGenerateurCorrespondance& AGenerateur);
// Teachers' names in ROT13: applied twice it gives the names back, so the result is not an
// anonymous document.
void AnonymiserXML(QIODevice& AEntree, QIODevice& ASortie, TGenerateurCorrespondance& AGenerateur);
// The courses of that base file as a document; false when it cannot be opened.
bool CreerXMLCoursBase(const QString& ABase, QIODevice& ASortie, TGenerateurCorrespondance& AGenerateur);

} // namespace orv
