/*
 * Runs a caller's work while a waiting window is up, through one table of replaceable hooks. A
 * public routine fills its hook with the default if it is empty, then calls whatever the hook
 * holds. The defaults build a plain form and tie its display to a local guard, so the form goes
 * away when the work returns or throws. InstallerProceduresAttenteSkinnees overwrites the hooks
 * with versions that go through the skinned window, and those read the window back through
 * ProgressionCourante while the work runs.
 */
#include "runtime/patience/RoutinesPatience.h"

#include "runtime/patience/MenuMemo.h"
#include "runtime/patience/PatienceCompteur.h"
#include "runtime/patience/PatienterImp.h"
#include "runtime/patience/Patience2.h"
#include "runtime/patience/Patienter.h"
#include "runtime/patience/SXSkinPatience.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ProceduresAttente.h"
#include "runtime/controles/ControlesProduit.h"

#include <memory>

namespace orv {

namespace {

// Shared by the routines below and handed out by reference through CrochetsPatience, so an
// assignment made there changes the later calls of that routine for the whole program.
TCrochetsPatience GCrochets;

// Shows a plain form for the life of a work, then hides and frees it whichever way the work ends.
template <class F>
class TFormeMontree
{
public:
    explicit TFormeMontree(Possede<F> AForme) : FForme(std::move(AForme)) { FForme->Montrer(); }
    // Hiding comes first because FForme frees the form only after this body has run.
    ~TFormeMontree() { FForme->hide(); }
    TFormeMontree(const TFormeMontree&) = delete;
    TFormeMontree& operator=(const TFormeMontree&) = delete;
    F& operator*() const { return *FForme; }

private:
    Possede<F> FForme;
};

void PatienceImpParDefaut(const QString& AMessage, bool AAvecJauge, bool AAvecInterruption,
                          const TEvenementInterruption& AFaireSurInterruption, const TProcedurePatience& ATravail)
{
    // The callback and the message go to the form's constructor, and the gauge layout is set
    // before the guard shows the form, so it first appears with its final layout.
    auto forme = FairePossede<TPatienterImp>(nullptr, AFaireSurInterruption, AMessage);
    forme->AfficherJauge(AAvecJauge, AAvecInterruption);
    TFormeMontree<TPatienterImp> montree(std::move(forme));
    ATravail();
}

void Patience2ParDefaut(const QString& AText, const TProcedurePatience& ATravail)
{
    TFormeMontree<TPatience2> montree(FairePossede<TPatience2>(nullptr, AText));
    ATravail();
}

// Stores the default in the table on first use and returns the stored hook. The default is an
// ordinary argument, so callers build the whole default table on each call, even when the hook is
// already set: building it must stay free of side effects.
template <class H, class D>
H& Crochet(H& ACrochet, D ADefaut)
{
    if (!ACrochet)
        ACrochet = ADefaut;
    return ACrochet;
}

} // namespace

TCrochetsPatience& CrochetsPatience()
{
    return GCrochets;
}

TCrochetsPatience CrochetsPatienceParDefaut()
{
    TCrochetsPatience c;
    // The hook's parameter order differs from the helper's, and both booleans would swap without a
    // compile error: here the gauge flag comes before the callback and the interruption flag after
    // it.
    c.PatienceImp = [](const QString& m, const TProcedurePatience& p, bool jauge, const TEvenementInterruption& e,
                       bool interruption) { PatienceImpParDefaut(m, jauge, interruption, e, p); };
    c.PatienceImp2 = [](const QString& m, bool jauge, bool interruption, const TEvenementInterruption& e,
                        const TProcedurePatienceDonnee& p, void* d) {
        // Capturing by reference is enough, since the helper runs the work before it returns.
        PatienceImpParDefaut(m, jauge, interruption, e, [&] { p(d); });
    };
    c.Patience2 = [](const QString& t, const TProcedurePatience& p) { Patience2ParDefaut(t, p); };
    c.Patience2Donnee = [](const QString& t, const TProcedurePatienceDonnee& p, void* d) {
        Patience2ParDefaut(t, [&] { p(d); });
    };
    c.Patience2Methode = [](const QString& t, const TProcedurePatience& m) { Patience2ParDefaut(t, m); };
    c.Compteur = [](const QString& t, const TProcedurePatience& p, uint32_t compte) {
        TFormeMontree<TPatienceCompteur> forme(FairePossede<TPatienceCompteur>(nullptr, t));
        (*forme).SetValCompteur(compte);
        // With compte = 3 the form shows 3, 2, 1 and p runs three times. The test stops the
        // unsigned counter at 0, before it could wrap; a count of 0 shows and hides the form
        // without running p.
        for (uint32_t reste = compte; reste >= 1; --reste) {
            (*forme).MontrerCompte(reste);
            p();
        }
    };
    c.Patience = [](const QString& t, IActionPatience& a) {
        TFormeMontree<TPatienter> forme(FairePossede<TPatienter>(nullptr, t));
        a.Executer();
    };
    return c;
}

void ExecuterAvecPatienceImp(const QString& AMessage, const TProcedurePatience& AProc, bool AAvecJauge,
                             const TEvenementInterruption& AFaireSurInterruption, bool AAvecInterruption)
{
    Crochet(GCrochets.PatienceImp, CrochetsPatienceParDefaut().PatienceImp)(AMessage, AProc, AAvecJauge,
                                                                          AFaireSurInterruption, AAvecInterruption);
}

void ExecuterAvecPatienceProgression(const QString& AMessage, bool AAvecInterruption, const TTravailProgression& ATravail)
{
    // The progression is read inside the work, once the box is up; read before the call, it would
    // be whatever was current earlier. The work gets a bare pointer, to be used only while it
    // runs.
    ExecuterAvecPatienceImp(AMessage, [&] { ATravail(ProgressionCourante().get()); }, false, {}, AAvecInterruption);
}

void ExecuterAvecPatienceImp2(const QString& AMessage, bool AAvecJauge, bool AAvecInterruption,
                              const TEvenementInterruption& AFaireSurInterruption,
                              const TProcedurePatienceDonnee& AProc, void* AData)
{
    Crochet(GCrochets.PatienceImp2, CrochetsPatienceParDefaut().PatienceImp2)(AMessage, AAvecJauge, AAvecInterruption,
                                                                            AFaireSurInterruption, AProc, AData);
}

void ExecuterAvecPatience2(const QString& AText, const TProcedurePatience& AProc)
{
    Crochet(GCrochets.Patience2, CrochetsPatienceParDefaut().Patience2)(AText, AProc);
}

void ExecuterAvecPatience2Donnee(const QString& AText, const TProcedurePatienceDonnee& AProc, void* AData)
{
    Crochet(GCrochets.Patience2Donnee, CrochetsPatienceParDefaut().Patience2Donnee)(AText, AProc, AData);
}

void ExecuterAvecPatience2Methode(const QString& AText, const TProcedurePatience& AMethode)
{
    Crochet(GCrochets.Patience2Methode, CrochetsPatienceParDefaut().Patience2Methode)(AText, AMethode);
}

void ExecuterAvecCompteur(const QString& AText, const TProcedurePatience& AProc, uint32_t ACompte)
{
    Crochet(GCrochets.Compteur, CrochetsPatienceParDefaut().Compteur)(AText, AProc, ACompte);
}

void ExecuterAvecPatience(const QString& AText, IActionPatience& AAction)
{
    Crochet(GCrochets.Patience, CrochetsPatienceParDefaut().Patience)(AText, AAction);
}

// Replaces the hooks whatever they held, defaults included. Calls made before this keep to the
// plain forms.
void InstallerProceduresAttenteSkinnees(TControlesProduit& AControles)
{
    // The trace window's memo, like every skinned memo without a menu of its own, gets its menu.
    EnregistrerMenuMemo();
    GCrochets.PatienceImp = ExecuterAvecPatienceImpSkinnee;
    GCrochets.PatienceImp2 = ExecuterAvecPatienceImp2Skinnee;
    // The others show the skinned window with its endless gauge and their text.
    const auto derriere = [](const QString& ATexte, const TProcedurePatience& ATravail) {
        ExecuterAvecPatienceImpSkinnee(ATexte, ATravail, false, {}, false);
    };
    GCrochets.Patience2 = derriere;
    GCrochets.Patience2Methode = derriere;
    GCrochets.Patience2Donnee = [derriere](const QString& t, const TProcedurePatienceDonnee& p, void* d) {
        derriere(t, [&] { p(d); });
    };
    GCrochets.Patience = [derriere](const QString& t, IActionPatience& a) { derriere(t, [&] { a.Executer(); }); };
    GCrochets.Compteur = [](const QString& t, const TProcedurePatience& p, uint32_t compte) {
        ExecuterAvecPatienceImpSkinnee(t, [&] {
            // Fetched inside the work, because the box becomes the current progression only for
            // the duration of the call.
            IPtr<IProgression> progression = ProgressionCourante();
            progression->SetOptions(SXPOChiffreProgression);
            // The maximum is set before the value, so the bar starts full and then empties: with
            // compte = 3 it goes 3, 2, 1.
            progression->SetValeurMax(compte);
            progression->SetValeur(compte);
            for (uint32_t reste = compte; reste >= 1; --reste) {
                progression->SetValeur(reste);
                p();
            }
        }, true, {}, false);
    };
    // Registers a factory, not a window: a box is built each time the product asks for one, with
    // the default caption and the endless gauge.
    AControles.DefinirCreationBoitePatience(
        [] { return CreerPatienceSkinnee(TSXSkinPatience::CaptionParDefaut(), SXPOInfinie); });
}

} // namespace orv
