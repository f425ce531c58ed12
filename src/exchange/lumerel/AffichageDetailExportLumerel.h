#pragma once
// TAffichageDetailExportLumerel: the rows of a course's export detail, one a one-week course,
// kept in the order they are shown (by date, then by week) and read by their rank.
//
//   TAffichageDetailExportLumerel table;
//   table.Ajouter(ligne);
//   if (table.EstExportImpossible(0)) peindreEnRouge(table.StrInformation(0));
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// One row: the texts are computed while the one-week course exists and kept as they are.
struct TypeAffichageDetailExportLumerel
{
    uint32_t NumeroCours = 0;
    TDateTime Date;
    uint32_t NumeroSemaine = 0;
    QString DureeDuCours;
    QString Periode;
    QString LibelleMatiere;
    QString ClasseDuCours;
    QString ProfesseurDuCours;
    QString Information;
    bool ExportImpossible = false;
    bool ExportNotation = false;
};

// The explanation of a course's findings: why it is not exported (its reasons joined by ", "),
// or that it is exported as a teaching service only; empty otherwise.
QString TexteInformationLumerel(const TypeInfosComplementairesLumerel& AInfos);

class TAffichageDetailExportLumerel
{
public:
    void Vider() { FLignes.clear(); }
    // Inserted at its place: by date, then by week, after the rows equal to it.
    void Ajouter(TypeAffichageDetailExportLumerel ALigne);
    uint32_t NombreLignes() const { return uint32_t(FLignes.size()); }
    // The row at a rank; a rank out of the table reads as an empty row.
    const TypeAffichageDetailExportLumerel& Ligne(uint32_t ANoLigne) const;

    QString StrDureeCours(uint32_t ANoLigne) const { return Ligne(ANoLigne).DureeDuCours; }
    QString StrPeriode(uint32_t ANoLigne) const { return Ligne(ANoLigne).Periode; }
    QString StrLibelleMatiere(uint32_t ANoLigne) const { return Ligne(ANoLigne).LibelleMatiere; }
    QString StrClasseDuCours(uint32_t ANoLigne) const { return Ligne(ANoLigne).ClasseDuCours; }
    QString StrProfesseurDuCours(uint32_t ANoLigne) const { return Ligne(ANoLigne).ProfesseurDuCours; }
    QString StrInformation(uint32_t ANoLigne) const { return Ligne(ANoLigne).Information; }
    bool EstExportImpossible(uint32_t ANoLigne) const { return Ligne(ANoLigne).ExportImpossible; }
    bool EstExportNotation(uint32_t ANoLigne) const { return Ligne(ANoLigne).ExportNotation; }

private:
    std::vector<TypeAffichageDetailExportLumerel> FLignes;
};

} // namespace orv
