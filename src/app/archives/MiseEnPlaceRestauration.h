#pragma once
// TMiseEnPlaceRestauration: puts a restored tree, written whole in a temporary folder, into its
// target folder by renames only (both lie on one disk), and can undo it whole. A file of the
// target that a restored one replaces exchanges its place with it in one step (renameat2's
// RENAME_EXCHANGE), then goes aside into a folder of the temporary, so that a program stopped at
// any point leaves a whole file at the target's name (the base among them) and an undo puts the
// former one back; a folder of the tree absent from the target moves in one rename, one present
// is entered. A link in the target is replaced like a file, never followed. A file system that
// cannot exchange gets the two renames of old (aside, then in).
//
//   TMiseEnPlaceRestauration placement(fichiers, temp + "/nouveau", dossier, temp + "/ancien");
//   if (TStatut s = placement.Placer(); !s) { placement.Annuler(); ... }
//
// Threads: the caller's only.

#include "platform/rtl/Statut.h"

#include <QString>

#include <vector>

namespace orv {

class TSystemeFichiers;

class TMiseEnPlaceRestauration
{
public:
    // ASource: the restored tree; ACible: the target folder; ACote: where replaced files go.
    TMiseEnPlaceRestauration(TSystemeFichiers* AFichiers, QString ASource, QString ACible, QString ACote);

    // Moves every entry of the source into the target; on failure, what was moved stays moved
    // until Annuler.
    [[nodiscard]] TStatut Placer();
    // Puts the target back as it was before Placer, last move first.
    void Annuler();

private:
    struct TDeplacement
    {
        QString Depuis;     // where the restored entry was, in the source
        QString Vers;       // where it went, in the target
        QString Remplace;   // where the target's former entry went aside; empty when none
        bool Echange;       // put in by an exchange with the former entry
    };

    TStatut PlacerDossier(const QString& ARelatif);
    TStatut Deplacer(const QString& ARelatif, bool ARemplacer);
    // FFichiers->Echanger; AEchangeImpossible when the file system has no exchange.
    bool Echanger(const QString& APremier, const QString& ASecond, bool& AEchangeImpossible);

    TSystemeFichiers* FFichiers;
    QString FSource;
    QString FCible;
    QString FCote;
    std::vector<TDeplacement> FFaits;
};

} // namespace orv
