/*
 * Runs work through three replaceable procedures held in one global record, which either call the
 * work directly or wrap it in a waiting box. The wrapped form publishes its box as the current
 * progression while the work runs, then restores the previous one, so nested operations unwind in
 * order. Calculations add a busy flag and a step function that lets messages through and polls for
 * interruption.
 */
#include "runtime/application/ProceduresAttente.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

IPtr<IProgression> GProgression;

TProceduresAttente ProceduresLibrairie()
{
    TProceduresAttente p;
    p.Attente = [](const TTravailAttente& t) { t(); };
    p.AttenteCompteur = [](int32_t n, const TTravailEtape& t) {
        for (int32_t restant = n; restant > 0; --restant)
            t(restant);
    };
    // Read at call time, so work started inside a boxed operation reports to that box; the pointer
    // is null when there is none.
    p.AttenteProgression = [](const TTravailProgression& t) { t(GProgression.get()); };
    return p;
}

TProceduresAttente GProcedures = ProceduresLibrairie();

// Shows the box for the duration of a work and makes it the current progression.
class TBoiteVisible
{
public:
    explicit TBoiteVisible(IPtr<IProgression> ABoite) : FBoite(std::move(ABoite)), FPrecedente(GProgression)
    {
        if (FBoite)
            FBoite->Afficher();
        // Current only once shown: a box that fails to show is freed with the error and must
        // not stay behind as the current progression.
        GProgression = FBoite;
    }
    ~TBoiteVisible()
    {
        // The outer progression is back in place before the box is hidden, also when the work
        // raised.
        GProgression = FPrecedente;
        if (FBoite)
            FBoite->Masquer();
    }
    TBoiteVisible(const TBoiteVisible&) = delete;
    TBoiteVisible& operator=(const TBoiteVisible&) = delete;
    IProgression* Boite() const { return FBoite.get(); }

private:
    IPtr<IProgression> FBoite;
    IPtr<IProgression> FPrecedente;
};

} // namespace

TProceduresAttente& ProceduresAttente()
{
    return GProcedures;
}

void ReinitialiserProceduresAttente()
{
    GProcedures = ProceduresLibrairie();
}

void ExecuterAvecAttente(const TTravailAttente& ATravail)
{
    GProcedures.Attente(ATravail);
}

void ExecuterAvecAttenteCompteur(int32_t ANombreEtapes, const TTravailEtape& ATravail)
{
    GProcedures.AttenteCompteur(ANombreEtapes, ATravail);
}

void ExecuterAvecProgression(const TTravailProgression& ATravail)
{
    GProcedures.AttenteProgression(ATravail);
}

void ExecuterCalculAvecProgression(const std::function<void(const TTravailProgression&)>& AAttente,
                                   const TTravailProgression& ATravail, bool& AEnCours)
{
    // Clears the flag on every exit, exceptions included. The flag is not tested on entry, so the
    // caller checks it first; AAttente must run the work before returning, or the flag drops too
    // early.
    struct TFinCalcul
    {
        bool& EnCours;
        ~TFinCalcul() { EnCours = false; }
    } fin{AEnCours};
    AEnCours = true;
    if (AAttente)
        AAttente(ATravail);
    else
        ExecuterAvecProgression(ATravail);
}

bool EtapeCalculInterrompue(const std::function<void()>& ALaisserPasser, IProgression* AProgression)
{
    // Messages go first, so a click on the interrupt button can be handled before Interruption is
    // read below.
    if (ALaisserPasser)
        ALaisserPasser();
    else
        QCoreApplication::processEvents();
    if (!AProgression)
        return false;
    AProgression->Progresser(1);
    return AProgression->Interruption();
}

IPtr<IProgression>& ProgressionCourante()
{
    return GProgression;
}

void InstallerProceduresAttenteProduit(std::function<IPtr<IProgression>()> ACreerBoite)
{
    // The three procedures share this one maker and call it anew for each operation.
    auto creer = std::make_shared<std::function<IPtr<IProgression>()>>(std::move(ACreerBoite));
    GProcedures.Attente = [creer](const TTravailAttente& t) {
        TBoiteVisible boite((*creer)());
        t();
    };
    GProcedures.AttenteCompteur = [creer](int32_t n, const TTravailEtape& t) {
        TBoiteVisible boite((*creer)());
        // A negative count is raised to 0, since converting -1 to uint32_t would give 4294967295.
        if (boite.Boite())
            boite.Boite()->SetValeurMax(uint32_t(std::max(n, 0)));
        for (int32_t restant = n; restant > 0; --restant) {
            // With n = 25 the box is given 20, then 10; with n = 7 its value is never set.
            if (boite.Boite() && restant % 10 == 0)
                boite.Boite()->SetValeur(uint32_t(restant));
            t(restant);
        }
    };
    GProcedures.AttenteProgression = [creer](const TTravailProgression& t) {
        TBoiteVisible boite((*creer)());
        // The work gets a plain pointer, null when no box was made, and must not keep it after
        // returning.
        t(boite.Boite());
    };
}

} // namespace orv
