/*
 * Exports the list of missed courses row by row, from a table rebuilt at the start of each run
 * with the display's weeks, period, grouping columns and level. ProchainTupleExport fetches the
 * next rank, clears the fields and lets Remplir set those for which the row has a text. The fields
 * offered follow the display's grouping columns, so their number and order change with the screen.
 * SetAffichage must come before the run; without a display or settings there is no table and no
 * tuple.
 */
#include "exchange/genres/affichages/ExportCoursManques.h"

#include "domain/eleves/Eleve.h"
#include "exchange/champs/ChampExportDate.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/affichages/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "exchange/ov/champs/ChampExportRessourcesCoursOV.h"
#include "exchange/ov/champs/ChampsExportElevesOV.h"
#include "platform/rtl/DateTime.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/parametres/LibelleHeure.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/Progression.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/coursmanques/ecran/IFicheListeCoursManques.h"
#include "screens/periode/PeriodeComboDate.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/visu/RequetesVisuEleve.h"

#include <algorithm>
#include <cmath>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportCoursManques, TExportOV)

namespace {

using PA = TypeParametreAffichage;
using CCM = TypeColonneCoursManques;

// Remplir gives these three sets to the teacher fields with the same course and week, so the three
// columns speak of the same people.
const TypeParametresAffichage ParamsNomCM{PA::PAI_Nom};
const TypeParametresAffichage ParamsPrenomCM{PA::PAI_Prenom, PA::PAI_PrenomComplet};
const TypeParametresAffichage ParamsPersoCM{PA::PAI_Nom, PA::PAI_Prenom, PA::PAI_PrenomComplet};

// A duration in days to the whole minute, whole days counting 24 hours; 0 when not positive.
void SetJours(TChampExportDureeOV& AChamp, TDateTime AJours)
{
    // Rounding absorbs the error of fractions of a day: 0.0625 day times 1440 is 90 minutes,
    // stored below as 5400 seconds. Truncating could lose a minute when the product falls just
    // under a whole number.
    const int64_t minutes = AJours.Valeur() > 0 ? int64_t(std::llround(AJours.Valeur() * 24 * 60)) : 0;
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::SecondesParJour, minutes * 60);
    AChamp.SetVal(d);
}

// The grid's hour label at which the place begins or ends, without spaces (as the course and
// calls-not-made exports write hours).
QString Heure(const TBaseXiOV& ABase, TypePositionPlage APosition, uint32_t APlace)
{
    const uint32_t parJour = ABase.ParametresTemps()->PlacesParJour();
    // Without places in the day there is nothing to divide by, so the text is empty; the same goes
    // for a base without hour labels.
    if (parJour == 0 || ABase.LibelleHeure() == nullptr)
        return {};
    // Takes a place of the week or of the day alike: with 20 places a day, 22 and 2 both give the
    // label of place 2.
    QString texte = ABase.LibelleHeure()->GetLibelleHeure(APosition, APlace % parJour);
    texte.remove(QLatin1Char(' '));
    return texte;
}

} // namespace

TExportCoursManques::TExportCoursManques() = default;

TExportCoursManques::~TExportCoursManques() = default;

void TExportCoursManques::SetAffichage(IFicheListeCoursManques* AFiche, const IParametresUtilisateurClient* AParametres)
{
    // Neither pointer is copied into the table until InitialiserExport, so a call during a run
    // does not touch the rows being written. The list of fields for the screen's copy follows the
    // new display at once.
    FFiche = AFiche;
    FParametres = AParametres;
}

std::vector<TypeViewImportExportPRS> TExportCoursManques::CatalogueChamps()
{
    // These names are looked up letter for letter, and "ETU-NNI" has a hyphen where its neighbours
    // have an underscore. The number is the width passed on as TailleFixe.
    return {
        {"PROMO", &GenresAffichages_RS_AffPromo, 255},
        {"MATIERE", &GenresAffichages_RS_AffMatiere, 30},
        {"Prof_NOM", &GenresAffichages_RS_AffProfNom, 255},
        {"Prof_PRENOM", &GenresAffichages_RS_AffProfPrenom, 255},
        {"Prof_PERSO", &GenresAffichages_RS_AffProfPerso, 255},
        {"ETU_NOM", &GenresAffichages_RS_AffEtuNom, 30},
        {"ETU_PRENOM", &GenresAffichages_RS_AffEtuPrenom, 25},
        {"ETU_PERSO", &GenresAffichages_RS_AffEtuPerso, 55},
        {"ETU-NNI", &GenresAffichages_RS_AffEtuNNI, 16},
        {"TYPE", &GenresAffichages_RS_AffType, 30},
        {"DTDEBUT", &GenresAffichages_RS_AffDateDebut, 10},
        {"HRDEBUT", &GenresAffichages_RS_AffHeureDebut, 8},
        {"HRFIN", &GenresAffichages_RS_AffHeureFin, 8},
        {"DATEHERURE", &GenresAffichages_RS_AffDateHeure, 255},
        {"CUMULTOUS", &GenresAffichages_RS_AffCumulTous, 8},
        {"CUMULOBLIG", &GenresAffichages_RS_AffCumulOblig, 8},
    };
}

QStringList TExportCoursManques::GetNomRefChampsParNomRef(bool APourCopieEcran, IFicheListeCoursManques* AFiche)
{
    // Away from the display there are no grouping columns to follow, so a fixed list of four is
    // given, the same for the screen's copy and for the dialogs.
    if (AFiche == nullptr)
        return {QStringLiteral("PROMO"), QStringLiteral("MATIERE"), QStringLiteral("Prof_PERSO"), QStringLiteral("ETU_PERSO")};
    QStringList r;
    // The display's own order of grouping is kept. Student then teacher gives, for the screen's
    // copy, ETU_PERSO, Prof_NOM, Prof_PERSO, then DATEHERURE, CUMULTOUS and CUMULOBLIG.
    for (const TypeColonneCoursManques colonne : AFiche->GetColonnesCumul()) {
        switch (colonne) {
        case CCM::ColCoursManquesEtudiant:
            if (!APourCopieEcran)
                r << QStringLiteral("ETU_NOM") << QStringLiteral("ETU_PRENOM") << QStringLiteral("ETU-NNI");
            r << QStringLiteral("ETU_PERSO");
            break;
        case CCM::ColCoursManquesMatiere: r << QStringLiteral("MATIERE"); break;
        case CCM::ColCoursManquesType: r << QStringLiteral("TYPE"); break;
        case CCM::ColCoursManquesEnseignant:
            r << QStringLiteral("Prof_NOM");
            if (!APourCopieEcran)
                r << QStringLiteral("Prof_PRENOM");
            r << QStringLiteral("Prof_PERSO");
            break;
        case CCM::ColCoursManquesPromotion: r << QStringLiteral("PROMO"); break;
        // A grouping column of another kind adds no field and is passed over.
        default: break;
        }
    }
    // The date and the two totals do not depend on the grouping: they close the list even when the
    // display has no grouping column.
    r << QStringLiteral("DATEHERURE");
    if (!APourCopieEcran)
        r << QStringLiteral("DTDEBUT") << QStringLiteral("HRDEBUT") << QStringLiteral("HRFIN");
    r << QStringLiteral("CUMULTOUS") << QStringLiteral("CUMULOBLIG");
    return r;
}

TListeViewImportExportChamps TExportCoursManques::DefinirChampsSelonAffichage(IFicheListeCoursManques* AFiche)
{
    const std::vector<TypeViewImportExportPRS> catalogue = CatalogueChamps();
    TListeViewImportExportChamps r;
    // Asks for the complete list, then takes title and width from the catalogue. The order is that
    // of the display, not of the catalogue.
    for (const QString& nom : GetNomRefChampsParNomRef(false, AFiche)) {
        const auto c = std::find_if(catalogue.begin(), catalogue.end(),
                                    [&nom](const TypeViewImportExportPRS& AChamp) { return nom == QLatin1String(AChamp.NomRef); });
        // Skips a name the catalogue does not know; a new reference name therefore needs its entry
        // there to reach the dialogs.
        if (c != catalogue.end())
            r.push_back({nom, LoadResString(*c->NomAffichage), c->TailleFixe});
    }
    return r;
}

QStringList TExportCoursManques::GetNomRefChampsParNomColonneAffichage(const QString&) const
{
    // The column name plays no part: any column gives the screen's copy the same list, built from
    // the display as it is now.
    return GetNomRefChampsParNomRef(true, FFiche);
}

void TExportCoursManques::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // Creates the field in the class of the member it is stored in and registers it with the
    // export. Remplir goes through these members directly, so a field left out here would be a
    // null pointer there.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FPromo, "PROMO", GenresAffichages_RS_ColPROMOTION);
    champ(FMatiere, "MATIERE", GenresAffichages_RS_ColMATIERE);
    champ(FProfNom, "Prof_NOM", GenresAffichages_RS_ColNOM_ENS);
    champ(FProfPrenom, "Prof_PRENOM", GenresAffichages_RS_ColPRENOM_ENS);
    champ(FProfPerso, "Prof_PERSO", GenresAffichages_RS_ColENSEIGNANT);
    champ(FEtuNom, "ETU_NOM", GenresAffichages_RS_ColNOM_ETU);
    champ(FEtuPrenom, "ETU_PRENOM", GenresAffichages_RS_ColPRENOM_ETU);
    champ(FEtuPerso, "ETU_PERSO", GenresAffichages_RS_ColETUDIANT);
    champ(FEtuNNI, "ETU-NNI", GenresAffichages_RS_ColNNI_ETU);
    champ(FType, "TYPE", GenresAffichages_RS_ColTYPE);
    champ(FDateDebut, "DTDEBUT", GenresAffichages_RS_ColDDEBUT);
    champ(FHeureDebut, "HRDEBUT", GenresAffichages_RS_ColHDEBUT);
    champ(FHeureFin, "HRFIN", GenresAffichages_RS_ColHFIN);
    champ(FDateEtHeure, "DATEHERURE", GenresAffichages_RS_ColDATEHEURE);
    champ(FCumulTous, "CUMULTOUS", GenresAffichages_RS_ColTOUS);
    champ(FCumulOblig, "CUMULOBLIG", GenresAffichages_RS_ColOBLIG);
}

void TExportCoursManques::InitialiserExport(TCibleExport& ACible)
{
    // May be null, when the target has options of another class or none; Remplir has default
    // options for that case.
    FOptions = dynamic_cast<const TOptionsFormatExportOV*>(ACible.GetOptionsFormat());
    FCptData = 0;
    // Done before the test below, so that a run started without a display finds no rows left from
    // an earlier run.
    FTableAffichage.reset();
    if (FFiche != nullptr && FParametres != nullptr) {
        const TypeDomaine semaines = FParametres->DomaineAffichage();
        // The period of the display's two day boxes over the display weeks; without them the
        // whole of those weeks.
        TypeSemaineEtPlace debut = Base().FactoryTypeSemaineEtPlace()->GetSemaineEtPlace();
        // Both ends start as the same position, which supplies the Parametres that the two calls
        // on the day boxes need.
        TypeSemaineEtPlace fin = debut;
        uint32_t placeDebut = 0;
        // Places count from 0, so a week of 120 places ends at 119.
        uint32_t placeFin = Base().ParametresTemps()->PlacesParSemaine() - 1;
        // Both boxes are needed: with only one of them the period stays the whole week, from place
        // 0 to the last.
        if (FFiche->GetComboDateDebut() != nullptr && FFiche->GetComboDateFin() != nullptr) {
            DonnerDebutPeriodeComboDate(*FFiche->GetComboDateDebut(), debut.Parametres, semaines, debut);
            DonnerFinPeriodeComboDate(*FFiche->GetComboDateFin(), fin.Parametres, semaines, fin);
            placeDebut = debut.Place;
            placeFin = fin.Place;
        }
        FTableAffichage = std::make_unique<TAffichageListeCoursManques>(TContexteCoursManques{Base(), *FParametres, {}});
        // The display's columns and level are read once, here. Changing them on the screen later
        // does not alter the rows of this run.
        FTableAffichage->Initialiser(semaines, placeDebut, placeFin, FFiche->GetColonnesCumul(), FFiche->GetNiveauCumul());
    }
    if (FProgression) {
        // The maximum is the number of rows, and ProchainTupleExport reports the rank it has just
        // filled, so the last row brings the progress to its end. Without a table the maximum is
        // 0.
        FProgression->SetValeurMax(FTableAffichage ? FTableAffichage->NombreArticlesVisibles() : 0);
        FProgression->SetValeur(0);
    }
}

void TExportCoursManques::FinaliserExport()
{
    // Frees the rows at the end of the run; the display and the settings are kept, so the same
    // object can be run again.
    FTableAffichage.reset();
    TExportOV::FinaliserExport();
}

bool TExportCoursManques::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // The count starts at 0 and ranks at 1, so it is raised before use. It is then at least 1,
    // which makes the conversion to unsigned below exact.
    ++FCptData;
    if (!FTableAffichage || uint32_t(FCptData) > FTableAffichage->NombreArticlesVisibles())
        return false;
    TypeAffichageListeCoursManques ligne;
    if (!FTableAffichage->GetElementDeRang(uint32_t(FCptData), true, ligne))
        return false;
    InitialiserChamps();
    // The date gets an explicit empty value, as Remplir sets it only for a row that has a date
    // text.
    FDateDebut->SetVal(TDateTime());
    Remplir(ligne);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

// The row's display texts decide what is written: an empty Promotion, Etudiant, Enseignant or
// StrDate leaves the matching fields cleared. Subject and type need no such test, since an empty
// name simply gives an empty cell.
void TExportCoursManques::Remplir(const TypeAffichageListeCoursManques& ALigne)
{
    const TBaseXiOV& b = Base();
    FMatiere->SetVal(ALigne.NomEtCouleurMatiere.Nom);
    const uint32_t eleve = ALigne.AbsenceEleve.NumeroEleve;
    // The promotion is found through the student, not the course, so a row without a student
    // number leaves it empty even if it shows a promotion text.
    if (!ALigne.Promotion.isEmpty() && eleve != 0) {
        // SetPromoEleve is given a reference, so an object must exist even without options of the
        // right class. Being static, the default is built once and reused for later rows.
        static const TOptionsFormatExportOV defaut;
        FPromo->SetPromoEleve(b, FOptions ? *FOptions : defaut, eleve, TypeInfoRessourceExterne::tireNom);
    }
    FType->SetVal(ALigne.NomEtCouleurTypologie.Nom);
    if (!ALigne.Etudiant.isEmpty() && eleve != 0) {
        const TRequetesVisuEleve& noms = *b.RequetesVisuEleve();
        FEtuNom->SetVal(noms.StrNomEtPrenom(eleve, TypeModeNomEtPrenom::MNP_Nom));
        FEtuPrenom->SetVal(noms.StrNomEtPrenom(eleve, TypeModeNomEtPrenom::MNP_Prenom));
        FEtuPerso->SetVal(noms.StrNomEtPrenom(eleve, TypeModeNomEtPrenom::MNP_Nom_Prenom));
        TypeEleve e;
        // The three name fields are set from the student's number alone; the national number needs
        // the record, and stays empty if that is not found.
        if (b.XiEleve()->TryGet(eleve, e))
            FEtuNNI->SetVal(e.NumeroNational);
    }
    if (!ALigne.Enseignant.isEmpty()) {
        // The teachers of the row's course in the row's week.
        TypeDomaine semaine;
        // A row without a session week takes the week in which its absence begins: session week 0
        // and an absence starting in week 12 give a search in week 12 alone.
        if (ALigne.Seance.Semaine != 0)
            semaine.Ajouter(ALigne.Seance.Semaine);
        else
            semaine.Ajouter(uint32_t(ALigne.IntervalAbsence.Du.Semaine));
        FProfNom->SetValeurs(b, ALigne.NumeroCours, semaine, TypeCategorieRessource::CR_Enseignants, ParamsNomCM);
        FProfPrenom->SetValeurs(b, ALigne.NumeroCours, semaine, TypeCategorieRessource::CR_Enseignants, ParamsPrenomCM);
        FProfPerso->SetValeurs(b, ALigne.NumeroCours, semaine, TypeCategorieRessource::CR_Enseignants, ParamsPersoCM);
        // When no teacher is found for the course that week, the text shown on the row is written
        // in the whole-name column; the separate name columns get no such replacement.
        if (FProfPerso->NombreDeValeurs() == 0)
            FProfPerso->Val().Ajouter(ALigne.Enseignant);
    }
    if (!ALigne.StrDate.isEmpty()) {
        FDateEtHeure->SetVal(ALigne.StrDate);
        const TFactoryTypeSemaineEtPlace& positions = *b.FactoryTypeSemaineEtPlace();
        // The start is rebuilt as a full position because EnDateHeure is needed for the calendar
        // date; for the end, the place alone is enough to find the hour label.
        const TypeSemaineEtPlace du =
            positions.GetSemaineEtPlace(ALigne.IntervalAbsence.Du.Semaine, ALigne.IntervalAbsence.Du.Place);
        const uint32_t fin = ALigne.IntervalAbsence.Au.Place;
        // The whole part of the value is the day and the fraction the time, so rounding down keeps
        // the date alone: 46280.375, a day at 09h00, becomes 46280.
        FDateDebut->SetVal(TDateTime(std::floor(du.EnDateHeure(TypePositionPlage::H_Debut).Valeur())));
        FHeureDebut->SetVal(Heure(b, TypePositionPlage::H_Debut, du.Place));
        // The end label of the interval's last place is used, so that place counts as part of the
        // absence: an interval ending at place 3 of a day of half hours from 8h00 gives 10h00.
        FHeureFin->SetVal(Heure(b, TypePositionPlage::H_Fin, fin));
    }
    // Totals are written for headings and detail rows alike, outside the tests above; a total that
    // is zero or negative becomes a duration of 0.
    SetJours(*FCumulTous, ALigne.HHCours);
    SetJours(*FCumulOblig, ALigne.HHOblig);
}

} // namespace orv
