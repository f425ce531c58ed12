#pragma once
// How a course reaches Lumerel week by week: the rows of its export detail, built as the export
// builds its courses (a placed course split into one course a week; a parent's sub-courses,
// placed ones split, unplaced ones as they are) inside a simulation transaction that is always
// rolled back, with course compacting locked and the course cursor put back.
//
//   TAffichageDetailExportLumerel table;
//   TContexteDetailExportLumerel contexte{base, parametres};
//   const TResultatDetailExportLumerel r = RemplirDetailExportLumerel(contexte, cours, table);
//   if (r.AAfficher) ...
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiOV;
class TAffichageDetailExportLumerel;
struct IParametresUtilisateurClient;

struct TContexteDetailExportLumerel
{
    TBaseXiOV& Base;
    // The user's display settings the texts of classes, teachers and subject follow.
    const IParametresUtilisateurClient& Parametres;
    // Called before the transaction: notes what the course sheet holds and answers how to put it
    // back, which is called once the transaction is rolled back (also on an exception). None
    // without a course sheet.
    std::function<std::function<void()>()> GarderFicheCours;
};

struct TResultatDetailExportLumerel
{
    // There is at least one row.
    bool AAfficher = false;
    // One of the rows is a service-only export: the information column shows.
    bool AvecInformation = false;
};

// Empties the table and fills it with the rows of the course; nothing for a course that does not
// exist, cannot be exported or is not exported. Raises what the split raises, the base as it was.
TResultatDetailExportLumerel RemplirDetailExportLumerel(const TContexteDetailExportLumerel& AContexte, uint32_t ACours,
                                                        TAffichageDetailExportLumerel& ATable);

} // namespace orv
