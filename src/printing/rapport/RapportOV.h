#pragma once
// The report of every print dialog of the program: the engine's report stamped with the
// program's identity. Its page header names the main establishment on the left and the open
// base by its file name cut before its first dot ("Lycee.2012.orv" gives "Lycee"); every print
// block is outlined when the developer option "TraceCadre" was on when the report was made.
//
//   TRapportOV rapport(TIdentiteRapportOV{etablissement, cheminBase, OptionsImpressionOV().TraceCadre});
//
// Threads: the user-interface thread only.

#include "printing/moteur/Rapport.h"

#include <QString>

namespace orv {

// What the report takes of the open base and of the developer options, handed in.
struct TIdentiteRapportOV
{
    // The name of the main establishment.
    QString NomEtablissementPrincipal;
    // The open base's file (with or without its folder and extension).
    QString FichierBase;
    // The developer option "TraceCadre".
    bool TraceCadre = false;
};

class TRapportOV : public TRapport
{
public:
    explicit TRapportOV(const TIdentiteRapportOV& AIdentite);

    // The file name without its folder, cut before its first dot.
    static QString NomBaseRapport(const QString& AFichierBase);
};

} // namespace orv
