// Start-up of the groups' kind: explicit, in dependency order, once.

#include "exchange/genres/groupes/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/groupes/ExportGroupe.h"
#include "exchange/genres/groupes/ImportGroupe.h"
#include "exchange/genres/groupes/Messages.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width.
std::vector<TypeViewImportExportPRS> ChampsGroupes()
{
    // One table serves both directions, so it also holds fields that only one of them has, such as
    // "NEW_ID" for the import. The names must be spelled as in DeclarerChamps, and the widths of
    // the text fields match the lengths the importer declares there: 80, 16, 30 and 255.
    return {
        {"NUMERO", &GenresGroupes_RS_AffNUMERO, 10},
        {"ID_EXT", &GenresGroupes_RS_AffID_EXT, 80},
        {"NEW_ID", &GenresGroupes_RS_AffNEW_ID, 80},
        {"CODE", &GenresGroupes_RS_AffCODE, 16},
        {"NOM", &GenresGroupes_RS_AffNOM, 30},
        {"CODE_COMPOS", &GenresGroupes_RS_AffCODE_COMPOS, 255},
        {"NOM_COMPOS", &GenresGroupes_RS_AffNOM_COMPOS, 255},
        {"EFF_SAISI", &GenresGroupes_RS_AffEFF_SAISI, 5},
        {"EFF_CALC", &GenresGroupes_RS_AffEFF_CALC, 5},
        {"AN_TAUX", &GenresGroupes_RS_AffAN_TAUX, 7},
        {"AN_DUREE", &GenresGroupes_RS_AffAN_DUREE, 7},
        {"AN_VOL", &GenresGroupes_RS_AffAN_VOL, 16},
        {"PER_TAUX", &GenresGroupes_RS_AffPER_TAUX, 7},
        {"PER_DUREE", &GenresGroupes_RS_AffPER_DUREE, 7},
        {"PER_VOL", &GenresGroupes_RS_AffPER_VOL, 16},
        {"ID_ELEVE", &GenresGroupes_RS_AffID_ELEVE, 80},
    };
}

// The fields the dialogs list over a base: the computed head-count and the students only in a
// base managed by students.
TListeViewImportExportChamps ChampsGroupesDeBase(const TContexteTypesOV& AContexte)
{
    // The titles are loaded at each call, not at registration, so they follow the language in use
    // when a dialog asks. In a base not managed by students, 14 of the 16 rows remain.
    TListeViewImportExportChamps champs;
    for (const TypeViewImportExportPRS& c : ChampsGroupes())
        if (AContexte.GestionParEleves || (qstrcmp(c.NomRef, "EFF_CALC") != 0 && qstrcmp(c.NomRef, "ID_ELEVE") != 0))
            champs.push_back({QString::fromLatin1(c.NomRef), LoadResString(*c.NomAffichage), c.TailleFixe});
    return champs;
}

} // namespace

// Safe to call several times: the first call does the work and the later ones return at once.
void InitialiserModule_exchange_genres_groupes()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so a call that came back here during it would return
    // immediately.
    initialise = true;

    // The table of kinds must be ready before the groups are registered in it.
    InitialiserModule_exchange_ov_vues();
    // This list has to name every text of Messages.h; it is kept by hand.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresGroupes_RS_ColNUMERO,         &GenresGroupes_RS_ColID_EXT,         &GenresGroupes_RS_ColCODE,
        &GenresGroupes_RS_ColNOM,            &GenresGroupes_RS_ColCODE_COMPOS,    &GenresGroupes_RS_ColNOM_COMPOS,
        &GenresGroupes_RS_ColEFF_SAISI,      &GenresGroupes_RS_ColEFF_CALC,       &GenresGroupes_RS_ColAN_TAUX,
        &GenresGroupes_RS_ColAN_DUREE,       &GenresGroupes_RS_ColAN_VOL,         &GenresGroupes_RS_ColPER_TAUX,
        &GenresGroupes_RS_ColPER_DUREE,      &GenresGroupes_RS_ColPER_VOL,        &GenresGroupes_RS_ColID_ELEVE,
        &GenresGroupes_RS_AffNUMERO,         &GenresGroupes_RS_AffID_EXT,         &GenresGroupes_RS_AffCODE,
        &GenresGroupes_RS_AffNOM,            &GenresGroupes_RS_AffCODE_COMPOS,    &GenresGroupes_RS_AffNOM_COMPOS,
        &GenresGroupes_RS_AffEFF_SAISI,      &GenresGroupes_RS_AffEFF_CALC,       &GenresGroupes_RS_AffAN_TAUX,
        &GenresGroupes_RS_AffAN_DUREE,       &GenresGroupes_RS_AffAN_VOL,         &GenresGroupes_RS_AffPER_TAUX,
        &GenresGroupes_RS_AffPER_DUREE,      &GenresGroupes_RS_AffPER_VOL,        &GenresGroupes_RS_AffID_ELEVE,
        &GenresGroupes_RS_AffNEW_ID,         &GenresGroupes_RS_SansCle,           &GenresGroupes_RS_GroupeIntrouvable,
        &GenresGroupes_RS_ComposanteIntrouvable, &GenresGroupes_RS_ModificationRefusee,
    });
    // The two classes are registered before the kinds that refer to them by their meta-class.
    EnregistrerClasse<TExportGroupe>();
    EnregistrerClasse<TImportGroupe>();
    EnregistrerTypesGroupes();
}

// Not covered by the guard above, so each call registers both kinds again.
void EnregistrerTypesGroupes()
{
    // ChampsGroupes is called now and its table stored, while ChampsGroupesDeBase is passed as a
    // function, to be called with the context of a base.
    EnregistrerTypeExportOV(QStringLiteral("Groupes"), {&TExportGroupe::MetaClasse(), ChampsGroupes(), {}, ChampsGroupesDeBase});
    EnregistrerTypeImportOV(QStringLiteral("Groupes"), {&TImportGroupe::MetaClasse(), ChampsGroupes(), {}, ChampsGroupesDeBase});
}

} // namespace orv
