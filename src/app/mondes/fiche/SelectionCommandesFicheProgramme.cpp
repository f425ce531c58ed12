/*
 * Stands between the course sheet's edit commands and the selection dialog, asking for the dialog
 * and the base again at each call because either may come and go. Options are read and written in
 * the dialog's own state while it exists, and in a private table otherwise. Opening and reading
 * are separate calls: Ouvrir returns the dialog's result code, and LignesChoisies then reads the
 * rows from the dialog.
 */
#include "app/mondes/fiche/SelectionCommandesFicheProgramme.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "domain/ressources/Ressource.h"
#include "rules/fiche/ChoixRubriqueFiche.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/OuvertureDialogueFiche.h"
#include "rules/selection/EtatSelection.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <QRect>
#include <QWidget>

namespace orv {

namespace {

// Gives the index of a resource genre in the per-genre options. A genre not listed falls to the
// rooms, so its options are the rooms' options.
TypeGenreSelection GenreSelectionCommandes(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return TypeGenreSelection::SelectionProfesseurs;
    case TypeGenreRessource::Groupe: return TypeGenreSelection::SelectionGroupes;
    case TypeGenreRessource::Classe: return TypeGenreSelection::SelectionClasses;
    case TypeGenreRessource::TD: return TypeGenreSelection::SelectionTD;
    case TypeGenreRessource::Option: return TypeGenreSelection::SelectionOptions;
    default: return TypeGenreSelection::SelectionSalles;
    }
}

} // namespace

TSelectionCommandesFicheProgramme::TSelectionCommandesFicheProgramme(std::function<TBaseXiOV*()> ABase,
                                                                     std::function<TFicheSelection*()> ADialogue)
    : FBase(std::move(ABase)), FDialogue(std::move(ADialogue))
{
    // The table must hold the defaults before the first read, which may come while there is no
    // dialog.
    InitialiserOptionsSelectionParGenre(FOptionsSansDialogue);
}

// The reference points either into the dialog's state or into this object, so use it at once and
// do not keep it across a call that may remove the dialog. What is written while there is no
// dialog stays in the private table and is not copied to a later dialog.
TypeSelectionDuGenre& TSelectionCommandesFicheProgramme::OptionsDuGenre(TypeGenreRessource AGenre) const
{
    if (TFicheSelection* dialogue = Dialogue())
        return dialogue->Etat().OptionsSelectionParGenre[size_t(GenreSelectionCommandes(AGenre))];
    return FOptionsSansDialogue[size_t(GenreSelectionCommandes(AGenre))];
}

int32_t TSelectionCommandesFicheProgramme::Ouvrir(const TParametresOuvertureFiche& AParametres)
{
    TFicheSelection* dialogue = Dialogue();
    if (dialogue == nullptr)
        return mrCancel;
    // The parameters are copied because the caller's are const. Columns given by the caller win
    // over those of the edited sheet, and stay null when no sheet is being edited.
    TParametresOuvertureFiche p = AParametres;
    // The dialog's columns are those of the sheet being edited.
    if (p.Colonnes == nullptr)
        if (IFicheEditeeChoix* fiche = FicheEditeeChoix())
            p.Colonnes = fiche->InfosColonnes();
    return OuvrirSelectionPourFiche(*dialogue, p);
}

std::vector<TypeSelection> TSelectionCommandesFicheProgramme::LignesChoisies() const
{
    TFicheSelection* dialogue = Dialogue();
    return dialogue != nullptr ? dialogue->LignesChoisies() : std::vector<TypeSelection>{};
}

std::vector<uint32_t> TSelectionCommandesFicheProgramme::RessourcesDePartition(uint32_t APartition,
                                                                               TypeGenreRessource AGenre) const
{
    std::vector<uint32_t> r;
    TBaseXiOV* base = FBase ? FBase() : nullptr;
    if (base == nullptr)
        return r;
    for (uint32_t n : base->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition))
        if (base->XiRessource()->GenreRessourceNumero(n) == AGenre)
            r.push_back(n);
    return r;
}

bool TSelectionCommandesFicheProgramme::UniquementLibres(TypeGenreRessource AGenre) const
{
    return OptionsDuGenre(AGenre).UniquementLibres;
}

std::vector<uint32_t> TSelectionCommandesFicheProgramme::FamillesChoisies(TypeGenreRessource AGenre) const
{
    return OptionsDuGenre(AGenre).ListeFamille;
}

void TSelectionCommandesFicheProgramme::DefinirOptionsSalles(bool ABoutonTotalementEtPartiellementLibre,
                                                             std::optional<bool> AUniquementLibres)
{
    // Bound by reference, so the assignments below change the stored options; a copy would lose
    // them.
    TypeSelectionDuGenre& salles = OptionsDuGenre(TypeGenreRessource::Salle);
    salles.BtnTotalementEtPartiellementLibreEnabled = ABoutonTotalementEtPartiellementLibre;
    // An absent value leaves the setting alone, whereas false clears it.
    if (AUniquementLibres)
        salles.UniquementLibres = *AUniquementLibres;
}

uint32_t TSelectionCommandesFicheProgramme::ChoisirMatiere()
{
    TFicheSelection* dialogue = Dialogue();
    uint32_t matiere = 0;
    // The null test comes first, so a missing dialog is not dereferenced; a choice that does not
    // end in mrOk answers 0 as well.
    if (dialogue == nullptr || ChoisirMatieresDansFicheSelection(*dialogue, false, nullptr, QRect(), &matiere) != mrOk)
        return 0;
    // The dialog is hidden here on mrOk only; the other results have returned above.
    Masquer();
    return matiere;
}

void TSelectionCommandesFicheProgramme::Masquer()
{
    if (TFicheSelection* dialogue = Dialogue())
        dialogue->Fenetre()->hide();
}

} // namespace orv
