// Start-up of the calendars' kind: explicit, in dependency order, once.

#include "exchange/genres/calendriers/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/calendriers/ExportCalendrier.h"
#include "exchange/genres/calendriers/ImportCalendrier.h"
#include "exchange/genres/calendriers/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width.
std::vector<TypeViewImportExportPRS> ChampsCalendriers()
{
    // The first text of a row is the field's name, not its column header. The two can differ: the
    // header text declared for the field DOMAINE is "PERIODE", while that of PERIODE is
    // "PERIODECAL".
    return {
        {"NUMERO", &GenresCalendriers_RS_AffNUMERO, 10},
        {"NOM", &GenresCalendriers_RS_AffNOM, 30},
        {"PERIODE", &GenresCalendriers_RS_AffPERIODE, 12},
        {"DOMAINE", &GenresCalendriers_RS_AffDOMAINE, 255},
    };
}

} // namespace

void InitialiserModule_exchange_genres_calendriers()
{
    // The flag is raised before the calls below, so a call that comes back here during start-up
    // returns at once.
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_exchange_ov_vues();
    // The list holds the addresses of the nine texts of Messages.h; a text added there has to be
    // added here too.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresCalendriers_RS_ColNUMERO,
        &GenresCalendriers_RS_ColNOM,
        &GenresCalendriers_RS_ColPERIODE,
        &GenresCalendriers_RS_ColDOMAINE,
        &GenresCalendriers_RS_AffNUMERO,
        &GenresCalendriers_RS_AffNOM,
        &GenresCalendriers_RS_AffPERIODE,
        &GenresCalendriers_RS_AffDOMAINE,
        &GenresCalendriers_RS_SixiemePeriode,
    });
    EnregistrerClasse<TExportCalendrier>();
    EnregistrerClasse<TImportCalendrier>();
    EnregistrerTypesCalendriers();
}

void EnregistrerTypesCalendriers()
{
    // Both directions share one name and the same rows. This function does not look at the
    // start-up flag, so it can run again.
    EnregistrerTypeExportOV(QStringLiteral("Calendrier"), {&TExportCalendrier::MetaClasse(), ChampsCalendriers(), {}, nullptr});
    EnregistrerTypeImportOV(QStringLiteral("Calendrier"), {&TImportCalendrier::MetaClasse(), ChampsCalendriers(), {}, nullptr});
}

} // namespace orv
