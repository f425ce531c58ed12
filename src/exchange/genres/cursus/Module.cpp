// Start-up of the cursus and modules' kind: explicit, in dependency order, once.

#include "exchange/genres/cursus/Module.h"

#include "core/objet/MetaInfo.h"
#include "domain/matieres/TypologieCours.h"
#include "exchange/genres/cursus/ExportCursusEtModules.h"
#include "exchange/genres/cursus/ImportCursusEtModules.h"
#include "exchange/genres/cursus/Messages.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// The ten fixed rows of the dialogs.
std::vector<TypeViewImportExportPRS> ChampsCursus()
{
    // The first text of a row is the reference name of a field, as in "CURCODE", not the column
    // header "CUR_CODE". It has to match the name the field is declared with, or the row
    // designates no field.
    return {
        {"NUMERO", &GenresCursus_RS_AffNUMERO, 10},   {"CURCODE", &GenresCursus_RS_AffCURCODE, 255},
        {"CURNOM", &GenresCursus_RS_AffCURNOM, 255},  {"MODCODE", &GenresCursus_RS_AffMODCODE, 255},
        {"MODNOM", &GenresCursus_RS_AffMODNOM, 255},  {"MATCODE", &GenresCursus_RS_AffMATCODE, 255},
        {"MATNOM", &GenresCursus_RS_AffMATNOM, 255},  {"MATID", &GenresCursus_RS_AffMATID, 255},
        {"MATECTS", &GenresCursus_RS_AffMATECTS, 5},  {"NATURE", &GenresCursus_RS_AffNATURE, 30},
    };
}

// The fixed rows, then one a course typology of the base (but "none"), by name.
TListeViewImportExportChamps ChampsCursusDeBase(const TContexteTypesOV& AContexte)
{
    TListeViewImportExportChamps champs;
    // The display name is loaded at each call and not kept, so the rows follow the language
    // current at that moment.
    for (const TypeViewImportExportPRS& c : ChampsCursus())
        champs.push_back({QString::fromLatin1(c.NomRef), LoadResString(*c.NomAffichage), c.TailleFixe});
    // Without a base or its typology table, the fixed rows are returned alone.
    if (AContexte.Base != nullptr && AContexte.Base->XiTypologieCours() != nullptr)
        for (const uint32_t t : AContexte.Base->XiTypologieCours()->NumerosArticlesSaufTypologieAucunTriesParNom()) {
            TypeTypologieCours typologie;
            // The reference name is built by the same NomChampTypologie as the importer's duration
            // fields, which is what ties the row to its field. The user sees the plain typology
            // name.
            if (AContexte.Base->XiTypologieCours()->TryGet(t, typologie))
                champs.push_back({NomChampTypologie(typologie.Nom), typologie.Nom, 8});
        }
    return champs;
}

} // namespace

void InitialiserModule_exchange_genres_cursus()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so a call that comes back here during the initialisation returns
    // at once.
    initialise = true;

    // The module of the views this kind registers with is started first, before anything of this
    // kind is declared.
    InitialiserModule_exchange_ov_vues();
    TModulesProcessus::DeclarerResourceStrings({
        &GenresCursus_RS_ColNUMERO,  &GenresCursus_RS_ColCURCODE, &GenresCursus_RS_ColCURNOM,
        &GenresCursus_RS_ColMODCODE, &GenresCursus_RS_ColMODNOM,  &GenresCursus_RS_ColNATURE,
        &GenresCursus_RS_ColMATCODE, &GenresCursus_RS_ColMATNOM,  &GenresCursus_RS_ColMATID,
        &GenresCursus_RS_ColMATECTS, &GenresCursus_RS_AffNUMERO,  &GenresCursus_RS_AffCURCODE,
        &GenresCursus_RS_AffCURNOM,  &GenresCursus_RS_AffMODCODE, &GenresCursus_RS_AffMODNOM,
        &GenresCursus_RS_AffMATCODE, &GenresCursus_RS_AffMATNOM,  &GenresCursus_RS_AffMATID,
        &GenresCursus_RS_AffMATECTS, &GenresCursus_RS_AffNATURE,  &GenresCursus_RS_Introuvable,
        &GenresCursus_RS_RattachementRefuse,
    });
    // Both classes are registered before the kind that refers to their meta-classes.
    EnregistrerClasse<TExportCursusEtModules>();
    EnregistrerClasse<TImportCursusEtModules>();
    EnregistrerTypesCursus();
}

void EnregistrerTypesCursus()
{
    // Export and import are registered under the same name with the same rows, so a change to
    // ChampsCursus or ChampsCursusDeBase shows in both directions.
    EnregistrerTypeExportOV(QStringLiteral("Cursus"), {&TExportCursusEtModules::MetaClasse(), ChampsCursus(), {}, ChampsCursusDeBase});
    EnregistrerTypeImportOV(QStringLiteral("Cursus"), {&TImportCursusEtModules::MetaClasse(), ChampsCursus(), {}, ChampsCursusDeBase});
}

} // namespace orv
