#pragma once
// The older waiting routines: run a work while a waiting form is shown, then hide and free the
// form, also when the work raises (the error reaches the caller). Each routine calls its hook,
// which takes the routine's plain form by default on first use; start-up installs the skinned
// waiting window in every hook (InstallerProceduresAttenteSkinnees).
//
//   ExecuterAvecCompteur("Import des élèves", [&] { importerSuivant(); }, lignes);

#include "runtime/application/ProceduresAttente.h"
#include "runtime/patience/PatienceSkinnee.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TControlesProduit;

// The work of ExecuterAvecPatience: its one operation runs it.
class IActionPatience
{
public:
    virtual void Executer() = 0;

protected:
    ~IActionPatience() = default;
};

using TRoutinePatienceImp = std::function<void(const QString&, const TProcedurePatience&, bool,
                                               const TEvenementInterruption&, bool)>;
using TRoutinePatienceImp2 = std::function<void(const QString&, bool, bool, const TEvenementInterruption&,
                                                const TProcedurePatienceDonnee&, void*)>;
using TRoutinePatience2 = std::function<void(const QString&, const TProcedurePatience&)>;
using TRoutinePatience2Donnee = std::function<void(const QString&, const TProcedurePatienceDonnee&, void*)>;
using TRoutinePatience2Methode = std::function<void(const QString&, const TProcedurePatience&)>;
using TRoutineCompteur = std::function<void(const QString&, const TProcedurePatience&, uint32_t)>;
using TRoutinePatience = std::function<void(const QString&, IActionPatience&)>;

// The hooks; an empty one takes its routine's default on the routine's next call.
struct TCrochetsPatience
{
    TRoutinePatienceImp PatienceImp;
    TRoutinePatienceImp2 PatienceImp2;
    TRoutinePatience2 Patience2;
    TRoutinePatience2Donnee Patience2Donnee;
    TRoutinePatience2Methode Patience2Methode;
    TRoutineCompteur Compteur;
    TRoutinePatience Patience;
};
TCrochetsPatience& CrochetsPatience();

void ExecuterAvecPatienceImp(const QString& AMessage, const TProcedurePatience& AProc, bool AAvecJauge,
                             const TEvenementInterruption& AFaireSurInterruption, bool AAvecInterruption);
void ExecuterAvecPatienceImp2(const QString& AMessage, bool AAvecJauge, bool AAvecInterruption,
                              const TEvenementInterruption& AFaireSurInterruption,
                              const TProcedurePatienceDonnee& AProc, void* AData);
void ExecuterAvecPatience2(const QString& AText, const TProcedurePatience& AProc);
void ExecuterAvecPatience2Donnee(const QString& AText, const TProcedurePatienceDonnee& AProc, void* AData);
void ExecuterAvecPatience2Methode(const QString& AText, const TProcedurePatience& AMethode);
// AProc runs ACompte times, the counter showing the passes left (ACompte down to 1).
void ExecuterAvecCompteur(const QString& AText, const TProcedurePatience& AProc, uint32_t ACompte);
void ExecuterAvecPatience(const QString& AText, IActionPatience& AAction);
// A long computation behind the waiting box of ExecuterAvecPatienceImp captioned AMessage (with
// its interrupt button when AAvecInterruption): the work is handed the box as its progression, to
// report to and poll for an interruption (null when the box in place is no progression).
void ExecuterAvecPatienceProgression(const QString& AMessage, bool AAvecInterruption, const TTravailProgression& ATravail);

// The defaults, on the plain forms.
TCrochetsPatience CrochetsPatienceParDefaut();

// Start-up: the skinned waiting window in every hook and as the product's waiting box, and the
// skinned memos' own menu (EnregistrerMenuMemo).
void InstallerProceduresAttenteSkinnees(TControlesProduit& AControles);

} // namespace orv
