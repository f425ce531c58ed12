/*
 * Connects the placement, extraction and list commands to the entries of TPlacementMenus. Free
 * functions translate the current list, tab or grid mode into the numbers, page names and tab
 * settings those entries expect; the methods read the context from TMondeMenus, call the entry,
 * then refresh or switch the display where needed. Most commands report an empty entry as
 * unavailable.
 */
#include "display/menus/gestion/CommandesPlacement.h"

#include <QAction>

#include <array>
#include <utility>

namespace orv {

// Starts from the structure's defaults (both tabs shown, nothing masked) and changes only what
// differs for the mode. fg_PlanningHebdomadaire therefore keeps them all, while fg_Ozm masks both
// the day and the maximum number of days.
TOngletsConfigurationPlanning OngletsConfigurationPlanning(TypeFonctionnementGrille AMode)
{
    TOngletsConfigurationPlanning o;
    switch (AMode) {
    case TypeFonctionnementGrille::fg_Ozm:
        o.JourMasque = true;
        o.MaxJoursMasque = true;
        break;
    case TypeFonctionnementGrille::fg_PlanningParJour:
        o.OngletGrille = false;
        break;
    case TypeFonctionnementGrille::fg_PlanningHebdomadaire:
        break;
    case TypeFonctionnementGrille::fg_PlanningGeneral:
        o.JourMasque = true;
        break;
    }
    return o;
}

// AGroupe matters only for the course list: GL_Cours gives 18 under "PLANNINGS" and 20 elsewhere.
// A list that is not named here gives nullopt, which makes PersonnaliserListe do nothing.
std::optional<int32_t> GenreListePersonnalisation(TypeGenreListe AGenre, const QString& AGroupe)
{
    switch (AGenre) {
    case TypeGenreListe::GL_Matiere: return 0;
    case TypeGenreListe::GL_Module: return 2;
    case TypeGenreListe::GL_Cursus: return 4;
    case TypeGenreListe::GL_Professeur: return 6;
    case TypeGenreListe::GL_Groupe: return 8;
    case TypeGenreListe::GL_Classe: return 10;
    case TypeGenreListe::GL_Salle: return 12;
    case TypeGenreListe::GL_Eleve: return 14;
    case TypeGenreListe::GL_Parents: return 16;
    // The course list of the plannings has columns of its own.
    case TypeGenreListe::GL_Cours: return AGroupe == u"PLANNINGS" ? 18 : 20;
    case TypeGenreListe::GL_DemandeReservation: return 30;
    case TypeGenreListe::GL_SuiviDeDemandes: return 32;
    case TypeGenreListe::GL_AbsenceEleve: return 38;
    case TypeGenreListe::GL_GrilleAbsence: return 42;
    default: return std::nullopt;
    }
}

std::optional<int32_t> GenreListePersonnalisationServices(const QString& AOnglet)
{
    static const std::array<std::pair<const char16_t*, int32_t>, 4> genres{
        {{u"MATIERES", 22}, {u"PROFESSEURS", 24}, {u"CLASSES", 26}, {u"SALLES", 28}}};
    for (const auto& [onglet, genre] : genres)
        if (AOnglet == onglet)
            return genre;
    return std::nullopt;
}

// A tab missing from the table falls back to the subjects' page, so the result is never empty:
// "SALLES" gives "PRFDONSAL", and an unlisted "PLANNINGS" gives "PRFDONMAT".
QString PagePreferencesOnglet(const QString& AOnglet)
{
    static const std::array<std::pair<const char16_t*, const char16_t*>, 8> pages{
        {{u"MATIERES", u"PRFDONMAT"},
         {u"MODULESCURSUS", u"PRFDONMOD"},
         {u"PROFESSEURS", u"PRFDONENS"},
         {u"GROUPES", u"PRFDONGRO"},
         {u"CLASSES", u"PRFDONDIP"},
         {u"ETUDIANTS", u"PRFDONETU"},
         {u"SALLES", u"PRFDONSAL"},
         {u"COURS", u"PRFDONCOU"}}};
    for (const auto& [onglet, page] : pages)
        if (AOnglet == onglet)
            return QString::fromUtf16(page);
    return QStringLiteral("PRFDONMAT");
}

void TCommandesPlacement::ChangerEtat(TypeOperationPlacement AOperation, bool ASelection) const
{
    ExecuterOuSignaler(FP.ChangerEtatCours, AOperation, ASelection);
}

void TCommandesPlacement::ExtraireDonneesDeRubrique() const
{
    if (!FP.ExtraireDonneesDeRubrique) {
        SignalerCommandeIndisponible();
        return;
    }
    if (FP.ExtraireDonneesDeRubrique() && FMonde.RafraichirAvecListePrimaire)
        FMonde.RafraichirAvecListePrimaire();
}

void TCommandesPlacement::ExtraireGroupes() const
{
    if (!FP.ExtraireGroupes) {
        SignalerCommandeIndisponible();
        return;
    }
    const TypeGenreListe genre = FMonde.Genre();
    // The kind and the selection belong to the list on screen, so they are read and used before
    // Permuter switches to the groups' planning list.
    FP.ExtraireGroupes(genre, FMonde.SelectionDe(genre));
    if (FMonde.Permuter)
        FMonde.Permuter(QStringLiteral("PLANNINGS"), QStringLiteral("GROUPES"), QStringLiteral("LISTE"), false);
}

void TCommandesPlacement::GrilleCoursSurExtraction(int32_t ATag) const
{
    if (!FP.ExtraireCours) {
        SignalerCommandeIndisponible();
        return;
    }
    // The extraction comes before the switch, so that the course grid opens on the new set of
    // courses.
    FP.ExtraireCours(ATag);
    if (FMonde.Permuter)
        FMonde.Permuter(QStringLiteral("PLANNINGS"), QStringLiteral("COURS"), QStringLiteral("GRILLEOZMNG"), true);
}

// With AAvecPeres true the input test is not even evaluated, and the selection goes ahead. Empty
// entries are skipped here without a message.
void TCommandesPlacement::SelectionnerTout(bool AAvecPeres) const
{
    // Ctrl+A while a cell is edited belongs to the cell: the click only ends the input.
    if (!AAvecPeres && FMonde.SaisieTerminee())
        return;
    if (FP.ToutSelectionner)
        FP.ToutSelectionner(AAvecPeres);
    if (FP.FocusSurListeCourante)
        FP.FocusSurListeCourante();
}

void TCommandesPlacement::ReduireContenuListes() const
{
    ExecuterOuSignaler(FP.OuvrirPreferences, QStringLiteral("PRFAFF"), QStringLiteral("PRFAFFAFFICHAGE"), true);
}

void TCommandesPlacement::AfficherPreferences() const
{
    ExecuterOuSignaler(FP.OuvrirPreferences, QStringLiteral("PRFDON"), PagePreferencesOnglet(FMonde.Id(1)), false);
}

void TCommandesPlacement::PersonnaliserListe() const
{
    const bool services = FP.AffichageServicesCourant && FP.AffichageServicesCourant();
    // The two displays use different tables and different parts of the path. On the "CLASSES" tab
    // of the services display the number is 26, from Id(1); on an ordinary class list it is 10,
    // from the list's kind, with Id(0) as the group.
    const std::optional<int32_t> genre = services ? GenreListePersonnalisationServices(FMonde.Id(1))
                                                  : GenreListePersonnalisation(FMonde.Genre(), FMonde.Id(0));
    if (!genre)
        return;
    ExecuterOuSignaler(FP.PersonnaliserListe, *genre, services);
}

int32_t TCommandesPlacement::ImageReduireContenu() const
{
    // The && binds tighter than the ?:, so an empty FiltrageActif entry gives 20, like an inactive
    // filter.
    return FP.FiltrageActif && FP.FiltrageActif() ? 4 : 20;
}

void TCommandesPlacement::ConfigurerGrilleRessource(QAction* ASender) const
{
    if (!FP.ConfigurerPlanning) {
        SignalerCommandeIndisponible();
        return;
    }
    TypeGenreRessourceEx genre = TypeGenreRessourceEx::ProfesseurEx;
    TypeFonctionnementGrille mode = TypeFonctionnementGrille::fg_Ozm;
    // A menu item carries its own grid kind and mode. For any other sender, including a null one,
    // the cast gives null and GrilleDuBouton must fill both variables; if it cannot, the command
    // ends silently and the initial values are never used.
    if (const auto* item = dynamic_cast<const TMenuItemOV*>(ASender)) {
        genre = item->FRessourceEx.Genre;
        mode = item->FFonctionnementGrille;
    } else if (!FP.GrilleDuBouton || !FP.GrilleDuBouton(ASender, genre, mode)) {
        return;
    }
    // The lists are refreshed only when the window was validated; a cancel leaves the display as
    // it was.
    if (FP.ConfigurerPlanning(genre, mode, OngletsConfigurationPlanning(mode)) && FMonde.RafraichirAvecListePrimaire)
        FMonde.RafraichirAvecListePrimaire();
}

} // namespace orv
