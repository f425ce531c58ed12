#pragma once
// The news cache file "CacheInfosDyn.xml" in the user's application-data folder: read (a file
// that is not an XML document of root "cache_infosdyn" is deleted and counts as absent), rebuilt
// from a new answer keeping the cached style sheet when the answer has none and the read marks of
// messages still offered, and written whole (platform/system/FichierEntier.h) so that a reader
// never sees half a file and a full disk keeps the earlier cache.
// Also the request the service is sent.
//
//   QDomDocument cache;
//   const bool present = ChargerCacheInfosDyn(fichier, cache);
//   QDomDocument nouveau;
//   if (IntegrerReponseInfosDyn(reponse, present ? &cache : nullptr, nouveau)) SauverCacheInfosDyn(nouveau, fichier);
//
// Threads: the worker writes the file under the request's lock; the user-interface thread reads
// and marks only while no request runs.

#include "data/utilisateurs/InfosDynamiques.h"

#include <QDomDocument>
#include <QString>
#include <QStringList>

namespace orv {

QString FichierCacheInfosDyn(const QString& ADossier);

bool ChargerCacheInfosDyn(const QString& AFichier, QDomDocument& ACache);
bool SauverCacheInfosDyn(const QDomDocument& ACache, const QString& AFichier);

// The request "Demande" with the cached style sheet's version and last date.
QString DemandeInfosDynXml(const TypeDemandeInfosDynamiques& ADemande, const QString& AStyleVersion,
                           const QString& ACleMagique, const QString& ALastBuiltDate);

// The new cache document from the answer's text; false when the answer is not XML of root
// "InfosDynamiques".
bool IntegrerReponseInfosDyn(const QString& AReponse, const QDomDocument* ACache, QDomDocument& ANouveau);

// Adds AGuids to the read list of ALoginHexa in the cache file and saves it.
bool MarquerMessagesLus(const QString& AFichier, const QString& ALoginHexa, const QStringList& AGuids);

} // namespace orv
