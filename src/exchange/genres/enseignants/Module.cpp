// Start-up of the teachers' kind: explicit, in dependency order, once.

#include "exchange/genres/enseignants/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/enseignants/ExportProfesseur.h"
#include "exchange/genres/enseignants/ImportProfesseur.h"
#include "exchange/genres/enseignants/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width, shared by both sides.
std::vector<TypeViewImportExportPRS> ChampsEnseignants()
{
    // Each row pairs the field's key with the address of a resource string, not with its text, so
    // building the list loads no title. The key and the string's name can differ: the key
    // "NEW_UID" goes with AffNEWUID, and "MAT_NOM" with AffMATNOM. The key is what
    // CategoriesEnseignants repeats, so a key renamed here has to be renamed there too. The list
    // is built afresh on each call; the exporter and the importer each receive their own copy of
    // the same 45 rows.
    return {
        {"NUMERO", &GenresEnseignants_RS_AffNUMERO, 10},
        {"UID", &GenresEnseignants_RS_AffUID, 80},
        {"NEW_UID", &GenresEnseignants_RS_AffNEWUID, 80},
        {"CAS", &GenresEnseignants_RS_AffCAS, 80},
        {"NEW_CAS", &GenresEnseignants_RS_AffNEWCAS, 80},
        {"IDCnX", &GenresEnseignants_RS_AffIDCnX, 80},
        {"MDP", &GenresEnseignants_RS_AffMDP, 30},
        {"CODE", &GenresEnseignants_RS_AffCODE, 16},
        {"CIVILITE", &GenresEnseignants_RS_AffCIVILITE, 5},
        {"NOM", &GenresEnseignants_RS_AffNOM, 30},
        {"PRENOM", &GenresEnseignants_RS_AffPRENOM, 30},
        {"NOMJEUNEFILLE", &GenresEnseignants_RS_AffNOMJEUNEFILLE, 30},
        {"DATENAIS", &GenresEnseignants_RS_AffDATENAIS, 10},
        {"ADRESSE1", &GenresEnseignants_RS_AffADRESSE1, 60},
        {"ADRESSE2", &GenresEnseignants_RS_AffADRESSE2, 60},
        {"ADRESSE3", &GenresEnseignants_RS_AffADRESSE3, 60},
        {"ADRESSE4", &GenresEnseignants_RS_AffADRESSE4, 60},
        {"CODEPOSTAL", &GenresEnseignants_RS_AffCODEPOSTAL, 5},
        {"VILLE", &GenresEnseignants_RS_AffVILLE, 30},
        {"PROVINCE", &GenresEnseignants_RS_AffPROVINCE, 2},
        {"PAYS", &GenresEnseignants_RS_AffPAYS, 30},
        {"TEL", &GenresEnseignants_RS_AffTEL, 20},
        {"PORTABLE", &GenresEnseignants_RS_AffPORTABLE, 20},
        {"INDICTEL", &GenresEnseignants_RS_AffINDICTEL, 20},
        {"EMAIL", &GenresEnseignants_RS_AffEMAIL, 60},
        {"FAMILLES", &GenresEnseignants_RS_AffFAMILLES, 255},
        {"APPORT", &GenresEnseignants_RS_AffAPPORT, 8},
        {"MHJ", &GenresEnseignants_RS_AffMHJ, 8},
        {"MHH", &GenresEnseignants_RS_AffMHH, 8},
        {"MAT_NOM", &GenresEnseignants_RS_AffMATNOM, 255},
        {"MAT_CODE", &GenresEnseignants_RS_AffMATCODE, 255},
        {"MAT_ID", &GenresEnseignants_RS_AffMATID, 255},
        {"AN_TAUX", &GenresEnseignants_RS_AffANTAUX, 7},
        {"AN_DUREE", &GenresEnseignants_RS_AffANDUREE, 7},
        {"AN_VOL", &GenresEnseignants_RS_AffANVOL, 16},
        {"TOTAL", &GenresEnseignants_RS_AffTOTAL, 8},
        {"POND", &GenresEnseignants_RS_AffPOND, 8},
        {"ECART", &GenresEnseignants_RS_AffECART, 8},
        {"PER_TAUX", &GenresEnseignants_RS_AffPERTAUX, 7},
        {"PER_DUREE", &GenresEnseignants_RS_AffPERDUREE, 7},
        {"PER_VOL", &GenresEnseignants_RS_AffPERVOL, 16},
        {"T1PERIODE", &GenresEnseignants_RS_AffT1PERIODE, 8},
        {"T2PERIODE", &GenresEnseignants_RS_AffT2PERIODE, 8},
        {"T2REALPER", &GenresEnseignants_RS_AffT2REALPER, 8},
        {"T3REALPER", &GenresEnseignants_RS_AffT3REALPER, 8},
    };
}

// Groups some of the dialog's fields under a category title by pairing the field's key with the
// title's address. The keys have to be spelled as in ChampsEnseignants, since the text is the sole
// link between the two lists and the compiler does not compare them. A field absent from here
// simply has no pair: of the 45 rows, 15 get a category and 30, such as "NOM" or "TOTAL", get
// none.
TListeViewImportExportChampsCategorie CategoriesEnseignants()
{
    TListeViewImportExportChampsCategorie c;
    // Twelve keys share one title address, so a new contact field needs just one more name in this
    // list. The names are string literals, which live as long as the program, so the pointers stay
    // valid after the loop. The order is not that of the rows: "EMAIL" comes before "TEL" here and
    // after "INDICTEL" there.
    for (const char* nom : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CODEPOSTAL", "VILLE", "PROVINCE", "PAYS",
                            "EMAIL", "TEL", "PORTABLE", "INDICTEL"})
        c.push_back({nom, &GenresEnseignants_RS_CatCoordonnees});
    // The three subject fields get the second title in the same way, which brings the result to 12
    // + 3 = 15 pairs.
    for (const char* nom : {"MAT_NOM", "MAT_CODE", "MAT_ID"})
        c.push_back({nom, &GenresEnseignants_RS_CatMatiere});
    return c;
}

} // namespace

// Runs the whole start-up on the first call and returns at once on later ones. The order counts:
// the module this one depends on, then the texts, then the two classes, and last the table entries
// that refer to those classes and texts.
void InitialiserModule_exchange_genres_enseignants()
{
    // The flag is local to the function and nothing resets it, so it holds for the life of the
    // process. Calling this function again therefore does not refill a registry that was emptied;
    // EnregistrerTypesEnseignants, which does not look at the flag, is there for that.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so that a call coming back here during the start-up returns
    // instead of beginning the sequence again.
    initialise = true;

    // The registry's header comes from ov/vues, so that module starts before the registrations at
    // the end of this function.
    InitialiserModule_exchange_ov_vues();
    // The texts are declared by address in a list kept by hand: the Col titles, the Aff titles
    // used by ChampsEnseignants, the two Cat titles used by CategoriesEnseignants, and two
    // messages. A text added to one of those tables has to be added here as well, because nothing
    // derives this list from them. For example, a new row in ChampsEnseignants with its own title
    // needs its Aff entry below.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresEnseignants_RS_ColNUMERO,
        &GenresEnseignants_RS_ColUID,
        &GenresEnseignants_RS_ColCAS,
        &GenresEnseignants_RS_ColCODE,
        &GenresEnseignants_RS_ColCIVILITE,
        &GenresEnseignants_RS_ColNOM,
        &GenresEnseignants_RS_ColNOMJEUNEFILLE,
        &GenresEnseignants_RS_ColPRENOM,
        &GenresEnseignants_RS_ColEMAIL,
        &GenresEnseignants_RS_ColDATENAIS,
        &GenresEnseignants_RS_ColADRESSE1,
        &GenresEnseignants_RS_ColADRESSE2,
        &GenresEnseignants_RS_ColADRESSE3,
        &GenresEnseignants_RS_ColADRESSE4,
        &GenresEnseignants_RS_ColCODEPOSTAL,
        &GenresEnseignants_RS_ColVILLE,
        &GenresEnseignants_RS_ColPROVINCE,
        &GenresEnseignants_RS_ColPAYS,
        &GenresEnseignants_RS_ColTEL,
        &GenresEnseignants_RS_ColPORTABLE,
        &GenresEnseignants_RS_ColINDICTEL,
        &GenresEnseignants_RS_ColIDCnX,
        &GenresEnseignants_RS_ColFAMILLES,
        &GenresEnseignants_RS_ColAPPORT,
        &GenresEnseignants_RS_ColMHJ,
        &GenresEnseignants_RS_ColMHH,
        &GenresEnseignants_RS_ColMATNOM,
        &GenresEnseignants_RS_ColMATCODE,
        &GenresEnseignants_RS_ColMATID,
        &GenresEnseignants_RS_ColTOTAL,
        &GenresEnseignants_RS_ColPOND,
        &GenresEnseignants_RS_ColECART,
        &GenresEnseignants_RS_ColANTAUX,
        &GenresEnseignants_RS_ColANDUREE,
        &GenresEnseignants_RS_ColANVOL,
        &GenresEnseignants_RS_ColPERTAUX,
        &GenresEnseignants_RS_ColPERDUREE,
        &GenresEnseignants_RS_ColPERVOL,
        &GenresEnseignants_RS_ColT1,
        &GenresEnseignants_RS_ColT2,
        &GenresEnseignants_RS_ColT3,
        &GenresEnseignants_RS_ColNBMOIS,
        &GenresEnseignants_RS_ColAPPORTMOIS,
        &GenresEnseignants_RS_ColMODE,
        &GenresEnseignants_RS_ColSTATUT,
        &GenresEnseignants_RS_ColCOEFF,
        &GenresEnseignants_RS_ColT1HEBDO,
        &GenresEnseignants_RS_ColT1CYCLE,
        &GenresEnseignants_RS_ColT2REALISE,
        &GenresEnseignants_RS_ColT3REALISE,
        &GenresEnseignants_RS_ColT1AN,
        &GenresEnseignants_RS_ColT2AN,
        &GenresEnseignants_RS_ColT3ANHS,
        &GenresEnseignants_RS_ColA1AN,
        &GenresEnseignants_RS_ColT1DISPO,
        &GenresEnseignants_RS_ColT3DISPO,
        &GenresEnseignants_RS_ColHSS,
        &GenresEnseignants_RS_ColHSA,
        &GenresEnseignants_RS_ColA2,
        &GenresEnseignants_RS_ColHC,
        &GenresEnseignants_RS_ColT1REALISE,
        &GenresEnseignants_RS_ColA1REALISE,
        &GenresEnseignants_RS_ColA2REALISE,
        &GenresEnseignants_RS_ColTPSDISPO,
        &GenresEnseignants_RS_ColT1RESTE,
        &GenresEnseignants_RS_ColT2RESTE,
        &GenresEnseignants_RS_ColT3RESTE,
        &GenresEnseignants_RS_ColA1RESTE,
        &GenresEnseignants_RS_ColA2RESTE,
        &GenresEnseignants_RS_ColT1PERIODE,
        &GenresEnseignants_RS_ColT2PERIODE,
        &GenresEnseignants_RS_ColT2REALPER,
        &GenresEnseignants_RS_ColT3REALPER,
        &GenresEnseignants_RS_AffNUMERO,
        &GenresEnseignants_RS_AffUID,
        &GenresEnseignants_RS_AffNEWUID,
        &GenresEnseignants_RS_AffCAS,
        &GenresEnseignants_RS_AffNEWCAS,
        &GenresEnseignants_RS_AffIDCnX,
        &GenresEnseignants_RS_AffMDP,
        &GenresEnseignants_RS_AffCODE,
        &GenresEnseignants_RS_AffCIVILITE,
        &GenresEnseignants_RS_AffNOM,
        &GenresEnseignants_RS_AffPRENOM,
        &GenresEnseignants_RS_AffNOMJEUNEFILLE,
        &GenresEnseignants_RS_AffDATENAIS,
        &GenresEnseignants_RS_AffADRESSE1,
        &GenresEnseignants_RS_AffADRESSE2,
        &GenresEnseignants_RS_AffADRESSE3,
        &GenresEnseignants_RS_AffADRESSE4,
        &GenresEnseignants_RS_AffCODEPOSTAL,
        &GenresEnseignants_RS_AffVILLE,
        &GenresEnseignants_RS_AffPROVINCE,
        &GenresEnseignants_RS_AffPAYS,
        &GenresEnseignants_RS_AffTEL,
        &GenresEnseignants_RS_AffPORTABLE,
        &GenresEnseignants_RS_AffINDICTEL,
        &GenresEnseignants_RS_AffEMAIL,
        &GenresEnseignants_RS_AffFAMILLES,
        &GenresEnseignants_RS_AffAPPORT,
        &GenresEnseignants_RS_AffMHJ,
        &GenresEnseignants_RS_AffMHH,
        &GenresEnseignants_RS_AffMATNOM,
        &GenresEnseignants_RS_AffMATCODE,
        &GenresEnseignants_RS_AffMATID,
        &GenresEnseignants_RS_AffANTAUX,
        &GenresEnseignants_RS_AffANDUREE,
        &GenresEnseignants_RS_AffANVOL,
        &GenresEnseignants_RS_AffTOTAL,
        &GenresEnseignants_RS_AffPOND,
        &GenresEnseignants_RS_AffECART,
        &GenresEnseignants_RS_AffPERTAUX,
        &GenresEnseignants_RS_AffPERDUREE,
        &GenresEnseignants_RS_AffPERVOL,
        &GenresEnseignants_RS_AffT1PERIODE,
        &GenresEnseignants_RS_AffT2PERIODE,
        &GenresEnseignants_RS_AffT2REALPER,
        &GenresEnseignants_RS_AffT3REALPER,
        &GenresEnseignants_RS_CatCoordonnees,
        &GenresEnseignants_RS_CatMatiere,
        &GenresEnseignants_RS_EnseignantIntrouvable,
        &GenresEnseignants_RS_ModificationRefusee,
    });
    // Both classes are registered before the table entries that point to their meta-classes.
    EnregistrerClasse<TExportProfesseur>();
    EnregistrerClasse<TImportProfesseur>();
    // Shares the registration code with the tests, so the normal start-up and a refilled registry
    // get the same two entries.
    EnregistrerTypesEnseignants();
}

// Has no guard of its own: each call performs both registrations. It registers neither classes nor
// texts, so it completes an earlier InitialiserModule_exchange_genres_enseignants and does not
// replace it.
void EnregistrerTypesEnseignants()
{
    // "Enseignant" is the key under which the kind is looked up, and the import entry below uses
    // the same one, so the two spellings have to change together. The entry carries the meta-class
    // rather than an exporter object: nothing is instantiated here.
    EnregistrerTypeExportOV(QStringLiteral("Enseignant"),
                            {&TExportProfesseur::MetaClasse(), ChampsEnseignants(), CategoriesEnseignants(), nullptr});
    // The import side differs from the export side by its meta-class alone. Fields and categories
    // come from the same two functions, so a row added for one dialog appears in the other too.
    EnregistrerTypeImportOV(QStringLiteral("Enseignant"),
                            {&TImportProfesseur::MetaClasse(), ChampsEnseignants(), CategoriesEnseignants(), nullptr});
}

} // namespace orv
