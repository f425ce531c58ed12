// Start-up of the subjects' kind: explicit, in dependency order, once.

#include "exchange/genres/matieres/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/matieres/ExportMatiere.h"
#include "exchange/genres/matieres/ImportMatiere.h"
#include "exchange/genres/matieres/Messages.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width.
std::vector<TypeViewImportExportPRS> ChampsMatieres()
{
    // The first value of a row is the field's reference name, the one mappings and the COEFF
    // filter below compare. Export and import share these rows. The titles are held as pointers to
    // resource strings, not as loaded text.
    return {
        {"NUMERO", &GenresMatieres_RS_AffNUMERO, 10},     {"CODE", &GenresMatieres_RS_AffCODE, 16},
        {"ID_EXT", &GenresMatieres_RS_AffID_EXT, 80},     {"NOUVEL_ID", &GenresMatieres_RS_AffNOUVEL_ID, 80},
        {"LIBELLE", &GenresMatieres_RS_AffLIBELLE, 30},   {"LIBLONG", &GenresMatieres_RS_AffLIBLONG, 65},
        {"FAMILLES", &GenresMatieres_RS_AffFAMILLES, 62}, {"MHJ", &GenresMatieres_RS_AffMHJ, 8},
        {"MHH", &GenresMatieres_RS_AffMHH, 8},            {"COEFF", &GenresMatieres_RS_AffCOEFF, 7},
    };
}

// The fields the dialogs list over a base, all of them.
TListeViewImportExportChamps TousLesChamps()
{
    TListeViewImportExportChamps champs;
    // Titles are loaded at each call, so the list carries the wording in force at that moment.
    for (const TypeViewImportExportPRS& c : ChampsMatieres())
        champs.push_back({QString::fromLatin1(c.NomRef), LoadResString(*c.NomAffichage), c.TailleFixe});
    return champs;
}

// The export's fields: "COEFF" only with the apprenticeship centre's option on.
TListeViewImportExportChamps ChampsExportMatieres(const TContexteTypesOV& AContexte)
{
    // Starts from the full list and removes the one row, so the order of the others is the same
    // with or without the option.
    TListeViewImportExportChamps champs = TousLesChamps();
    if (!AvecCoefficientsMatieres(AContexte.Base))
        std::erase_if(champs, [](const auto& AChamp) { return AChamp.NomRef == u"COEFF"; });
    return champs;
}

} // namespace

void InitialiserModule_exchange_genres_matieres()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so a call that comes back here during the initialisation returns
    // at once.
    initialise = true;

    // Comes first because the types registered at the end go into the registry of that module.
    InitialiserModule_exchange_ov_vues();
    TModulesProcessus::DeclarerResourceStrings({
        &GenresMatieres_RS_ColNUMERO,    &GenresMatieres_RS_ColID_EXT,      &GenresMatieres_RS_ColCODE,
        &GenresMatieres_RS_ColLIBELLE,   &GenresMatieres_RS_ColLIBLONG,     &GenresMatieres_RS_ColFAMILLES,
        &GenresMatieres_RS_ColMHJ,       &GenresMatieres_RS_ColMHH,         &GenresMatieres_RS_ColCOEFF,
        &GenresMatieres_RS_AffNUMERO,    &GenresMatieres_RS_AffCODE,        &GenresMatieres_RS_AffID_EXT,
        &GenresMatieres_RS_AffNOUVEL_ID, &GenresMatieres_RS_AffLIBELLE,     &GenresMatieres_RS_AffLIBLONG,
        &GenresMatieres_RS_AffFAMILLES,  &GenresMatieres_RS_AffMHJ,         &GenresMatieres_RS_AffMHH,
        &GenresMatieres_RS_AffCOEFF,     &GenresMatieres_RS_CoefficientNegatif,
    });
    // The two classes are registered before the types that refer to their meta-classes.
    EnregistrerClasse<TExportMatiere>();
    EnregistrerClasse<TImportMatiere>();
    EnregistrerTypesMatieres();
}

void EnregistrerTypesMatieres()
{
    // The export also gives a function that works out its fields from the base, which is how COEFF
    // comes and goes with the option. The import gives none, in keeping with TImportMatiere, which
    // reads COEFF whatever the option says.
    EnregistrerTypeExportOV(QStringLiteral("Matieres"), {&TExportMatiere::MetaClasse(), ChampsMatieres(), {}, ChampsExportMatieres});
    EnregistrerTypeImportOV(QStringLiteral("Matieres"), {&TImportMatiere::MetaClasse(), ChampsMatieres(), {}, nullptr});
}

} // namespace orv
