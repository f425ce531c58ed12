/*
 * Runs the registered exporters one after the other from a fixed array whose index is the kind's
 * enum value. Enregistrer fills or empties a slot, and ExecuterExportsAutomatiques walks the slots
 * from 0 up, so the order of registration has no effect on the order of the run. Whatever an
 * exporter raises is caught around that single call and turned into a journal entry, and the loop
 * goes on with the next slot.
 */
#include "app/fichiers/ExportsAutomatiques.h"

#include "app/fichiers/Messages.h"
#include "core/objet/DictionnaireExtensions.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/JournauxEvenements.h"

#include <exception>

namespace orv {

namespace {

void JournaliserEchecExport(TypeExportAutomatique AType, int32_t AFrequence, const QString& ACause)
{
    // With no journal extension to be had, the failure goes unrecorded and the run still
    // continues.
    if (IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
        journaux->TracerEvenement(fichiers::CategorieJournalExport(), fichiers::PrioriteAvertissement(),
                                  fichiers::MsgExportAutomatiqueEchoue().arg(TExportsAutomatiques::NomType(AType), ACause),
                                  QString::number(AFrequence), 1);
}

} // namespace

void TExportsAutomatiques::Enregistrer(TypeExportAutomatique AType, Possede<IExportateurAutomatique> AExportateur)
{
    // SQL lands in slot 0 and CalendriersIcal in slot 4; a new kind needs
    // NombreTypesExportAutomatique raised with it, or its index falls outside the array.
    FExportateurs[static_cast<size_t>(AType)] = std::move(AExportateur);
}

bool TExportsAutomatiques::EstEnregistre(TypeExportAutomatique AType) const
{
    return FExportateurs[static_cast<size_t>(AType)] != nullptr;
}

void TExportsAutomatiques::ExecuterExportsAutomatiques(int AFrequence)
{
    for (size_t i = 0; i < FExportateurs.size(); ++i) {
        IExportateurAutomatique* exportateur = FExportateurs[i].get();
        if (!exportateur)
            continue;
        const auto type = static_cast<TypeExportAutomatique>(i);
        // The base is saved, or about to be closed: what an export could not do is told in the
        // journal, never by stopping the user's operation.
        try {
            // The try block sits inside the loop: placed around it, the first failure would skip
            // the remaining kinds.
            exportateur->ExporterAutomatiquement(AFrequence);
        } catch (const Exception& e) {
            JournaliserEchecExport(type, AFrequence, e.Message().isEmpty() ? fichiers::CauseInconnue() : e.Message());
        } catch (const std::exception& e) {
            // The text of a standard exception is read as UTF-8; an empty one is replaced by
            // CauseInconnue so that the entry still names a cause.
            const QString cause = QString::fromUtf8(e.what());
            JournaliserEchecExport(type, AFrequence, cause.isEmpty() ? fichiers::CauseInconnue() : cause);
        } catch (...) {
            JournaliserEchecExport(type, AFrequence, fichiers::CauseInconnue());
        }
    }
}

QString TExportsAutomatiques::NomType(TypeExportAutomatique AType)
{
    switch (AType) {
    case TypeExportAutomatique::SQL:
        return QStringLiteral("SQL");
    case TypeExportAutomatique::Lumerel:
        return QStringLiteral("Lumerel");
    case TypeExportAutomatique::ExportsTousTypes:
        return QStringLiteral("Exports");
    case TypeExportAutomatique::ImportsTousTypes:
        return QStringLiteral("Imports");
    case TypeExportAutomatique::CalendriersIcal:
        return QStringLiteral("Calendriers iCal");
    }
    // Reached by a value outside the enumerators; with no default label, compilers that check
    // switches can point out a kind left without a name.
    return QString();
}

} // namespace orv
