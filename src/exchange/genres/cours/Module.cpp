// Start-up of the course kind: explicit, in dependency order, once.

#include "exchange/genres/cours/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/cours/ExportCours.h"
#include "exchange/genres/cours/ImportCours.h"
#include "exchange/genres/cours/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

namespace {

// The rows of the dialogs: each field's display title and fixed width, in declaration order.
std::vector<TypeViewImportExportPRS> ChampsCours()
{
    // A row ties a field's reference name to the address of its title, not to its text, and to a
    // width. The export and the import share this table, so a change here shows in both. A new row
    // also needs its title in the list declared by InitialiserModule_exchange_genres_cours.
    return {
        {"NUMERO", &GenresCours_RS_AffNumero, 10},
        {"DUREE", &GenresCours_RS_AffDuree, 8},
        {"CUMUL", &GenresCours_RS_AffCumul, 8},
        {"DTDEBUT", &GenresCours_RS_AffDtdebut, 10},
        {"DTFIN", &GenresCours_RS_AffDtfin, 10},
        {"CAL_DOMAINE", &GenresCours_RS_AffCalDomaine, 120},
        {"CAL_PERIODE", &GenresCours_RS_AffCalPeriode, 44},
        {"NBSEANCES", &GenresCours_RS_AffNbseances, 5},
        {"JOUR", &GenresCours_RS_AffJour, 30},
        {"HRDEBUT", &GenresCours_RS_AffHrdebut, 8},
        {"HRFIN", &GenresCours_RS_AffHrfin, 8},
        {"TYPOLOGIE", &GenresCours_RS_AffTypologie, 30},
        {"MAT_CODE", &GenresCours_RS_AffMatCode, 16},
        {"MAT_NOM", &GenresCours_RS_AffMatNom, 30},
        {"MAT_ID", &GenresCours_RS_AffMatId, 80},
        {"PROF_CODE", &GenresCours_RS_AffProfCode, 255},
        {"PROF_NOM", &GenresCours_RS_AffProfNom, 255},
        {"PROF_PRENOM", &GenresCours_RS_AffProfPrenom, 255},
        {"PROF_CAS", &GenresCours_RS_AffProfCas, 255},
        {"PROF_ID", &GenresCours_RS_AffProfId, 255},
        {"PROF_PERSO", &GenresCours_RS_AffProfPerso, 255},
        {"ELEV_ID", &GenresCours_RS_AffElevId, 255},
        {"ELEV_PERSO", &GenresCours_RS_AffElevPerso, 255},
        {"DIP_CODE", &GenresCours_RS_AffDipCode, 255},
        {"DIP_NOM", &GenresCours_RS_AffDipNom, 255},
        {"DIP_ID", &GenresCours_RS_AffDipId, 255},
        {"DIP_PERSO", &GenresCours_RS_AffDipPerso, 255},
        {"SAL_CODE", &GenresCours_RS_AffSalCode, 255},
        {"SAL_NOM", &GenresCours_RS_AffSalNom, 255},
        {"SAL_ID", &GenresCours_RS_AffSalId, 255},
        {"POND", &GenresCours_RS_AffPond, 7},
        {"PROPRIO", &GenresCours_RS_AffProprio, 30},
        {"MEMO", &GenresCours_RS_AffMemo, 255},
        {"EFFSAISI", &GenresCours_RS_AffEffsaisi, 5},
        {"EFFCALC", &GenresCours_RS_AffEffcalc, 5},
        {"CV_DIP_CODE", &GenresCours_RS_AffCvDipCode, 255},
        {"CV_TDOPT_CODE", &GenresCours_RS_AffCvTdoptCode, 255},
        {"DATE_MODIF", &GenresCours_RS_AffDateModif, 10},
        {"AVECAPPEL", &GenresCours_RS_AffAvecappel, 5},
        {"CURSUS", &GenresCours_RS_AffCursus, 255},
        {"PONDT2", &GenresCours_RS_AffPondt2, 7},
        {"SITE", &GenresCours_RS_AffSite, 30},
        {"Famille", &GenresCours_RS_AffFamille, 255},
    };
}

// Ties the fields that identify a subject, a teacher, a promotion or a room to the title of their
// group. These are alternative ways to name the same thing, such as a code, a name or an
// identifier. The names must be spelt as in ChampsCours; a field left out, such as DUREE or MEMO,
// simply has no group.
TListeViewImportExportChampsCategorie CategoriesCours()
{
    TListeViewImportExportChampsCategorie c;
    for (const char* nom : {"MAT_CODE", "MAT_NOM", "MAT_ID"})
        c.push_back({nom, &GenresCours_RS_CatMatiere});
    // Five fields rather than three, as a teacher can also be given by first name or by CAS.
    // PROF_PERSO has a row in ChampsCours but belongs to no group.
    for (const char* nom : {"PROF_CODE", "PROF_NOM", "PROF_PRENOM", "PROF_CAS", "PROF_ID"})
        c.push_back({nom, &GenresCours_RS_CatEnseignant});
    // As with the teachers, the PERSO field stays outside the group.
    for (const char* nom : {"DIP_CODE", "DIP_NOM", "DIP_ID"})
        c.push_back({nom, &GenresCours_RS_CatPromotion});
    for (const char* nom : {"SAL_CODE", "SAL_NOM", "SAL_ID"})
        c.push_back({nom, &GenresCours_RS_CatSalle});
    // Returned by value, so the export and the import entries each receive a list of their own.
    return c;
}

} // namespace

// Can be called as often as needed: the first call does the work and later ones return at once.
// The tests rely on this, since their SetUp calls it before each test.
void InitialiserModule_exchange_genres_cours()
{
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work starts, so a call coming back here from a module started below returns
    // instead of looping.
    initialise = true;

    // Comes first because the registrations at the end go through the type registry that belongs
    // to the views.
    InitialiserModule_exchange_ov_vues();
    // Declares the texts of this course kind by address: the Col and Aff strings, one of each per
    // field and both in the order of ChampsCours, then the group titles, then the report title and
    // the two refusal messages. The tables above point at the same Aff and Cat objects. A new
    // field therefore needs two entries here, and a string left out would not be among the
    // declared ones.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresCours_RS_ColNumero,
        &GenresCours_RS_ColDuree,
        &GenresCours_RS_ColCumul,
        &GenresCours_RS_ColDtdebut,
        &GenresCours_RS_ColDtfin,
        &GenresCours_RS_ColCalDomaine,
        &GenresCours_RS_ColCalPeriode,
        &GenresCours_RS_ColNbseances,
        &GenresCours_RS_ColJour,
        &GenresCours_RS_ColHrdebut,
        &GenresCours_RS_ColHrfin,
        &GenresCours_RS_ColTypologie,
        &GenresCours_RS_ColMatCode,
        &GenresCours_RS_ColMatNom,
        &GenresCours_RS_ColMatId,
        &GenresCours_RS_ColProfCode,
        &GenresCours_RS_ColProfNom,
        &GenresCours_RS_ColProfPrenom,
        &GenresCours_RS_ColProfCas,
        &GenresCours_RS_ColProfId,
        &GenresCours_RS_ColProfPerso,
        &GenresCours_RS_ColElevId,
        &GenresCours_RS_ColElevPerso,
        &GenresCours_RS_ColDipCode,
        &GenresCours_RS_ColDipNom,
        &GenresCours_RS_ColDipId,
        &GenresCours_RS_ColDipPerso,
        &GenresCours_RS_ColSalCode,
        &GenresCours_RS_ColSalNom,
        &GenresCours_RS_ColSalId,
        &GenresCours_RS_ColPond,
        &GenresCours_RS_ColProprio,
        &GenresCours_RS_ColMemo,
        &GenresCours_RS_ColEffsaisi,
        &GenresCours_RS_ColEffcalc,
        &GenresCours_RS_ColCvDipCode,
        &GenresCours_RS_ColCvTdoptCode,
        &GenresCours_RS_ColDateModif,
        &GenresCours_RS_ColAvecappel,
        &GenresCours_RS_ColCursus,
        &GenresCours_RS_ColPondt2,
        &GenresCours_RS_ColSite,
        &GenresCours_RS_ColFamille,
        &GenresCours_RS_AffNumero,
        &GenresCours_RS_AffDuree,
        &GenresCours_RS_AffCumul,
        &GenresCours_RS_AffDtdebut,
        &GenresCours_RS_AffDtfin,
        &GenresCours_RS_AffCalDomaine,
        &GenresCours_RS_AffCalPeriode,
        &GenresCours_RS_AffNbseances,
        &GenresCours_RS_AffJour,
        &GenresCours_RS_AffHrdebut,
        &GenresCours_RS_AffHrfin,
        &GenresCours_RS_AffTypologie,
        &GenresCours_RS_AffMatCode,
        &GenresCours_RS_AffMatNom,
        &GenresCours_RS_AffMatId,
        &GenresCours_RS_AffProfCode,
        &GenresCours_RS_AffProfNom,
        &GenresCours_RS_AffProfPrenom,
        &GenresCours_RS_AffProfCas,
        &GenresCours_RS_AffProfId,
        &GenresCours_RS_AffProfPerso,
        &GenresCours_RS_AffElevId,
        &GenresCours_RS_AffElevPerso,
        &GenresCours_RS_AffDipCode,
        &GenresCours_RS_AffDipNom,
        &GenresCours_RS_AffDipId,
        &GenresCours_RS_AffDipPerso,
        &GenresCours_RS_AffSalCode,
        &GenresCours_RS_AffSalNom,
        &GenresCours_RS_AffSalId,
        &GenresCours_RS_AffPond,
        &GenresCours_RS_AffProprio,
        &GenresCours_RS_AffMemo,
        &GenresCours_RS_AffEffsaisi,
        &GenresCours_RS_AffEffcalc,
        &GenresCours_RS_AffCvDipCode,
        &GenresCours_RS_AffCvTdoptCode,
        &GenresCours_RS_AffDateModif,
        &GenresCours_RS_AffAvecappel,
        &GenresCours_RS_AffCursus,
        &GenresCours_RS_AffPondt2,
        &GenresCours_RS_AffSite,
        &GenresCours_RS_AffFamille,
        &GenresCours_RS_CatMatiere,
        &GenresCours_RS_CatEnseignant,
        &GenresCours_RS_CatPromotion,
        &GenresCours_RS_CatSalle,
        &GenresCours_RS_TitreRapport,
        &GenresCours_RS_SansMatiere,
        &GenresCours_RS_CoursRefuse,
    });
    // The two classes are registered before the types, whose entries refer to them through their
    // meta-classes.
    EnregistrerClasse<TExportCours>();
    EnregistrerClasse<TImportCours>();
    EnregistrerTypesCours();
}

// Has no guard of its own: the flag in InitialiserModule_exchange_genres_cours covers only the
// call made from there, and a direct call registers both types again.
void EnregistrerTypesCours()
{
    // The entry carries the meta-class rather than an object, so no exporter is built at start-up.
    // The tables are built afresh for this call.
    EnregistrerTypeExportOV(QStringLiteral("Cours"), {&TExportCours::MetaClasse(), ChampsCours(), CategoriesCours(), nullptr});
    // Uses the same "Cours" key as the export, which is possible because exports and imports are
    // registered through separate functions. Both must keep the same key for the two directions to
    // go by one type name.
    EnregistrerTypeImportOV(QStringLiteral("Cours"), {&TImportCours::MetaClasse(), ChampsCours(), CategoriesCours(), nullptr});
}

} // namespace orv
