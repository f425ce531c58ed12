#pragma once
// The walk of the search for base files, level by level: the start folder's entries that match
// the patterns, then those of its sub-folders, then of theirs, and so on. Before each folder
// below the start the walker calls AvantDossier (the screen lets pending events run there, which
// is how a stop request reaches the walk) and stops when Arret is set. Each folder is enumerated
// once per pattern, so a name that matches two patterns is found twice. Links to folders are
// not walked into, so that a link to an ancestor cannot make the walk endless; a folder that
// cannot be read gives nothing and the walk goes on.
//
//   TParcoursRecherche parcours;
//   parcours.Motifs = DecouperMotifs(QStringLiteral("*.orv"));
//   parcours.SurEntree = [](const QString& ADossier, const QFileInfo& AEntree) { ... };
//   parcours.RechercheGenerale(QStringLiteral("/home/planning"));
//
// The start folder "" stands for the root of the file system.
//
// Threads: one thread at a time.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class QFileInfo;

namespace orv {

class TParcoursRecherche
{
public:
    QStringList Motifs;
    bool Arret = false;
    uint32_t CompteurFichiersTrouves = 0;
    uint32_t CompteurDossiersScannes = 0;

    std::function<void()> AvantDossier;
    // An entry found in the folder AChemin (as it was walked).
    std::function<void(const QString& AChemin, const QFileInfo& AEntree)> SurEntree;
    // A folder was searched for one pattern.
    std::function<void()> SurDossierCherche;

    // The whole walk from ALecteur; the counters start again at 0. True when it ended on the
    // stop request.
    bool RechercheGenerale(const QString& ALecteur);
    // Searches one folder for every pattern.
    void RechercheOV(const QString& AChemin);

private:
    void AjouterSousDossiers(const QString& AChemin, QStringList& AListe) const;
    // Walks every folder of ASource, appending their sub-folders to ACible; false on a stop.
    bool ParcourirNiveau(const QStringList& ASource, QStringList& ACible);

    QStringList FList1;
    QStringList FList2;
};

} // namespace orv
