/*
 * Builds a private, sorted table of the displayed absence list when a run starts, then turns one
 * row of it into one exported line at each step. SetAffichage supplies the two pointers the run
 * depends on, InitialiserExport makes the table from them and resets the row counter,
 * ProchainTupleExport advances the counter and passes the row to Remplir, and FinaliserExport
 * frees the table. Without both pointers no table exists and the run ends at its first step. The
 * reference names written as literals link the dialog rows, the list's columns and the declared
 * fields.
 */
#include "exchange/genres/affichages/ExportAbsencesEtudiant.h"

#include "domain/eleves/Eleve.h"
#include "domain/temps/SemaineEtPlace.h"
#include "exchange/champs/ChampExportBoolean.h"
#include "exchange/champs/ChampExportDate.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/affichages/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "exchange/ov/champs/ChampsExportElevesOV.h"
#include "platform/rtl/DateTime.h"
#include "runtime/application/Progression.h"
#include "screens/absences/AffichageInfosAbsenceEleve.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"

#include <algorithm>
#include <cmath>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportAbsencesEtudiant, TExportOV)

namespace {

using CA = TypeColonneAbsenceEleve;

// A duration in days to the whole minute, whole days counting 24 hours; 0 when not positive.
void SetJoursAbsence(TChampExportDureeOV& AChamp, TDateTime AJours)
{
    // Days become minutes before seconds so that the rounding absorbs the inexact binary fraction
    // of a day: 1.25 days gives 1800 minutes, stored as 108000 seconds and written as 30h00.
    const int64_t minutes = AJours.Valeur() > 0 ? int64_t(std::llround(AJours.Valeur() * 24 * 60)) : 0;
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::SecondesParJour, minutes * 60);
    AChamp.SetVal(d);
}

} // namespace

TExportAbsencesEtudiant::TExportAbsencesEtudiant() = default;

// Defined here because the header only forward-declares the table's class, and the unique_ptr
// needs the complete type to delete it.
TExportAbsencesEtudiant::~TExportAbsencesEtudiant() = default;

// Only stores the pointers, so it must be called before the run starts. Changing them during a run
// would leave a table built from one list while Remplir reads the other.
void TExportAbsencesEtudiant::SetAffichage(IAffichageInfosAbsenceEleve* AEcran, IMondeListeAbsenceEleve* AListe)
{
    FEcran = AEcran;
    FListe = AListe;
}

std::vector<TypeViewImportExportPRS> TExportAbsencesEtudiant::CatalogueChamps()
{
    // These reference names, DATEHERURE with its spelling included, are repeated in
    // NomRefDeColonne and DeclarerChamps, so a name has to change in all three together.
    return {
        {"ETU_NOM", &GenresAffichages_RS_AffEtuNom, 30},
        {"ETU_PRENOM", &GenresAffichages_RS_AffEtuPrenom, 25},
        {"ETU_PERSO", &GenresAffichages_RS_AffEtuPersoAbs, 55},
        {"ETU-NNI", &GenresAffichages_RS_AffEtuNNI, 16},
        {"PROMO", &GenresAffichages_RS_AffPromo, 255},
        {"DTDEBUT", &GenresAffichages_RS_AffDateDebut, 10},
        {"DTFIN", &GenresAffichages_RS_AffDateFin, 10},
        {"HRDEBUT", &GenresAffichages_RS_AffHeureDebut, 8},
        {"HRFIN", &GenresAffichages_RS_AffHeureFin, 8},
        {"DATEHERURE", &GenresAffichages_RS_AffDateHeure, 255},
        {"CUMULTOUS", &GenresAffichages_RS_AffCumulTous, 8},
        {"CUMULOBLIG", &GenresAffichages_RS_AffCumulOblig, 8},
        {"COURRIER", &GenresAffichages_RS_AffCourrier, 30},
        {"SMS", &GenresAffichages_RS_AffSMS, 30},
        {"JUSTIFIE", &GenresAffichages_RS_AffJustifie, 5},
    };
}

QString TExportAbsencesEtudiant::NomRefDeColonne(int32_t AColonne)
{
    switch (CA(AColonne)) {
    case CA::ColAbsenceEleveEtudiant: return QStringLiteral("ETU_PERSO");
    case CA::ColAbsenceElevePromotion: return QStringLiteral("PROMO");
    case CA::ColAbsenceEleveDateEtHeure: return QStringLiteral("DATEHERURE");
    case CA::ColAbsenceEleveHCours: return QStringLiteral("CUMULTOUS");
    case CA::ColAbsenceEleveHOblig: return QStringLiteral("CUMULOBLIG");
    case CA::ColAbsenceEleveCourrier: return QStringLiteral("COURRIER");
    case CA::ColAbsenceEleveSms: return QStringLiteral("SMS");
    case CA::ColAbsenceEleveJustif: return QStringLiteral("JUSTIFIE");
    case CA::ColAbsenceEleveBidon: break;
    }
    return {};
}

QStringList TExportAbsencesEtudiant::GetNomRefChampsParNomColonneAffichage(const QString&) const
{
    // Stays empty without a list; otherwise columns are visited by increasing number and hidden
    // ones are skipped.
    QStringList r;
    if (FListe == nullptr)
        return r;
    const TEnsembleColonnesLignes visibles = FListe->ColonnesVisibles();
    for (int32_t c = 1; c < TColonnesAbsenceEleve::Nombre; ++c)
        if (visibles.Contient(c))
            r << NomRefDeColonne(c);
    return r;
}

void TExportAbsencesEtudiant::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // The field's class is deduced from the member pointer passed in, so changing a member's type
    // in the header also changes the kind of field created here.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FEtuNom, "ETU_NOM", GenresAffichages_RS_ColNOM_ETU);
    champ(FEtuPrenom, "ETU_PRENOM", GenresAffichages_RS_ColPRENOM_ETU);
    champ(FEtuPerso, "ETU_PERSO", GenresAffichages_RS_ColETUDIANT);
    champ(FEtuNNI, "ETU-NNI", GenresAffichages_RS_ColNNI_ETU);
    champ(FPromo, "PROMO", GenresAffichages_RS_ColPROMOTION);
    champ(FDateDebut, "DTDEBUT", GenresAffichages_RS_ColDDEBUT);
    champ(FDateFin, "DTFIN", GenresAffichages_RS_ColDFIN);
    champ(FHeureDebut, "HRDEBUT", GenresAffichages_RS_ColHDEBUT);
    champ(FHeureFin, "HRFIN", GenresAffichages_RS_ColHFIN);
    champ(FDateEtHeure, "DATEHERURE", GenresAffichages_RS_ColDATEHEURE);
    champ(FCumulTous, "CUMULTOUS", GenresAffichages_RS_ColTOUS);
    champ(FCumulOblig, "CUMULOBLIG", GenresAffichages_RS_ColOBLIG);
    champ(FCourrier, "COURRIER", GenresAffichages_RS_ColCOURRIER);
    champ(FSms, "SMS", GenresAffichages_RS_ColSMS);
    champ(FJustifie, "JUSTIFIE", GenresAffichages_RS_ColJUSTIFIEE);
}

void TExportAbsencesEtudiant::InitialiserExport(TCibleExport& ACible)
{
    // Null when the target's options are of another class; Remplir then falls back on default
    // options.
    FOptions = dynamic_cast<const TOptionsFormatExportOV*>(ACible.GetOptionsFormat());
    // Ranks in the table start at 1, since ProchainTupleExport increments the counter before
    // reading.
    FCptData = 0;
    // A table left from a run that did not end is freed first.
    FTableAffichage.reset();
    if (FEcran != nullptr && FListe != nullptr) {
        // Sorted by student, every column computed, over the display's period.
        TEnsembleColonnesLignes visibles;
        // Columns hidden on screen are included too, because Remplir reads their values whatever
        // the user shows. The loop relies on these two enumerators bounding the range.
        for (int32_t c = int32_t(CA::ColAbsenceEleveEtudiant); c <= int32_t(CA::ColAbsenceEleveJustif); ++c)
            visibles.Inclure(c);
        FTableAffichage =
            std::make_unique<TAffichageListeAbsenceEleve>(FListe->Lignes(), CA::ColAbsenceEleveEtudiant, visibles);
        // The period is read from the display once, here, so the rows of a run all come from the
        // same period.
        FTableAffichage->Initialiser(FListe->DomaineAffichage(), FEcran->SemaineEtPlaceDebut().Place,
                                     FEcran->SemaineEtPlaceFin().Place, CA::ColAbsenceEleveEtudiant, 0, false, 0,
                                     TAffichageListeAbsenceEleve::TypeAbsencePourImpression::Indifferent);
    }
    if (FProgression) {
        FProgression->SetValeurMax(FTableAffichage ? FTableAffichage->NombreArticlesVisibles() : 0);
        FProgression->SetValeur(0);
    }
}

void TExportAbsencesEtudiant::FinaliserExport()
{
    FTableAffichage.reset();
    TExportOV::FinaliserExport();
}

bool TExportAbsencesEtudiant::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // With two rows, the first two calls read ranks 1 and 2 and return true; the third raises the
    // counter to 3, past the row count, and returns false, which ends the run.
    ++FCptData;
    if (!FTableAffichage || uint32_t(FCptData) > FTableAffichage->NombreArticlesVisibles())
        return false;
    TypeAffichageListeAbsenceEleve ligne;
    if (!FTableAffichage->GetElementDeRang(uint32_t(FCptData), true, ligne))
        return false;
    // Must come before Remplir, which leaves some fields untouched when the student, promotion or
    // hour labels are lacking; values of the previous line could otherwise remain.
    InitialiserChamps();
    Remplir(ligne);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

// Uses FListe without testing it: a row exists only if the table was built, and that requires a
// list.
void TExportAbsencesEtudiant::Remplir(const TypeAffichageListeAbsenceEleve& ALigne)
{
    const TypeAbsenceEleve& a = ALigne.AbsenceEleve;
    IMondeListesEtudiants& etudiants = FListe->Lignes();
    TypeEleve eleve;
    // If the student is not found, the surname, first name and national number stay as reset,
    // while ETU_PERSO is still filled from the row's own text.
    if (etudiants.Eleve(a.NumeroEleve, eleve)) {
        FEtuNom->SetVal(eleve.Nom);
        FEtuPrenom->SetVal(eleve.Prenom);
        FEtuNNI->SetVal(eleve.NumeroNational);
    }
    FEtuPerso->SetVal(ALigne.Etudiant);
    // The student's promotions by name: from the base when the kind has one, else as the list names them.
    if (!ALigne.Promotion.isEmpty()) {
        // With a base, the promotions are looked up by student number and the row's text serves
        // only to tell that there are some.
        if (XiBase() != nullptr) {
            static const TOptionsFormatExportOV defaut;
            FPromo->SetPromoEleve(*XiBase(), FOptions ? *FOptions : defaut, a.NumeroEleve, TypeInfoRessourceExterne::tireNom);
        } else {
            FPromo->Val().Ajouter(ALigne.Promotion);
        }
    }
    FDateEtHeure->SetVal(ALigne.DateEtHeure);
    TypeSemaineEtPlace debut;
    debut.Initialiser(a.SemaineDebut, a.PlaceDebut, FListe->ContextePositions());
    TypeSemaineEtPlace fin;
    fin.Initialiser(a.SemaineFin, a.PlaceFin, FListe->ContextePositions());
    // The start of the first place and the end of the last one, so an absence of a single place
    // still has a length.
    const TDateTime du = debut.EnDateHeure(TypePositionPlage::H_Debut);
    const TDateTime au = fin.EnDateHeure(TypePositionPlage::H_Fin);
    // The whole part of a TDateTime is the day and the fraction the time, so floor keeps the date
    // alone.
    FDateDebut->SetVal(TDateTime(std::floor(du.Valeur())));
    FDateFin->SetVal(TDateTime(std::floor(au.Valeur())));
    // The grid's hour labels at which the first place begins and the last ends, without spaces,
    // as the other exports of the grid write hours.
    if (TParametresSemaineEtPlace* contexte = FListe->ContextePositions(); contexte && contexte->LibelleHeures) {
        // At least 1, so the modulo below cannot divide by zero. It turns a place of the week into
        // a place of the day: with 20 places a day, places 20 to 39 become 0 to 19, the whole
        // second day.
        const uint32_t parJour = contexte->PlacesParJour ? std::max<uint32_t>(contexte->PlacesParJour(), 1) : 1;
        QString heureDebut = contexte->LibelleHeures(TypePositionPlage::H_Debut, a.PlaceDebut % parJour);
        QString heureFin = contexte->LibelleHeures(TypePositionPlage::H_Fin, a.PlaceFin % parJour);
        FHeureDebut->SetVal(heureDebut.remove(QLatin1Char(' ')));
        FHeureFin->SetVal(heureFin.remove(QLatin1Char(' ')));
    }
    SetJoursAbsence(*FCumulTous, ALigne.HCours);
    SetJoursAbsence(*FCumulOblig, ALigne.HOblig);
    FCourrier->SetVal(ALigne.ChaineLettres);
    FSms->SetVal(ALigne.ChaineSMS);
    FJustifie->SetVal(a.Reglee);
}

} // namespace orv
