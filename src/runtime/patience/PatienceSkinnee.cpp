/*
 * Makes skinned waiting windows and runs a work behind one. Both run routines turn their two flags
 * into options, create the window and hand it to a local guard that shows it and publishes it as
 * the current progression. The work then runs on the calling thread, and the guard's destructor
 * undoes both steps.
 */
#include "runtime/patience/PatienceSkinnee.h"

#include "runtime/application/ProceduresAttente.h"
#include "runtime/patience/SXSkinPatience.h"

#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

namespace {

TSXbsSkinData* PremiereSkinData()
{
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    // Without a skin manager the window is made with null skin data.
    return gestion ? gestion->GetSkinData(1) : nullptr;
}

// Shows the window as the current progression for the life of a work, then hides it and
// empties the current progression, whichever way the work ends.
class TPatienceCourante
{
public:
    explicit TPatienceCourante(IPtr<IProgression> AProgression) : FProgression(std::move(AProgression))
    {
        // Shown before it is published: if showing raises, the destructor does not run and the
        // current progression has not been touched.
        FProgression->Afficher();
        ProgressionCourante() = FProgression;
    }
    ~TPatienceCourante()
    {
        // Emptied before the window is hidden, so the work's progression is no longer reachable
        // once its window goes.
        ProgressionCourante() = nullptr;
        FProgression->Masquer();
    }
    // A copy would hide the window and empty the progression a second time.
    TPatienceCourante(const TPatienceCourante&) = delete;
    TPatienceCourante& operator=(const TPatienceCourante&) = delete;

private:
    IPtr<IProgression> FProgression;
};

} // namespace

IPtr<IProgression> CreerPatienceSkinnee(const QString& ACaption, TSXPatienceOptions AOptions)
{
    // release() gives the window up to the IPtr, which holds it from then on.
    return IPtr<IProgression>(FairePossede<TSXSkinPatience>(nullptr, PremiereSkinData(), AOptions, ACaption).release());
}

TSXPatienceOptions OptionsExecutionPatience(bool AAvecJauge, bool AAvecInterruption)
{
    // No gauge with interruption gives SXPOInfinie and SXPOAvecInterruption together; a gauge
    // without interruption gives 0.
    TSXPatienceOptions options = AAvecJauge ? 0 : SXPOInfinie;
    if (AAvecInterruption)
        options |= SXPOAvecInterruption;
    return options;
}

void ExecuterAvecPatienceImpSkinnee(const QString& AMessage, const TProcedurePatience& AProc, bool AAvecJauge,
                                    const TEvenementInterruption&, bool AAvecInterruption)
{
    // The guard must be a named local: a temporary would be destroyed, and the window hidden,
    // before the work starts.
    TPatienceCourante patience(CreerPatienceSkinnee(AMessage, OptionsExecutionPatience(AAvecJauge, AAvecInterruption)));
    AProc();
}

void ExecuterAvecPatienceImp2Skinnee(const QString& AMessage, bool AAvecJauge, bool AAvecInterruption,
                                     const TEvenementInterruption&, const TProcedurePatienceDonnee& AProc, void* AData)
{
    TPatienceCourante patience(CreerPatienceSkinnee(AMessage, OptionsExecutionPatience(AAvecJauge, AAvecInterruption)));
    AProc(AData);
}

} // namespace orv
