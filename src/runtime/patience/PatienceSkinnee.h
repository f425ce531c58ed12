#pragma once
// The skinned waiting window as the program asks for it: made on the application with the skin
// manager's first skin data (when a skin manager is registered), and the routines that run a
// work behind one. The window is the current progression (ProgressionCourante) while the work
// runs, and is hidden and freed afterwards, also when the work raises.
//
//   ExecuterAvecPatienceImpSkinnee("Chargement de la base", [&] { charger(); }, false, {}, true);

#include "runtime/application/Progression.h"

#include "core/objet/IPtr.h"

#include <QString>

#include <functional>

class QObject;

namespace orv {

using TProcedurePatience = std::function<void()>;
using TProcedurePatienceDonnee = std::function<void(void* AData)>;
// Called on interruption by the older waiting forms; the skinned routines take it and leave it.
using TEvenementInterruption = std::function<void(QObject* ASender)>;

IPtr<IProgression> CreerPatienceSkinnee(const QString& ACaption, TSXPatienceOptions AOptions);

// The options of a run: the endless gauge unless AAvecJauge asks for the bar, and the interrupt
// button with AAvecInterruption.
TSXPatienceOptions OptionsExecutionPatience(bool AAvecJauge, bool AAvecInterruption);

void ExecuterAvecPatienceImpSkinnee(const QString& AMessage, const TProcedurePatience& AProc, bool AAvecJauge,
                                    const TEvenementInterruption& AFaireSurInterruption, bool AAvecInterruption);
void ExecuterAvecPatienceImp2Skinnee(const QString& AMessage, bool AAvecJauge, bool AAvecInterruption,
                                     const TEvenementInterruption& AFaireSurInterruption,
                                     const TProcedurePatienceDonnee& AProc, void* AData);

} // namespace orv
