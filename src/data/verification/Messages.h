/*
 * Supplies the texts of the verification reports, some complete and others with %s and %d places
 * to be formatted. Arguments must follow the order and type of those places, so changing a text
 * can affect its callers.
 */
#pragma once
// Messages of the verification of bases.

#include <QString>

namespace orv::verification {

// Takes the message, the table name and the article number, in that order.
inline QString MsgErreurStandardArticle() { return QStringLiteral("%s (Table %s ArticleNumero %d)"); }
inline QString MsgErreurStandardTable() { return QStringLiteral("%s (Table %s)"); }
inline QString MsgSuppressionEffectuee() { return QStringLiteral("Suppression article effectuée"); }
inline QString MsgSuppressionImpossible() { return QStringLiteral("Suppression article impossible (%s)"); }
inline QString MsgModificationEffectuee() { return QStringLiteral("Modification article effectuée"); }
inline QString MsgModificationImpossible() { return QStringLiteral("Modification article impossible (%s)"); }
inline QString MsgModificationNumeroInvalide()
{
    return QStringLiteral("Modification article impossible - Numero invalide");
}

// The report of the table verifier.
inline QString MsgEnteteTable()
{
    // Three lines, each closed by its own CR LF, so the text that follows starts on a new line.
    return QStringLiteral("---------------------------\r\nTABLE %s\r\n---------------------------\r\n");
}
// Ends with a separator and no line break, so that an outcome can follow on the same line.
inline QString MsgLigneArticle() { return QStringLiteral("Article numéro %d : "); }
inline QString MsgLigneCorrection() { return QStringLiteral("   %s - %s"); }
inline QString MsgLigneExceptionCorrection() { return QStringLiteral("   %s - Exception sur correction = %s"); }
inline QString MsgArticleNonVerifie()
{
    // The text comes first and the article number second.
    return QStringLiteral("%s - Article n°%d non vérifié à cause d'erreurs de référencements");
}
inline QString MsgCorrigerUnitaire() { return QStringLiteral("CORRIGER UNITAIRE : "); }
inline QString MsgResumeCorrections() { return QStringLiteral("RÉSUMÉ CORRECTIONS"); }
inline QString MsgAucunVerificateur() { return QStringLiteral("Aucun vérificateur pour la table %s"); }

// The report of the base verifier and of the background service.
inline QString MsgDetectionProblemes() { return QStringLiteral("DETECTION PROBLEMES !!"); }
inline QString MsgProblemesReferencements() { return QStringLiteral("DETECTION DE PROBLEMES DE REFERENCEMENTS"); }
// The parenthesis stays open: what is appended after this text has to close it.
inline QString MsgProblemesMetiers() { return QStringLiteral("DETECTION PROBLEMES VERIFICATIONS METIERS ("); }
// Heading under which the background service groups the errors of one pass.
inline QString MsgServiceVerifiables() { return QStringLiteral("TServiceVerifiables.Verifier"); }
// Name given to the service when the singleton creates it.
inline QString NomServiceVerifiables() { return QStringLiteral("TSingletonVerifiables"); }

} // namespace orv::verification
