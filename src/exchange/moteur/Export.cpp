/*
 * Runs an export: prepares the export, then the target, writes tuples one by one, and undoes the
 * preparation in reverse order on success and on failure alike. Engine errors raised while writing
 * a tuple go to the handler and the loop continues; other exceptions pass through the clean-up to
 * the caller. The typed field getters share one checked cast.
 */
#include "exchange/moteur/Export.h"

#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/Messages.h"
#include "platform/rtl/Format.h"
#include "runtime/application/Progression.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TExport, TImportExport)

namespace {

// No field stays no field; a field of another class raises with its path, so callers can tell an
// unknown name from a field that cannot be exported.
TChampExport* EnChampExport(TChampImportExport* AChamp)
{
    if (AChamp == nullptr)
        return nullptr;
    auto* champExport = dynamic_cast<TChampExport*>(AChamp);
    if (champExport == nullptr)
        throw EInvalidCast(Format(QString::fromUtf8(MessagesMoteurImportExport::PasUnChampExport), {AChamp->GetPath()}));
    return champExport;
}

} // namespace

TExport::TExport() = default;

TExport::~TExport() = default;

void TExport::FinaliserExport() {}

ListeString TExport::ChampsANePasSelectionnerAutomatiquement() const { return {}; }

int32_t TExport::LancerExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance,
                              const TypeHandlerImportExport& AHandlerErreur, IProgression* AProgression)
{
    FProgression = AProgression;
    int32_t ecrits = 0;
    InitialiserExport(ACible);
    try {
        // Outside the inner try: if the target fails to initialise, FinaliserCible is not called,
        // but FinaliserExport is.
        ACible.InitialiserCible(ACorrespondance);
        try {
            int32_t compte = 0;
            // The tuple is fetched before the limit is tested: with a limit of 5 and 8 tuples, a
            // sixth is fetched and not written. The limit counts attempts, so 5 with one failure
            // writes 4.
            while (ProchainTupleExport(ACible, ACorrespondance) && (FNombreTuple == -1 || compte < FNombreTuple)) {
                if (FProgression)
                    FProgression->SetValeur(static_cast<uint32_t>(FCptData));
                // Raised before the write, so the handler gets tuple numbers from 1, with failed
                // tuples counted.
                ++compte;
                try {
                    ACible.ExporterTuple(ACorrespondance);
                    ++ecrits;
                } catch (const EExceptionImportExport& e) {
                    if (AHandlerErreur)
                        AHandlerErreur(CodeIEEcritureTuple, this, &e, compte);
                }
            }
        } catch (...) {
            // Clean-up only: the same exception goes on to the caller.
            ACible.FinaliserCible();
            throw;
        }
        // Kept out of the inner try, so an exception from this call does not run it a second time.
        ACible.FinaliserCible();
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        FinaliserExport();
        FProgression = nullptr;
        throw;
    }
    FinaliserExport();
    FProgression = nullptr;
    return ecrits;
}

TChampExport* TExport::GetChampParPath(const QString& APath) const { return EnChampExport(ChercherChampParPath(APath)); }

TChampExport* TExport::GetChampParNomRef(const QString& ANomRef) const
{
    return EnChampExport(ChercherChampParNomRef(ANomRef));
}

TChampExport* TExport::GetChamp(int32_t APosition) const { return EnChampExport(TImportExport::GetChamp(APosition)); }

} // namespace orv
