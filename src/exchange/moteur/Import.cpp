/*
 * Runs an import between CommencerModifications and either ValiderModifications or
 * AnnulerModifications. For each tuple the fields are reset, filled by the source, checked for
 * mandatory values, then submitted to ValiderTuple; a failure at one of these stages is reported
 * and the loop moves on. An exception that leaves the loop finalises the source, cancels the
 * modifications, finalises the import and reaches the caller.
 */
#include "exchange/moteur/Import.h"

#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/Messages.h"
#include "exchange/moteur/SourceImport.h"
#include "platform/rtl/Format.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImport, TImportExport)

TImport::TImport() = default;

TImport::~TImport() = default;

void TImport::PreparerImport(const TOptionsFormatImportExport&) {}

void TImport::FinaliserImport() {}

bool TImport::ValiderTuple(int32_t, TCorrespondanceImport&, const TypeHandlerImportExport&) { return true; }

int32_t TImport::LancerImport(TSourceImport& ASource, TCorrespondanceImport& ACorrespondance,
                              const TypeHandlerImportExport& AHandlerErreur)
{
    // Lets the run report without testing each time whether the caller gave a handler.
    const auto signaler = [&AHandlerErreur](TypeCodeValidationImportExport ACode, TObject* ASender,
                                            const EExceptionImportExport* AExcept, int32_t ANumero) {
        if (AHandlerErreur)
            AHandlerErreur(ACode, ASender, AExcept, ANumero);
    };
    // Outside the try: if this step raises, neither AnnulerModifications nor FinaliserImport is
    // called.
    InitialiserImport(ACorrespondance);
    int32_t acceptes = 0;
    try {
        CommencerModifications();
        ASource.InitialiserSource();
        try {
            int32_t numero = 0;
            while (ASource.ProchainTupleImport()) {
                // Counts the tuples read, from 1, rejected ones included, so a reported number
                // matches the place in the source; acceptes counts only those that pass
                // ValiderTuple.
                ++numero;
                // Must precede the reading: a column without a value in this tuple would otherwise
                // leave the previous tuple's value in its field.
                InitialiserChamps();
                try {
                    ASource.ImporterTuple(ACorrespondance);
                } catch (const EExceptionImportExport& e) {
                    signaler(CodeIELectureTuple, this, &e, numero);
                    continue;
                }
                if (!ValiderChampsObligatoires(AHandlerErreur, numero)) {
                    signaler(CodeIETupleIncomplet, &ASource, nullptr, numero);
                    continue;
                }
                if (ValiderTuple(numero, ACorrespondance, AHandlerErreur))
                    ++acceptes;
                else
                    signaler(CodeIETupleRefuse, &ASource, nullptr, numero);
            }
            // Done once after the last tuple and before the modifications are validated, so an
            // exception raised here still cancels them.
            ValiderEtTransfererImport(ACorrespondance, AHandlerErreur);
            ValiderModifications();
        } catch (...) {
            // Clean-up only: the same exception goes on to the caller.
            ASource.FinaliserSource();
            throw;
        }
        ASource.FinaliserSource();
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        AnnulerModifications();
        FinaliserImport();
        throw;
    }
    FinaliserImport();
    return acceptes;
}

bool TImport::ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, int32_t)
{
    bool valide = true;
    for (int32_t i = 0; i < GetNbChamps(); ++i)
        if (!GetChamp(i)->ObligationsValeursValidees(AHandlerErreur)) {
            valide = false;
            // Without a handler the first failure settles the answer. With one, the loop goes on
            // so that the remaining fields can report their own failures for the same tuple.
            if (!AHandlerErreur)
                return false;
        }
    return valide;
}

TChampImport* TImport::GetChampParPath(const QString& APath) const
{
    TChampImportExport* champ = ChercherChampParPath(APath);
    if (champ == nullptr)
        return nullptr;
    // An unknown path has already returned none; a field of another class raises instead, with its
    // path in the message.
    auto* champImport = dynamic_cast<TChampImport*>(champ);
    if (champImport == nullptr)
        throw EInvalidCast(Format(QString::fromUtf8(MessagesMoteurImportExport::PasUnChampImport), {champ->GetPath()}));
    return champImport;
}

} // namespace orv
