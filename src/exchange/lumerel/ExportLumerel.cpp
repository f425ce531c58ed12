/*
 * Runs the preparation of the courses and the making of the Lumerel files as one bracketed
 * operation, so that the base is changed only while the files are being made. Each export builds a
 * context, then opens a scoped run whose destructor rolls back; inside that scope the courses are
 * prepared first and the files built from them second. The fate of the groups is decided once the
 * scope has closed, and a failure that is caught becomes a status.
 */
#include "exchange/lumerel/ExportLumerel.h"

#include "business/relations/Compactage.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dbase/ExceptionsDBase.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "exchange/lumerel/FichiersLumerel.h"
#include "exchange/lumerel/Messages.h"
#include "exchange/lumerel/PreparationLumerel.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"

#include <exception>

namespace orv {

namespace {

// The general text comes first and the reason follows on its own line, so a caller can recognise
// the failure by its start.
TStatut Echec(const QString& ARaison) { return TStatut::Echec(TxtOuDefaut(u"SupDBaseErreurEcriture", QString::fromUtf8(MessagesLumerel::ErreurEcriture)) + QLatin1Char('\n') + ARaison); }

// One run: the waiting box shown, course compacting locked (when asked) and a simulation
// transaction open; on every way out, the transaction rolled back, the lock released and the box
// closed.
class TDeroulementLumerel
{
public:
    TDeroulementLumerel(TBaseXiOV& ABase, IProgression* APatience, bool AVerrouiller)
        : FPatience(APatience), FVerrou(AVerrouiller)
    {
        if (FPatience) {
            FPatience->SetChangeTitre(LoadResString(SupDBase_RS_PreparationExport));
            FPatience->Afficher();
        }
        if (FVerrou)
            VerrouillerCompactage();
        // A constructor that throws gets no destructor call, so the handler has to undo the lock
        // and the box itself.
        try {
            FTransaction = ABase.CreerTransaction(true);
        } catch (...) {
            // Clean-up only: the same exception goes on to the caller.
            Terminer();
            throw;
        }
    }
    ~TDeroulementLumerel()
    {
        try {
            if (FTransaction)
                FTransaction->Rollback();
        } catch (...) {
            // Nothing better to do: the run is over either way.
        }
        // Outside the try block, so that a rollback that throws still releases the lock and hides
        // the box.
        Terminer();
    }
    TDeroulementLumerel(const TDeroulementLumerel&) = delete;
    TDeroulementLumerel& operator=(const TDeroulementLumerel&) = delete;

    void Titre(const QString& ATitre)
    {
        if (FPatience)
            FPatience->SetChangeTitre(ATitre);
    }

private:
    void Terminer()
    {
        if (FVerrou)
            DeverrouillerCompactage();
        if (FPatience)
            FPatience->Masquer();
    }

    IProgression* FPatience;
    bool FVerrou;
    IPtr<ITransactionBase> FTransaction;
};

TContexteExportLumerel Contexte(TBaseXiOV& ABase, const TParametresExportLumerel& AParametres)
{
    TContexteExportLumerel c(ABase);
    // Week bits outside DomainePlein are masked off before the period is bounded.
    c.Semaines = AParametres.Semaines & DomainePlein;
    c.Version = AParametres.Version;
    BornerPeriodeLumerel(c, AParametres.Debut, AParametres.Fin);
    return c;
}

// Supprimer and Conserver answer at once. Demander leaves the switch and calls the question only
// if there are groups, asking is permitted and a question was supplied; in its other cases the
// groups are kept.
bool DecisionGroupes(const TParametresExportLumerel& AParametres, const TListeGroupesEtCompositions& AGroupes,
                     bool AQuestionPermise)
{
    switch (AParametres.GestionGroupes) {
    case TypeGestionGroupesLumerel::Supprimer: return false;
    case TypeGestionGroupesLumerel::Conserver: return true;
    case TypeGestionGroupesLumerel::Demander: break;
    }
    if (AGroupes.empty() || !AQuestionPermise || !AParametres.DemanderConservation)
        return true;
    return AParametres.DemanderConservation(AGroupes);
}

} // namespace

TStatut ExporterVersLumerel(TBaseXiOV& ABase, const QString& ARepertoire, const TParametresExportLumerel& AParametres,
                            bool& AConserverGroupes, TListeGroupesEtCompositions& AGroupes)
{
    AGroupes.clear();
    TContexteExportLumerel contexte = Contexte(ABase, AParametres);
    TStatut statut;
    // The run ends with the try block, so the base is rolled back and the box hidden before any
    // question is asked. AGroupes lies outside it and keeps its content, even when the writing
    // fails after the preparation.
    try {
        TDeroulementLumerel deroulement(ABase, AParametres.Patience, true);
        PreparerCoursLumerel(contexte, AGroupes);
        deroulement.Titre(LoadResString(SupDBase_RS_ExportEnCours));
        statut = GenererFichiersLumerel(contexte, ARepertoire);
    } catch (const Exception& e) {
        statut = Echec(e.Message());
    } catch (const std::exception& e) {
        statut = Echec(QString::fromLocal8Bit(e.what()));
    }
    // The groups of a failed export are nothing to keep.
    AConserverGroupes = statut && DecisionGroupes(AParametres, AGroupes, true);
    return statut;
}

// AParametres is a copy: replacing its weeks and end date leaves the caller's parameters as they
// were.
TStatut ExporterVersLumerelDepuisDate(TBaseXiOV& ABase, const QString& ARepertoire, TParametresExportLumerel AParametres,
                                      bool& AConserverGroupes, TListeGroupesEtCompositions& AGroupes)
{
    AParametres.Semaines = DomainePlein;
    AParametres.Fin = ABase.ParametresTemps()->DerniereDate();
    return ExporterVersLumerel(ABase, ARepertoire, AParametres, AConserverGroupes, AGroupes);
}

// This run takes no compacting lock, asks no question (Demander keeps the groups) and turns only
// EDBError into a status; other exceptions reach the caller after the rollback.
TStatutOu<IPtr<ICollectionFluxImportExport>> PreparerFluxLumerel(TBaseXiOV& ABase, TParametresExportLumerel AParametres,
                                                                 bool& AConserverGroupes,
                                                                 TListeGroupesEtCompositions& AGroupes)
{
    AGroupes.clear();
    AParametres.Semaines = DomainePlein;
    AParametres.Fin = ABase.ParametresTemps()->DerniereDate();
    TContexteExportLumerel contexte = Contexte(ABase, AParametres);
    IPtr<ICollectionFluxImportExport> flux;
    TStatut statut;
    try {
        TDeroulementLumerel deroulement(ABase, AParametres.Patience, false);
        PreparerCoursLumerel(contexte, AGroupes);
        deroulement.Titre(LoadResString(SupDBase_RS_ExportEnCours));
        // Built before the scope ends, while the split courses and new groups are still in the
        // base.
        flux = ConstruireFluxLumerel(contexte);
    } catch (const EDBError& e) {
        // A file the format cannot hold: no flow at all.
        statut = Echec(e.Message());
    }
    AConserverGroupes = statut && DecisionGroupes(AParametres, AGroupes, false);
    if (!statut)
        return statut;
    return flux;
}

} // namespace orv
