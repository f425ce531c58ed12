// Start-up of the exports of what the displays show: explicit, in dependency order, once.

#include "exchange/genres/affichages/Module.h"

#include "core/objet/MetaInfo.h"
#include "exchange/genres/affichages/AffichagesExportes.h"
#include "exchange/genres/affichages/ExportAbsencesEtudiant.h"
#include "exchange/genres/affichages/ExportAppelsNonFait.h"
#include "exchange/genres/affichages/ExportCoursManques.h"
#include "exchange/genres/affichages/ExportDecompteHoraire.h"
#include "exchange/genres/affichages/ExportRecapitulatifCours.h"
#include "exchange/genres/affichages/Messages.h"
#include "exchange/ov/vues/Module.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/traduction/ModulesProcessus.h"

namespace orv {

void InitialiserModule_exchange_genres_affichages()
{
    // The flag lives as long as the process and nothing here resets it. A later call therefore
    // returns at once, even if the table of kinds has been emptied meanwhile. That is why the
    // registrations stand in a function of their own, which tests no flag and can be called again.
    static bool initialise = false;
    if (initialise)
        return;
    // Set before the work rather than after it: if one of the calls below led back to this
    // function, the second entry would return at once instead of registering everything twice.
    initialise = true;

    // The views' module comes first because the kinds below go into the table it provides; the
    // texts and the classes follow, and the kinds that refer to those classes come last.
    InitialiserModule_exchange_ov_vues();
    // The list holds the addresses of the strings, not their current texts, so what is declared is
    // the string objects themselves. It is written out by hand: a text added to one of these
    // exports has to be added here too, as nothing derives the list from the exporters.
    TModulesProcessus::DeclarerResourceStrings({
        &GenresAffichages_RS_ColNOM_ENS,    &GenresAffichages_RS_ColPRENOM_ENS, &GenresAffichages_RS_ColENSEIGNANT,
        &GenresAffichages_RS_ColDDEBUT,     &GenresAffichages_RS_ColHDEBUT,     &GenresAffichages_RS_ColHFIN,
        &GenresAffichages_RS_ColDATEHEURE,  &GenresAffichages_RS_ColPROMOTION,  &GenresAffichages_RS_ColMATIERE,
        &GenresAffichages_RS_ColTYPE,       &GenresAffichages_RS_ColSALLE,      &GenresAffichages_RS_AffProfNom,
        &GenresAffichages_RS_AffProfPrenom, &GenresAffichages_RS_AffProfPerso,  &GenresAffichages_RS_AffDateHeure,
        &GenresAffichages_RS_AffDateDebut,  &GenresAffichages_RS_AffHeureDebut, &GenresAffichages_RS_AffHeureFin,
        &GenresAffichages_RS_AffPromo,      &GenresAffichages_RS_AffMatiere,    &GenresAffichages_RS_AffType,
        &GenresAffichages_RS_AffSalle,      &GenresAffichages_RS_ColNUMERO,     &GenresAffichages_RS_ColFAMILLE,
        &GenresAffichages_RS_ColNONPLACES,  &GenresAffichages_RS_ColTOTAL,      &GenresAffichages_RS_ColPLOUVRES,
        &GenresAffichages_RS_ColPLFERIES,   &GenresAffichages_RS_ColPLACES,     &GenresAffichages_RS_ColPOND,
        &GenresAffichages_RS_ColECARTPOND,  &GenresAffichages_RS_ColAPPORT,     &GenresAffichages_RS_ColECART,
        &GenresAffichages_RS_ColECARTPER,   &GenresAffichages_RS_AffDHNumero,   &GenresAffichages_RS_AffDHFamille,
        &GenresAffichages_RS_AffDHProf,     &GenresAffichages_RS_AffDHDiplome,  &GenresAffichages_RS_AffDHSalle,
        &GenresAffichages_RS_AffDHType,     &GenresAffichages_RS_AffDHPlaces,   &GenresAffichages_RS_AffDHOuvres,
        &GenresAffichages_RS_AffDHSurFerie, &GenresAffichages_RS_AffDHNonPlaces, &GenresAffichages_RS_AffDHPond,
        &GenresAffichages_RS_AffDHEcartPond, &GenresAffichages_RS_AffDHTotal,   &GenresAffichages_RS_AffDHApport,
        &GenresAffichages_RS_AffDHEcart,    &GenresAffichages_RS_AffDHEcartPeriode, &GenresAffichages_RS_ColETAT,
        &GenresAffichages_RS_ColDUREE,      &GenresAffichages_RS_ColETUDIANT,   &GenresAffichages_RS_ColCURSUS,
        &GenresAffichages_RS_AffRCEtudiant, &GenresAffichages_RS_AffRCEtat,     &GenresAffichages_RS_AffRCPlace,
        &GenresAffichages_RS_AffRCDuree,    &GenresAffichages_RS_AffRCPond,     &GenresAffichages_RS_AffRCTotal,
        &GenresAffichages_RS_AffRCApport,   &GenresAffichages_RS_AffRCCursus,   &GenresAffichages_RS_AffRCEcart,
        &GenresAffichages_RS_AffRCEcartC,   &GenresAffichages_RS_ColNOM_ETU,    &GenresAffichages_RS_ColPRENOM_ETU,
        &GenresAffichages_RS_ColNNI_ETU,    &GenresAffichages_RS_ColTOUS,       &GenresAffichages_RS_ColOBLIG,
        &GenresAffichages_RS_AffEtuNom,     &GenresAffichages_RS_AffEtuPrenom,  &GenresAffichages_RS_AffEtuPerso,
        &GenresAffichages_RS_AffEtuNNI,     &GenresAffichages_RS_AffCumulTous,  &GenresAffichages_RS_AffCumulOblig,
        &GenresAffichages_RS_ColDFIN,       &GenresAffichages_RS_ColCOURRIER,   &GenresAffichages_RS_ColSMS,
        &GenresAffichages_RS_ColJUSTIFIEE,  &GenresAffichages_RS_AffEtuPersoAbs, &GenresAffichages_RS_AffDateFin,
        &GenresAffichages_RS_AffCourrier,   &GenresAffichages_RS_AffSMS,        &GenresAffichages_RS_AffJustifie,
    });
    // These are the same eleven classes whose meta-classes EnregistrerTypesAffichages hands to the
    // table of kinds: three that stand alone, then four groupings of the hour count and four of
    // the course recap. A new exporter needs a line in both places. The common bases
    // TExportDecompteHoraire and TExportRecapitulatifCours are not registered; their static
    // functions serve to choose the fields.
    EnregistrerClasse<TExportAbsencesEtudiant>();
    EnregistrerClasse<TExportAppelsNonFait>();
    EnregistrerClasse<TExportCoursManques>();
    EnregistrerClasse<TExportDecompteHoraireMatiere>();
    EnregistrerClasse<TExportDecompteHoraireEnseignant>();
    EnregistrerClasse<TExportDecompteHorairePromotion>();
    EnregistrerClasse<TExportDecompteHoraireSalle>();
    EnregistrerClasse<TExportRecapitulatifCoursEtudiant>();
    EnregistrerClasse<TExportRecapitulatifCoursEnseignant>();
    EnregistrerClasse<TExportRecapitulatifCoursPromotion>();
    EnregistrerClasse<TExportRecapitulatifCoursRegroupement>();
    EnregistrerTypesAffichages();
}

namespace {

// Gives the display side of a dialog's context, or null. The callbacks below go through it and
// must test the result before they ask it for anything.
const IAffichagesExportes* Affichages(const TContexteTypesOV& AContexte)
{
    // A dynamic_cast of a null pointer gives null, and so does one of an object that does not
    // implement IAffichagesExportes. No display and a display of another sort thus take the same
    // path in the callers.
    return dynamic_cast<const IAffichagesExportes*>(AContexte.Affichage);
}

// Registers one grouping of the hour count. The two middle entries of the record stay empty, where
// the kinds with a fixed catalogue pass CatalogueChamps(): here the fields come from the callback,
// which needs both the grouping and the display's services.
void EnregistrerDecompteHoraire(const char* ANomRef, const TMetaClasse& AClasse, TypeGenreService AGenre)
{
    // AGenre is captured by value because the callback is kept in the table and runs long after
    // this function has returned; a capture by reference would dangle. The address of AClasse is
    // kept as well, so the argument must be a lasting meta-class, never a temporary.
    EnregistrerTypeExportOV(QString::fromLatin1(ANomRef), {&AClasse, {}, {}, [AGenre](const TContexteTypesOV& AContexte) {
                                const IAffichagesExportes* a = Affichages(AContexte);
                                return TExportDecompteHoraire::AjouterChampsFamilleSelonConfig(AGenre, a ? a->Services() : nullptr);
                            }});
}

// The same arrangement for the course recap, with two differences: the field choice also receives
// the base of the context, and it takes the display's parameters instead of its services. The base
// is passed even when there is no display.
void EnregistrerRecapitulatif(const char* ANomRef, const TMetaClasse& AClasse, TypeGenreListe AGenre)
{
    // As above, the grouping is copied into the callback, so that the four kinds registered
    // through this function each keep their own.
    EnregistrerTypeExportOV(QString::fromLatin1(ANomRef), {&AClasse, {}, {}, [AGenre](const TContexteTypesOV& AContexte) {
                                const IAffichagesExportes* a = Affichages(AContexte);
                                return TExportRecapitulatifCours::DefinirChampsSelonConfig(AGenre, AContexte.Base,
                                                                                           a ? a->Parametres() : nullptr);
                            }});
}

} // namespace

void EnregistrerTypesAffichages()
{
    // The dialogs' rows follow the grouping of the display the dialog's world hands in; away
    // from it those of the grouping by teacher.
    EnregistrerTypeExportOV(QStringLiteral("AppelsNonFait"),
                            {&TExportAppelsNonFait::MetaClasse(), TExportAppelsNonFait::CatalogueChamps(), {},
                             [](const TContexteTypesOV& AContexte) {
                                 // The display is looked up when the dialog asks for its fields,
                                 // not at registration, so the rows follow the grouping of that
                                 // moment. Without a display the null goes on to the exporter,
                                 // which makes the choice.
                                 const IAffichagesExportes* a = Affichages(AContexte);
                                 return TExportAppelsNonFait::DefinirChampsSelonAffichage(a ? a->AppelsNonFaits() : nullptr);
                             }});
    // No callback for this kind: its fields are the catalogue, whatever display the context
    // carries.
    EnregistrerTypeExportOV(QStringLiteral("ABSEtudiant"),
                            {&TExportAbsencesEtudiant::MetaClasse(), TExportAbsencesEtudiant::CatalogueChamps(), {}, nullptr});
    EnregistrerTypeExportOV(QStringLiteral("CoursManques"),
                            {&TExportCoursManques::MetaClasse(), TExportCoursManques::CatalogueChamps(), {},
                             [](const TContexteTypesOV& AContexte) {
                                 // Same path as for AppelsNonFait, but with the display of missed
                                 // courses.
                                 const IAffichagesExportes* a = Affichages(AContexte);
                                 return TExportCoursManques::DefinirChampsSelonAffichage(a ? a->CoursManques() : nullptr);
                             }});
    // The name, the class and the grouping of a line belong together and nothing checks that they
    // agree. With ServiceProf on the DHMatiere line, the code would still compile, and the dialog
    // would offer the fields of the teacher grouping for the export by subject.
    EnregistrerDecompteHoraire("DHMatiere", TExportDecompteHoraireMatiere::MetaClasse(), TypeGenreService::ServiceMatiere);
    EnregistrerDecompteHoraire("DHEnseignant", TExportDecompteHoraireEnseignant::MetaClasse(), TypeGenreService::ServiceProf);
    EnregistrerDecompteHoraire("DHPromotion", TExportDecompteHorairePromotion::MetaClasse(), TypeGenreService::ServiceClasse);
    EnregistrerDecompteHoraire("DHSalle", TExportDecompteHoraireSalle::MetaClasse(), TypeGenreService::ServiceSalle);
    // The recap takes its grouping from TypeGenreListe, not from TypeGenreService as the hour
    // count does; the two enumerations are not interchangeable.
    EnregistrerRecapitulatif("RCEtudiant", TExportRecapitulatifCoursEtudiant::MetaClasse(), TypeGenreListe::GL_Eleve);
    EnregistrerRecapitulatif("RCEnseignant", TExportRecapitulatifCoursEnseignant::MetaClasse(), TypeGenreListe::GL_Professeur);
    EnregistrerRecapitulatif("RCPromotion", TExportRecapitulatifCoursPromotion::MetaClasse(), TypeGenreListe::GL_Classe);
    // The three names differ here: the kind RCGroupe is served by the Regroupement class with the
    // grouping GL_Groupe.
    EnregistrerRecapitulatif("RCGroupe", TExportRecapitulatifCoursRegroupement::MetaClasse(), TypeGenreListe::GL_Groupe);
}

} // namespace orv
