/*
 * Describes the course columns and prepares their catalogue entries for display, absence and print
 * lists. Creer adds one entry per column to a given list, then the other operations amend those
 * entries by list and stored name: titles, removable columns, default visibility and ranks, and
 * what the access level and the kind of base allow. The routines taking a list parameter hold
 * rules that several lists can share, while the print helper applies its own choices to its own
 * list. The table passed in is the state they all change, so when two operations touch the same
 * attribute the later one wins.
 */
#include "presentation/colonnes/ColonnesCours.h"

#include "business/relations/AccesUtilisateur.h"
#include "runtime/options/OptionsWrapperDebug.h"

#include <utility>

namespace orv {

namespace {

using CC = TypeColonneCours;
using A = TypeAttributColonne;
using L = TypeEnumereListe;


// Titles, by column; the dummy has none.
const std::array<TypeTitresColonne, TColonnesCours::Nombre>& TitresCours()
{
    // Indexed by the column's enumeration value, so the rows must keep that order. A row with one
    // key, such as the duration's, gives the same text for the short and long titles. A row left
    // out at the end would still compile and give its column empty titles.
    static const std::array<TypeTitresColonne, TColonnesCours::Nombre> titres{{
        {},
        {"SupColonEtiquetteRaccourci", "SupColonEtiquette"},
        {"SupConstDurée2"},
        {"SupColonDureeSurPeriodeCourt", "SupColonDureeSurPeriodeLong"},
        {"SupColonDureeAnnuelleCourt", "SupColonDureeAnuelleLong"},
        {"SupConstDu-auCourt", "SupConstDu-auLong"},
        {"SupConstDu-auAnnuelCourt", "SupConstDu-auAnnuelLong"},
        {"SupConstPlace1"},
        {"SupConstSp.3", "SupColonMaxHebdoLong"},
        {"SupConstMb.2", "SupColonMobileLong"},
        {"EcrListeCoursTitreNbSeanceCourt", "EcrListeCoursTitreNbSeance"},
        {"SupConstEtat1"},
        {"SupConstType1"},
        {"SupConstFam.2", "SupConstFamille1"},
        {"SupColonCouleurCourt", "SupConstCouleur1"},
        {"SupConstMat.2", "SupConstMatière2"},
        {"SupConstEns.2", "SupConstEnseignant1"},
        {"SupColonClasseCourt", "SupConstDiplome2"},
        {"SupConstSalle1"},
        {"SupColonSiteCourt", "SupColonSiteLong"},
        {"SupColonEffSaisiCourt", "SupColonEffSaisiLong"},
        {"SupColonEffCalculeCourt", "SupColonEffCalculeLong"},
        {"SupConstPond.2", "SupConstPondération2"},
        {"SupColonPondT2Court", "SupColonPondT2Long"},
        {"SupConstAccès2"},
        {"SupColonProfilCourt", "SupConstProfilLong"},
        {"SupConstMémo2"},
        {"SupColonCoursDemandeReservationCourt", "SupColonCoursDemandeReservationLong"},
        {"SupColonCoursStatusExportLumerelCourt"},
        {"SupConstCreateurCourt", "SupConstCreateurLong"},
        {"SupConstMod.2", "SupConstModifiant1"},
        {"SupCoursDateModifCourt", "SupCoursDateModifLong"},
        {"SupConstModif.2", "SupCoursDerniereModifLong"},
        {"SupConstPauses"},
        {"SupColonNbSeancesPlacablesCourt", "SupColonNbSeancesPlacablesLong"},
        {"Prés. oblig.", nullptr, false},
        {"SupColonCoursCursusAssocieLibCourt", "SupColonCoursCursusAssocieLibLong"},
    }};
    return titres;
}

// The single definition of the absence set: creation, authorisation and visibility for absences
// all test it through EstColonneDesAbsences, so a column added here is allowed and shown by all
// three.
constexpr CC ColonnesDesAbsences[] = {CC::ColCoursDuree,     CC::ColCoursPeriode, CC::ColCoursJourHeure,
                                     CC::ColCoursEtat,      CC::ColCoursTypologie, CC::ColCoursMatiere,
                                     CC::ColCoursProf,      CC::ColCoursClasse,  CC::ColCoursAppelOblig};

// The columns a display list shows by default, with their ranks, in the order they are placed.
constexpr std::pair<CC, uint32_t> VisiblesParDefaut[] = {
    {CC::ColCoursDuree, 2},       {CC::ColCoursNbSeance, 3},        {CC::ColCoursDureeAnnuelle, 4},
    {CC::ColCoursPeriode, 5},     {CC::ColCoursPeriodeAnnuelle, 5}, {CC::ColCoursJourHeure, 6},
    {CC::ColCoursFractionnement, 7}, {CC::ColCoursMobile, 8},       {CC::ColCoursEtat, 9},
    {CC::ColCoursTypologie, 10},  {CC::ColCoursMatiere, 11},        {CC::ColCoursProf, 12},
    {CC::ColCoursClasse, 13},     {CC::ColCoursSalle, 14},          {CC::ColCoursNbSeancesPlacables, 15},
};

// Columns only, without ranks: printed entries keep the rank they were created with. Compared with
// the display defaults, ColCoursPeriodeAnnuelle and ColCoursNbSeancesPlacables are left out.
constexpr CC VisiblesImpression[] = {CC::ColCoursDuree,   CC::ColCoursNbSeance, CC::ColCoursDureeAnnuelle,
                                    CC::ColCoursPeriode, CC::ColCoursJourHeure, CC::ColCoursFractionnement,
                                    CC::ColCoursMobile,  CC::ColCoursEtat,      CC::ColCoursTypologie,
                                    CC::ColCoursMatiere, CC::ColCoursProf,      CC::ColCoursClasse,
                                    CC::ColCoursSalle};

constexpr TypeAttributsColonne AutoriseEtVisible{A::ColAutorise, A::ColVisible};

// Turns the enumeration value into the stored name, which is how the table finds an entry.
// AAjouter chooses between adding the given attributes and taking them off.
void Modifier(TXiInfosColonne& ATable, L AListe, CC AColonne, TypeAttributsColonne AAttributs, bool AAjouter)
{
    ATable.ModifierAttributsColonne(AListe, TBaseColonneCoursHelper::NomColonne(AColonne), AAttributs, AAjouter);
}

} // namespace

// Position matters twice: NomColonne and TrouverColonne convert between name and enumeration value
// by index, and Creer uses the index as the default rank. ColCoursNbSeance, at index 10, thus
// starts with rank 10 unless ranks are asked to be zero.
const std::array<const char*, TColonnesCours::Nombre> TColonnesCours::Noms{
    "ColCoursBidon",         "ColCoursRegroupement",      "ColCoursDuree",
    "ColCoursDureePlaceeSurPeriode", "ColCoursDureeAnnuelle", "ColCoursPeriode",
    "ColCoursPeriodeAnnuelle", "ColCoursJourHeure",       "ColCoursFractionnement",
    "ColCoursMobile",        "ColCoursNbSeance",          "ColCoursEtat",
    "ColCoursTypologie",     "ColCoursFamille",           "ColCoursCouleur",
    "ColCoursMatiere",       "ColCoursProf",              "ColCoursClasse",
    "ColCoursSalle",         "ColCoursSite",              "ColCoursEff",
    "ColCoursEffCalcule",    "ColCoursPond",              "ColCoursPondT2",
    "ColCoursProprietaire",  "ColCoursProfil",            "ColCoursMemo",
    "ColCoursDemandeReservation", "ColCoursStatusExportLumerel", "ColCoursCreateur",
    "ColCoursDernierModifiant", "ColCoursDateModif",      "ColCoursDerniereModif",
    "ColCoursRespecterPause", "ColCoursNbSeancesPlacables", "ColCoursAppelOblig",
    "ColCoursCursus",
};

// Rows follow the order of the names, with seven screen widths and then the printed one. The
// period column goes 70, 80, 90, then 110 for the four larger classes, and 300 in print.
// TaillesEcranColonne serves the columns whose width does not depend on the screen.
const std::array<TypeTableauTaille, TColonnesCours::Nombre> TColonnesCours::Tailles{
    TaillesEcranColonne(40, 100),                            // Bidon
    TaillesEcranColonne(45, 100),                            // Regroupement
    TaillesEcranColonne(45, 100),                            // Duree
    TaillesColonne(45, 45, 45, 60, 60, 60, 60, 100),         // DureePlaceeSurPeriode
    TaillesColonne(45, 45, 45, 60, 60, 60, 60, 100),         // DureeAnnuelle
    TaillesColonne(70, 80, 90, 110, 110, 110, 110, 300),     // Periode
    TaillesColonne(70, 80, 90, 110, 110, 110, 110, 300),     // PeriodeAnnuelle
    TaillesColonne(52, 62, 62, 70, 70, 70, 70, 250),         // JourHeure
    TaillesEcranColonne(34, 100),                            // Fractionnement
    TaillesEcranColonne(34, 100),                            // Mobile
    TaillesEcranColonne(34, 100),                            // NbSeance
    TaillesColonne(18, 22, 22, 30, 30, 30, 30, 100),         // Etat
    TaillesColonne(52, 62, 62, 70, 70, 70, 70, 150),         // Typologie
    TaillesColonne(52, 62, 62, 70, 70, 70, 70, 150),         // Famille
    TaillesColonne(15, 18, 18, 25, 25, 25, 25, 100),         // Couleur
    TaillesColonne(75, 85, 85, 100, 100, 100, 100, 200),     // Matiere
    TaillesColonne(95, 105, 105, 120, 120, 120, 120, 200),   // Prof
    TaillesColonne(97, 107, 107, 115, 115, 115, 115, 200),   // Classe
    TaillesColonne(52, 62, 62, 70, 70, 70, 70, 200),         // Salle
    TaillesColonne(75, 80, 80, 95, 95, 95, 95, 500),         // Site
    TaillesColonne(18, 22, 22, 30, 30, 30, 30, 100),         // Eff
    TaillesColonne(18, 22, 22, 30, 30, 30, 30, 100),         // EffCalcule
    TaillesColonne(50, 56, 56, 68, 68, 68, 68, 150),         // Pond
    TaillesColonne(50, 56, 56, 68, 68, 68, 68, 150),         // PondT2
    TaillesColonne(33, 37, 37, 45, 45, 45, 45, 100),         // Proprietaire
    TaillesEcranColonne(50, 100),                            // Profil
    TaillesColonne(180, 180, 180, 200, 200, 200, 200, 500),  // Memo
    TaillesEcranColonne(34, 100),                            // DemandeReservation
    TaillesColonne(35, 35, 40, 40, 40, 40, 40, 100),         // StatusExportLumerel
    TaillesColonne(33, 37, 37, 45, 45, 45, 45, 100),         // Createur
    TaillesColonne(33, 37, 37, 45, 45, 45, 45, 100),         // DernierModifiant
    TaillesColonne(95, 105, 105, 120, 120, 120, 120, 100),   // DateModif
    TaillesColonne(180, 180, 180, 200, 200, 200, 200, 500),  // DerniereModif
    TaillesColonne(35, 35, 45, 50, 55, 55, 55, 100),         // RespecterPause
    TaillesColonne(35, 35, 45, 50, 55, 55, 55, 100),         // NbSeancesPlacables
    TaillesEcranColonne(100, 100),                           // AppelOblig
    TaillesColonne(95, 105, 105, 120, 120, 120, 120, 200),   // Cursus
};

bool TBaseColonneCoursHelper::EstColonneDesAbsences(TypeColonneCours AColonne)
{
    for (CC c : ColonnesDesAbsences)
        if (c == AColonne)
            return true;
    return false;
}

bool TBaseColonneCoursHelper::InitialiserLibellesColonnes(TypeInfosColonne& AInfos)
{
    CC colonne = CC::ColCoursBidon;
    // An unknown name answers false before anything is written to the entry.
    if (!TrouverColonne(AInfos.NomColonne, colonne))
        return false;
    if (colonne == CC::ColCoursBidon) {
        // Besides getting no titles, the dummy loses every attribute here, ColAutorise included,
        // so this operation changes more than titles. It still answers true because the name
        // belongs to the list.
        AInfos.Attributs = TypeAttributsColonne();
        return true;
    }
    // While the debug option is on, two columns show the course's identity.
    if (OptionsDebug().NumeroCoursDansColonne && colonne == CC::ColCoursDureeAnnuelle) {
        // Tested before the normal titles, which would otherwise be applied to this column. The
        // texts are fixed ones, so Cles is false and the dictionary is not consulted.
        AppliquerTitres({"Ident", "Ident article", false}, AInfos);
        return true;
    }
    if (OptionsDebug().NumeroCoursDansColonne && colonne == CC::ColCoursDureePlaceeSurPeriode) {
        AppliquerTitres({"#", "No article", false}, AInfos);
        return true;
    }
    AppliquerTitres(TitresCours()[size_t(colonne)], AInfos);
    return true;
}

void TBaseColonneCoursHelper::InitialiserColonnesSupprimables(TXiInfosColonne& ATable)
{
    // One call covers three display lists, whichever list the caller has in mind. Duration,
    // subject and teacher lose ColSupprimable in each, which makes nine changes; repeating the
    // call gives the same result.
    for (L liste : {L::ListeAffichageCours, L::ListeAffichageCoursNonPlaces, L::ListeAffichageCoursPourAbsences})
        for (CC c : {CC::ColCoursDuree, CC::ColCoursMatiere, CC::ColCoursProf})
            Modifier(ATable, liste, c, {A::ColSupprimable}, false);
}

bool TBaseColonneCoursHelper::InfosColonneEstColonneBidon(const TypeInfosColonne& AInfos)
{
    return AInfos.NomColonne == NomColonne(CC::ColCoursBidon);
}

void TBaseColonneCoursHelper::Creer(TypeEnumereListe AListe, TypeGenreInfosColonne AGenre, TypeAcces AAcces,
                                    TXiInfosColonne& ATable, bool ARangAZero, bool AColonnesDesAbsences)
{
    // The table's own current-entry cursor is used to add the entries, so its content and position
    // are changed for whoever uses it next.
    TGestionCourant<TypeInfosColonne>* courant = ATable._Courant();
    for (int32_t i = 0; i < NombreColonnes; ++i) {
        TypeInfosColonne e = EntreeParDefaut(AListe, AGenre, i, AAcces, ARangAZero);
        // For an absence list the attributes are settled at creation. ColCoursMatiere belongs to
        // the set and gains ColVisible; ColCoursSalle does not, so it loses ColAutorise,
        // ColVisible and ColEditable and keeps only ColSupprimable. Its entry is still created, so
        // the list has one for each column.
        if (AColonnesDesAbsences) {
            e.Attributs.Inclure(A::ColVisible);
            if (!EstColonneDesAbsences(CC(i)))
                e.Attributs.Enlever({A::ColAutorise, A::ColVisible, A::ColEditable});
        }
        // The content must be filled before CreerEtAcceder, which takes no argument and works from
        // the cursor.
        courant->Contenu = e;
        courant->CreerEtAcceder();
    }
}

void TBaseColonneCoursHelper::AutorisationsPonderations(TypeEnumereListe AListe, TypeAcces AAcces, bool ABaseCfa,
                                                        TXiInfosColonne& ATable)
{
    // The two weighting columns follow different rules, and both only withdraw rights. A user who
    // may edit in a base that is not an apprenticeship centre's keeps ColCoursPond but loses
    // ColCoursPondT2; one who may only consult loses both, whatever the base.
    const bool consultation = AAcces == TypeAcces::Consultation;
    if (consultation)
        Modifier(ATable, AListe, CC::ColCoursPond, AutoriseEtVisible, false);
    if (consultation || !ABaseCfa)
        Modifier(ATable, AListe, CC::ColCoursPondT2, AutoriseEtVisible, false);
}

void TBaseColonneCoursHelper::AutorisationsAffichage(TypeEnumereListe AListe, TypeAcces AAcces, bool ABaseCfa,
                                                     TXiInfosColonne& ATable)
{
    // The two headcount columns become allowed but not visible: ColVisible is left as it was, so
    // the user can choose to show them.
    Modifier(ATable, AListe, CC::ColCoursEff, {A::ColAutorise}, true);
    Modifier(ATable, AListe, CC::ColCoursEffCalcule, {A::ColAutorise}, true);
    AutorisationsPonderations(AListe, AAcces, ABaseCfa, ATable);
}

void TBaseColonneCoursHelper::AutorisationsDesAbsences(TypeEnumereListe AListe, TXiInfosColonne& ATable)
{
    // The membership test is passed as the add-or-remove choice, so one pass both allows the
    // absence columns and withdraws the others, including those allowed at creation.
    for (int32_t i = 0; i < NombreColonnes; ++i)
        Modifier(ATable, AListe, CC(i), {A::ColAutorise}, EstColonneDesAbsences(CC(i)));
}

void TBaseColonneCoursHelper::VisiblesDesAbsences(TypeEnumereListe AListe, TXiInfosColonne& ATable)
{
    // Hides the columns outside the set as well as showing those in it, unlike VisiblesAvecRangs,
    // which only adds ColVisible.
    for (int32_t i = 0; i < NombreColonnes; ++i)
        Modifier(ATable, AListe, CC(i), {A::ColVisible}, EstColonneDesAbsences(CC(i)));
}

void TBaseColonneCoursHelper::VisiblesAvecRangs(TypeEnumereListe AListe, TXiInfosColonne& ATable)
{
    // Replaces the creation rank as well as showing the column: ColCoursNbSeance moves from 10 to
    // 3. Ranks need not be unique, since ColCoursPeriode and ColCoursPeriodeAnnuelle both take 5.
    // Columns outside the table keep their rank and visibility.
    for (const auto& [colonne, rang] : VisiblesParDefaut)
        ATable.ModifierAttributsEtRangColonne(AListe, NomColonne(colonne), rang, {A::ColVisible}, true);
}

void TColonneCoursImpressionHelper::InitialiserAutorisationsColonnes(TypeAcces AAcces, bool ABaseCfa,
                                                                     TXiInfosColonne& ATable)
{
    // ColCoursEtat is also among the columns printed by default, so the order counts: once this
    // has run after the default visibility, the state column is withdrawn from print.
    for (CC c : {CC::ColCoursEtat, CC::ColCoursCouleur})
        Modifier(ATable, Liste, c, AutoriseEtVisible, false);
    // Unlike the display rule, which only allows the headcounts, printing also makes them visible.
    for (CC c : {CC::ColCoursEff, CC::ColCoursEffCalcule})
        Modifier(ATable, Liste, c, AutoriseEtVisible, true);
    // Comes after the print choices and concerns other columns, so neither step undoes the other.
    AutorisationsPonderations(Liste, AAcces, ABaseCfa, ATable);
}

void TColonneCoursImpressionHelper::InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable)
{
    // Only adds ColVisible; a column already visible and absent from the table stays visible.
    for (CC c : VisiblesImpression)
        Modifier(ATable, Liste, c, {A::ColVisible}, true);
}

} // namespace orv
