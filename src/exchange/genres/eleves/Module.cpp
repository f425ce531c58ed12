// Start-up of the student kind: explicit, in dependency order, once.

#include "exchange/genres/eleves/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/eleves/ExportEleve.h"
#include "exchange/genres/eleves/ImportEleve.h"
#include "exchange/genres/eleves/Messages.h"
#include "exchange/genres/parents/Module.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width, in declaration order;
// the last three serve the import only.
std::vector<TypeViewImportExportPRS> ChampsEleves()
{
    // Each row hands over the address of its resource string, not loaded text, and several rows
    // share one title: the student's name, the promotion's and both parents' all use AffNom, so
    // the key tells rows apart, not the title. The keys are spelled again in CategoriesEleves as
    // plain strings that nothing ties to these; renaming one here means renaming it there. The R1_
    // and R2_ blocks hold the same 21 fields, in the same order, with the same widths.
    return {
        {"NUMERO", &GenresEleves_RS_AffNDEtudiant, 10},
        {"CIV", &GenresEleves_RS_AffCivilite, 5},
        {"NOM", &GenresEleves_RS_AffNom, 30},
        {"NOMJF", &GenresEleves_RS_AffNomDeJeuneFille, 30},
        {"PRENOM", &GenresEleves_RS_AffPrenom, 25},
        {"DATEDENAIS", &GenresEleves_RS_AffNeELe, 10},
        {"LIEUNAISS", &GenresEleves_RS_AffLieuNaissance, 30},
        {"NATIONALIT", &GenresEleves_RS_AffNationalite, 30},
        {"SEXE", &GenresEleves_RS_AffSexe, 4},
        {"EMAIL", &GenresEleves_RS_AffAdresseEMail, 60},
        {"ADRESSE1", &GenresEleves_RS_AffAdresse1, 60},
        {"ADRESSE2", &GenresEleves_RS_AffAdresse2, 60},
        {"ADRESSE3", &GenresEleves_RS_AffAdresse3, 60},
        {"ADRESSE4", &GenresEleves_RS_AffAdresse4, 60},
        {"CP", &GenresEleves_RS_AffCodePostal, 5},
        {"VILLE", &GenresEleves_RS_AffVille, 30},
        {"PROVINCE", &GenresEleves_RS_AffProvince, 2},
        {"PAYS", &GenresEleves_RS_AffPays, 30},
        {"FIXE", &GenresEleves_RS_AffTelephoneFixe, 20},
        {"PORTABLE", &GenresEleves_RS_AffTelephonePortable, 20},
        {"PORTINDIC", &GenresEleves_RS_AffTelephonePortableAvecIndicatif, 40},
        {"NUMERONATI", &GenresEleves_RS_AffNumeroNational, 16},
        {"CODEPROMO", &GenresEleves_RS_AffCode, 255},
        {"PROMOTION", &GenresEleves_RS_AffNom, 255},
        {"ID_EXT_PRO", &GenresEleves_RS_AffUidIdentifiant, 255},
        {"DtINPROMO", &GenresEleves_RS_AffDateDEntree, 255},
        {"DtOUTPROMO", &GenresEleves_RS_AffDateDeSortie, 255},
        {"REDOUBLANT", &GenresEleves_RS_AffRedoublant, 10},
        {"CURSUS", &GenresEleves_RS_AffFormationAnterieure, 60},
        {"MODEADMISS", &GenresEleves_RS_AffModaliteDAdmission, 60},
        {"CAS", &GenresEleves_RS_AffIdentifiantCas, 80},
        {"UID", &GenresEleves_RS_AffUidIdentifiant, 80},
        {"IdCnx", &GenresEleves_RS_AffIdentifiantDeConnexion, 80},
        {"FAMILLE", &GenresEleves_RS_AffFamille, 62},
        {"R1_Civilite", &GenresEleves_RS_AffCivilite, 5},
        {"R1_Nom", &GenresEleves_RS_AffNom, 30},
        {"R1_Prenom", &GenresEleves_RS_AffPrenom, 25},
        {"R1_Parente", &GenresEleves_RS_AffLienDeParente, 30},
        {"R1_Profession", &GenresEleves_RS_AffProfession, 30},
        {"R1_Situation", &GenresEleves_RS_AffSituationProfessionnelle, 30},
        {"R1_AD1", &GenresEleves_RS_AffAdresse1, 60},
        {"R1_AD2", &GenresEleves_RS_AffAdresse2, 60},
        {"R1_AD3", &GenresEleves_RS_AffAdresse3, 60},
        {"R1_AD4", &GenresEleves_RS_AffAdresse4, 60},
        {"R1_CP", &GenresEleves_RS_AffCodePostal, 5},
        {"R1_Ville", &GenresEleves_RS_AffVille, 30},
        {"R1_Province", &GenresEleves_RS_AffProvince, 2},
        {"R1_Pays", &GenresEleves_RS_AffPays, 30},
        {"R1_Email", &GenresEleves_RS_AffAdresseEMail, 60},
        {"R1_Fixe", &GenresEleves_RS_AffTelephoneFixe, 20},
        {"R1_Portable", &GenresEleves_RS_AffTelephonePortable, 20},
        {"R1_IndPort", &GenresEleves_RS_AffTelephonePortableAvecIndicatif, 40},
        {"R1_Bureau", &GenresEleves_RS_AffTelephoneDuBureau, 20},
        {"R1_SMS", &GenresEleves_RS_AffAccepteLesSms, 30},
        {"R1_Courrier", &GenresEleves_RS_AffDestinatairesDesCourriers, 30},
        {"R2_Civilite", &GenresEleves_RS_AffCivilite, 5},
        {"R2_Nom", &GenresEleves_RS_AffNom, 30},
        {"R2_Prenom", &GenresEleves_RS_AffPrenom, 25},
        {"R2_Parente", &GenresEleves_RS_AffLienDeParente, 30},
        {"R2_Profession", &GenresEleves_RS_AffProfession, 30},
        {"R2_Situation", &GenresEleves_RS_AffSituationProfessionnelle, 30},
        {"R2_AD1", &GenresEleves_RS_AffAdresse1, 60},
        {"R2_AD2", &GenresEleves_RS_AffAdresse2, 60},
        {"R2_AD3", &GenresEleves_RS_AffAdresse3, 60},
        {"R2_AD4", &GenresEleves_RS_AffAdresse4, 60},
        {"R2_CP", &GenresEleves_RS_AffCodePostal, 5},
        {"R2_Ville", &GenresEleves_RS_AffVille, 30},
        {"R2_Province", &GenresEleves_RS_AffProvince, 2},
        {"R2_Pays", &GenresEleves_RS_AffPays, 30},
        {"R2_Email", &GenresEleves_RS_AffAdresseEMail, 60},
        {"R2_Fixe", &GenresEleves_RS_AffTelephoneFixe, 20},
        {"R2_Portable", &GenresEleves_RS_AffTelephonePortable, 20},
        {"R2_IndPort", &GenresEleves_RS_AffTelephonePortableAvecIndicatif, 40},
        {"R2_Bureau", &GenresEleves_RS_AffTelephoneDuBureau, 20},
        {"R2_SMS", &GenresEleves_RS_AffAccepteLesSms, 30},
        {"R2_Courrier", &GenresEleves_RS_AffDestinatairesDesCourriers, 30},
        {"NEW_CAS", &GenresEleves_RS_AffNouvelIdentifiantCas, 80},
        {"NEW_UID", &GenresEleves_RS_AffNouvelUidIdentifiant, 80},
        {"MDP", &GenresEleves_RS_AffMotDePasse, 30},
    };
}

// Files the fields under headings, as a flat list of pairs: field key and heading title. A key
// comes once for each heading it belongs to, and a field that belongs to none, such as NUMERO or
// NOM, is simply absent. The result has 84 pairs: 11 for the student's address, 5 for the
// promotion and, for each of the two parents, 21 under his own block plus 13 under the address.
TListeViewImportExportChampsCategorie CategoriesEleves()
{
    TListeViewImportExportChampsCategorie c;
    for (const char* nom : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4", "CP", "VILLE", "PROVINCE", "PAYS", "FIXE",
                            "PORTABLE", "PORTINDIC"})
        c.push_back({nom, &GenresEleves_RS_CatCoordonnees});
    // The titles of these fields are general ones: PROMOTION shows the same title as NOM, and
    // ID_EXT_PRO the same as UID, so this heading is what shows that the promotion is meant.
    for (const char* nom : {"CODEPROMO", "PROMOTION", "ID_EXT_PRO", "DtINPROMO", "DtOUTPROMO"})
        c.push_back({nom, &GenresEleves_RS_CatPromotion});
    // Each parent's fields under his block, and his address and telephones also under the
    // person's address.
    const char* const responsables[2][21] = {
        {"R1_Civilite", "R1_Nom", "R1_Prenom", "R1_Parente", "R1_Profession", "R1_Situation", "R1_AD1",
         "R1_AD2", "R1_AD3", "R1_AD4", "R1_CP", "R1_Ville", "R1_Province", "R1_Pays", "R1_Email", "R1_Fixe",
         "R1_Portable", "R1_IndPort", "R1_Bureau", "R1_SMS", "R1_Courrier"},
        {"R2_Civilite", "R2_Nom", "R2_Prenom", "R2_Parente", "R2_Profession", "R2_Situation", "R2_AD1",
         "R2_AD2", "R2_AD3", "R2_AD4", "R2_CP", "R2_Ville", "R2_Province", "R2_Pays", "R2_Email", "R2_Fixe",
         "R2_Portable", "R2_IndPort", "R2_Bureau", "R2_SMS", "R2_Courrier"},
    };
    const TResourceString* blocs[2] = {&GenresEleves_RS_CatResponsable1, &GenresEleves_RS_CatResponsable2};
    // One rank indexes both responsables and blocs, so the two arrays must list the parents in the
    // same order, and the two rows must keep the same field at the same position. The length 21 is
    // part of the array type: a row with fewer names would end in null pointers, which the loop
    // would pass on as keys; a row with more would not compile.
    for (int rang = 0; rang < 2; ++rang) {
        // All 21 fields go under the parent's own heading first, so R1_AD1 ends up filed twice.
        // The second loop works by position, counted from 0: AD1 is 6, Email 14 and Bureau 18,
        // while SMS (19) and Courrier (20) stay out. Inserting or moving a name before Bureau
        // shifts that range and calls for new bounds.
        for (const char* nom : responsables[rang])
            c.push_back({nom, blocs[rang]});
        // "AD1" to "Bureau": the seventh to the nineteenth.
        for (int i = 6; i <= 18; ++i)
            c.push_back({responsables[rang][i], &GenresEleves_RS_CatCoordonnees});
    }
    return c;
}

} // namespace

// Makes the student kind usable: first the modules it rests on, then its texts, then its two
// classes, and last the entries in the table of kinds, which refer to those classes. Later calls
// return at once, so a module that depends on this one can call it without knowing whether it has
// already run.
void InitialiserModule_exchange_genres_eleves()
{
    // Nothing resets this flag during the life of the process. A registry emptied afterwards is
    // therefore filled again through EnregistrerTypesEleves, a second call of this function having
    // no effect.
    static bool initialise = false;
    if (initialise)
        return;
    // Raised before the work, not after it: if a module started below called back here, the inner
    // call would return instead of recursing. For the same reason a step that throws leaves the
    // flag raised, and a later call does not resume the start-up.
    initialise = true;

    // The registration functions called at the end come from the views' registry, so that module
    // has to be started before the student kind adds itself to it.
    InitialiserModule_exchange_ov_vues();
    InitialiserModule_exchange_genres_parents();
    // Lists the texts by address: the Col titles, the display titles, the headings, then the
    // messages. The Col titles follow the row order of ChampsEleves and stop at R2_Courrier, so
    // NEW_CAS, NEW_UID and MDP have none here. A display title appears once however many rows
    // share it. Nothing derives this list from the rows, so a title newly used in a row or a
    // heading has to be added here by hand.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresEleves_RS_ColNUMERO,
        &GenresEleves_RS_ColCIV,
        &GenresEleves_RS_ColNOM,
        &GenresEleves_RS_ColNOMJF,
        &GenresEleves_RS_ColPRENOM,
        &GenresEleves_RS_ColDATEDENAIS,
        &GenresEleves_RS_ColLIEUNAISS,
        &GenresEleves_RS_ColNATIONALIT,
        &GenresEleves_RS_ColSEXE,
        &GenresEleves_RS_ColEMAIL,
        &GenresEleves_RS_ColADRESSE1,
        &GenresEleves_RS_ColADRESSE2,
        &GenresEleves_RS_ColADRESSE3,
        &GenresEleves_RS_ColADRESSE4,
        &GenresEleves_RS_ColCP,
        &GenresEleves_RS_ColVILLE,
        &GenresEleves_RS_ColPROVINCE,
        &GenresEleves_RS_ColPAYS,
        &GenresEleves_RS_ColFIXE,
        &GenresEleves_RS_ColPORTABLE,
        &GenresEleves_RS_ColPORTINDIC,
        &GenresEleves_RS_ColNUMERONATI,
        &GenresEleves_RS_ColCODEPROMO,
        &GenresEleves_RS_ColPROMOTION,
        &GenresEleves_RS_ColIDEXTPRO,
        &GenresEleves_RS_ColDtINPROMO,
        &GenresEleves_RS_ColDtOUTPROMO,
        &GenresEleves_RS_ColREDOUBLANT,
        &GenresEleves_RS_ColCURSUS,
        &GenresEleves_RS_ColMODEADMISS,
        &GenresEleves_RS_ColCAS,
        &GenresEleves_RS_ColUID,
        &GenresEleves_RS_ColIdCnx,
        &GenresEleves_RS_ColFAMILLE,
        &GenresEleves_RS_ColR1Civilite,
        &GenresEleves_RS_ColR1Nom,
        &GenresEleves_RS_ColR1Prenom,
        &GenresEleves_RS_ColR1Parente,
        &GenresEleves_RS_ColR1Profession,
        &GenresEleves_RS_ColR1Situation,
        &GenresEleves_RS_ColR1AD1,
        &GenresEleves_RS_ColR1AD2,
        &GenresEleves_RS_ColR1AD3,
        &GenresEleves_RS_ColR1AD4,
        &GenresEleves_RS_ColR1CP,
        &GenresEleves_RS_ColR1Ville,
        &GenresEleves_RS_ColR1Province,
        &GenresEleves_RS_ColR1Pays,
        &GenresEleves_RS_ColR1Email,
        &GenresEleves_RS_ColR1Fixe,
        &GenresEleves_RS_ColR1Portable,
        &GenresEleves_RS_ColR1IndPort,
        &GenresEleves_RS_ColR1Bureau,
        &GenresEleves_RS_ColR1SMS,
        &GenresEleves_RS_ColR1Courrier,
        &GenresEleves_RS_ColR2Civilite,
        &GenresEleves_RS_ColR2Nom,
        &GenresEleves_RS_ColR2Prenom,
        &GenresEleves_RS_ColR2Parente,
        &GenresEleves_RS_ColR2Profession,
        &GenresEleves_RS_ColR2Situation,
        &GenresEleves_RS_ColR2AD1,
        &GenresEleves_RS_ColR2AD2,
        &GenresEleves_RS_ColR2AD3,
        &GenresEleves_RS_ColR2AD4,
        &GenresEleves_RS_ColR2CP,
        &GenresEleves_RS_ColR2Ville,
        &GenresEleves_RS_ColR2Province,
        &GenresEleves_RS_ColR2Pays,
        &GenresEleves_RS_ColR2Email,
        &GenresEleves_RS_ColR2Fixe,
        &GenresEleves_RS_ColR2Portable,
        &GenresEleves_RS_ColR2IndPort,
        &GenresEleves_RS_ColR2Bureau,
        &GenresEleves_RS_ColR2SMS,
        &GenresEleves_RS_ColR2Courrier,
        &GenresEleves_RS_AffNDEtudiant,
        &GenresEleves_RS_AffCivilite,
        &GenresEleves_RS_AffNom,
        &GenresEleves_RS_AffNomDeJeuneFille,
        &GenresEleves_RS_AffPrenom,
        &GenresEleves_RS_AffNeELe,
        &GenresEleves_RS_AffLieuNaissance,
        &GenresEleves_RS_AffNationalite,
        &GenresEleves_RS_AffSexe,
        &GenresEleves_RS_AffAdresseEMail,
        &GenresEleves_RS_AffAdresse1,
        &GenresEleves_RS_AffAdresse2,
        &GenresEleves_RS_AffAdresse3,
        &GenresEleves_RS_AffAdresse4,
        &GenresEleves_RS_AffCodePostal,
        &GenresEleves_RS_AffVille,
        &GenresEleves_RS_AffProvince,
        &GenresEleves_RS_AffPays,
        &GenresEleves_RS_AffTelephoneFixe,
        &GenresEleves_RS_AffTelephonePortable,
        &GenresEleves_RS_AffTelephonePortableAvecIndicatif,
        &GenresEleves_RS_AffNumeroNational,
        &GenresEleves_RS_AffCode,
        &GenresEleves_RS_AffUidIdentifiant,
        &GenresEleves_RS_AffDateDEntree,
        &GenresEleves_RS_AffDateDeSortie,
        &GenresEleves_RS_AffRedoublant,
        &GenresEleves_RS_AffFormationAnterieure,
        &GenresEleves_RS_AffModaliteDAdmission,
        &GenresEleves_RS_AffIdentifiantCas,
        &GenresEleves_RS_AffIdentifiantDeConnexion,
        &GenresEleves_RS_AffFamille,
        &GenresEleves_RS_AffLienDeParente,
        &GenresEleves_RS_AffProfession,
        &GenresEleves_RS_AffSituationProfessionnelle,
        &GenresEleves_RS_AffTelephoneDuBureau,
        &GenresEleves_RS_AffAccepteLesSms,
        &GenresEleves_RS_AffDestinatairesDesCourriers,
        &GenresEleves_RS_AffNouvelIdentifiantCas,
        &GenresEleves_RS_AffNouvelUidIdentifiant,
        &GenresEleves_RS_AffMotDePasse,
        &GenresEleves_RS_CatCoordonnees,
        &GenresEleves_RS_CatPromotion,
        &GenresEleves_RS_CatResponsable1,
        &GenresEleves_RS_CatResponsable2,
        &GenresEleves_RS_EleveIntrouvable,
        &GenresEleves_RS_EleveContradictoire,
        &GenresEleves_RS_CreationRefusee,
        &GenresEleves_RS_ModificationRefusee,
        &GenresEleves_RS_NumeroNationalPris,
    });
    // Registering the classes is separate from the table of kinds: EnregistrerTypesEleves does not
    // repeat these two lines, and the flag above keeps them to one run per process.
    EnregistrerClasse<TExportEleve>();
    EnregistrerClasse<TImportEleve>();
    EnregistrerTypesEleves();
}

// Has no guard of its own: each call makes both registrations again. It sets up neither the
// modules, nor the texts, nor the classes, and so counts on
// InitialiserModule_exchange_genres_eleves having done so.
void EnregistrerTypesEleves()
{
    // The same key serves both directions, through two separate functions. Each call builds its
    // own rows and headings, with the same content, so the import-only rows at the end, NEW_CAS,
    // NEW_UID and MDP, are in the exporter's list too.
    EnregistrerTypeExportOV(QStringLiteral("Etudiants"), {&TExportEleve::MetaClasse(), ChampsEleves(), CategoriesEleves(), nullptr});
    EnregistrerTypeImportOV(QStringLiteral("Etudiants"), {&TImportEleve::MetaClasse(), ChampsEleves(), CategoriesEleves(), nullptr});
}

} // namespace orv
