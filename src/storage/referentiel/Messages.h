#pragma once
// Messages and fixed texts of the stored reference tables.

#include <QString>

namespace orv::stockagereferentiel {

// %s: the failures, each "<article> : <why>".
inline const QString MsgArticlesInitiauxNonCrees = QStringLiteral("Articles non créés : %s");
// %s: the article, %s: why.
inline const QString MsgCreationArticleInitial = QStringLiteral("%s : %s");
// %s: the status that should have become the default one.
inline const QString MsgStatutParDefaut = QStringLiteral("Statut par défaut %s");

// The default texts when the language file holds no text for their key.
inline const QString NomSiteParDefautFr = QStringLiteral("Site par défaut");
inline const QString LibelleCalendrierParDefautFr = QStringLiteral("Par défaut");

// Families of the apprenticeship-centre mode.
inline const QString NomFamilleCFA = QStringLiteral("CFA");
inline const QString NomFamilleCFAAncien = QStringLiteral("CCCA");

// The contributions of old bases.
inline const QString MsgApportClasse = QStringLiteral("Plus d'apport de classe dans RelationApportMatiere");
inline const QString MsgApportClasseEntete = QStringLiteral("Export TNetRelationApportMatiere");
// %d: the number of contributions of a class left aside by the conversion.
inline const QString MsgApportsClasseIgnores = QStringLiteral(
    "Conversion des apports : %d apport(s) de classe non repris (ce genre d'apport n'existe plus).");
// %s: the contribution's ident, %s: why.
inline const QString MsgApportNonConverti = QStringLiteral("Conversion de l'apport %s impossible : %s");

} // namespace orv::stockagereferentiel

namespace orv::stockagereferentiel {

// The example establishment kinds of a new base, in creation order.
inline const QString GenreEtablissementCentreFormation = QStringLiteral("Centre de formation");
inline const QString GenreEtablissementUniversite = QStringLiteral("Université");
inline const QString GenreEtablissementLycee = QStringLiteral("Lycée");

} // namespace orv::stockagereferentiel

namespace orv::stockagereferentiel {

// The heading of the warnings of the conversion of old contributions.
inline const QString MsgConversionApports = QStringLiteral("Conversion des apports des bases antérieures à 8.0");

} // namespace orv::stockagereferentiel
