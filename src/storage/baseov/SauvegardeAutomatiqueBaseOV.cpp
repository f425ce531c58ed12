/*
 * Gives automatic saving its view of an open base: it reads and updates the task settings held by
 * the base and writes the backup copy. Settings are looked up again through the base at each call,
 * so nothing is cached here and a base without them is tolerated. The copy step reports through
 * its boolean result, the last error kept in the object and the event journal. Two pieces of state
 * last from one copy to the next: that error, and a flag that limits the notice about a kept copy
 * to one per object.
 */
#include "storage/baseov/SauvegardeAutomatiqueBaseOV.h"

#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/Erreur.h"
#include "data/base/FinJournalEcartee.h"
#include "platform/rtl/Format.h"
#include "runtime/application/JournauxEvenements.h"
#include "storage/baseov/Messages.h"
#include "storage/baseov/NetBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QFileInfo>

namespace orv {

TSauvegardeAutomatiqueBaseOV::TSauvegardeAutomatiqueBaseOV(TNetBaseOV& ANetBase) : FNetBase(ANetBase) {}

TSauvegardeAutomatiqueBaseOV::~TSauvegardeAutomatiqueBaseOV() = default;

// Single access point to the settings for the methods below. The result may be null and is fetched
// anew each time, so callers test it before use and do not keep it.
TParametresParametresTaches* TSauvegardeAutomatiqueBaseOV::Taches() const
{
    // Null comes back in two cases: the base has no BaseXiOV object yet or any more, or that
    // object itself returns no task settings.
    return FNetBase.BaseXiOV() ? FNetBase.BaseXiOV()->ParametresTaches() : nullptr;
}

QString TSauvegardeAutomatiqueBaseOV::NomBase()
{
    return FNetBase.GetNomBase();
}

TypeSauvegardeAutomatique TSauvegardeAutomatiqueBaseOV::SauvegardeAutomatique()
{
    TParametresParametresTaches* taches = Taches();
    // Without settings the caller gets a default-constructed value rather than an error, so it
    // cannot tell from the result alone that the settings were absent.
    return taches ? taches->SauvegardeAutomatique() : TypeSauvegardeAutomatique();
}

void TSauvegardeAutomatiqueBaseOV::SetSauvegardeAutomatiqueRepertoire(const QString& ARepertoire)
{
    // With no settings available the new directory is dropped silently; nothing is remembered for
    // a later call.
    if (TParametresParametresTaches* taches = Taches())
        taches->SetSauvegardeAutomatiqueRepertoire(ARepertoire);
}

void TSauvegardeAutomatiqueBaseOV::SetSauvegardeAutomatiqueDateProchaine(TDateTime ADate)
{
    // Same rule as for the directory: without settings the date is not stored, and the caller is
    // not told.
    if (TParametresParametresTaches* taches = Taches())
        taches->SetSauvegardeAutomatiqueDateProchaine(ADate);
}

// Returns true only when the copy was written. The second and third parameters are unnamed and
// have no effect. A false result has two meanings, told apart by FDerniereErreur: null when an
// existing copy was deliberately kept, set when the write failed. Both conditions of the first
// test are needed: if commits were dropped but no file bears the name ANomCopie, there is nothing
// to protect and the copy goes ahead.
bool TSauvegardeAutomatiqueBaseOV::CreerCopieDeLaBase(const QString& ANomCopie, bool, const QString&)
{
    // The opening dropped commits it could not read: the copy made before them is where the user
    // may find them again, so this run does not write over it.
    if (FinJournalEcartee(FNetBase) && QFileInfo::exists(ANomCopie)) {
        // Automatic saving can call this repeatedly, so the notice is traced for the first refusal
        // only; later refusals return false without a trace.
        if (!FCopieGardeeSignalee)
            if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
                journaux->TracerEvenement(stockagebaseov::MsgSourceJournal, stockagebaseov::MsgPrioriteAnomalie,
                                          Format(stockagebaseov::MsgCopieAutomatiqueGardee, {ANomCopie}),
                                          Format(stockagebaseov::MsgDetailCopieAutomatiqueGardee, {FNetBase.GetNomBase()}), 1);
        // Set even when no journal extension was found, so a journal that becomes available later
        // does not receive this notice from the same object.
        FCopieGardeeSignalee = true;
        // Clears the error of an earlier failed attempt, which would otherwise make this refusal
        // look like a write failure.
        FDerniereErreur = nullptr;
        return false;
    }
    // Replaces the previous result on each attempt: null means success, so a successful copy also
    // wipes out an older error.
    FDerniereErreur = FNetBase.EnregistrerUneCopieSous(ANomCopie, false);
    if (!FDerniereErreur)
        return true;
    // Unlike the kept-copy notice, a failure is traced at every attempt. The journal is optional:
    // without it the error is still available in FDerniereErreur, which stays set after the
    // return.
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(stockagebaseov::MsgSourceJournal, stockagebaseov::MsgPrioriteAnomalie,
                                  Format(stockagebaseov::MsgCopieAutomatiqueImpossible, {ANomCopie}),
                                  MessageErreurComplet(FDerniereErreur.get(), QStringLiteral("\n")), 1);
    return false;
}

} // namespace orv
