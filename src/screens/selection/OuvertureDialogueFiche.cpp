/*
 * Prepares the selection form for one resource genre, shows it and hands back its modal result.
 * The caller's parameters first go into shared state, namely the sheet's editing state and the
 * form's options for the genre, and only then are the rows rebuilt and the caption, columns,
 * multiple selection and callback set. The opening path uses the column set-up when the caller
 * supplies column information, and otherwise falls back to a single column.
 */
#include "screens/selection/OuvertureDialogueFiche.h"

#include "data/selection/ListeSelection.h"
#include "domain/enums/Enumerations.h"
#include "screens/selection/FicheSelection.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/fiche/ColonnesSelectionFiche.h"
#include "rules/fiche/OuvertureSelectionFiche.h"
#include "rules/selection/EtatSelection.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QPushButton>
#include <QRect>
#include <QWidget>

namespace orv {

namespace {

using R = TypeGenreRessource;

// Genres without a selection kind of their own fall back to SelectionSimple, so the result can
// always index the per-genre options.
TypeGenreSelection GenreSelectionDeRessource(R AGenre)
{
    switch (AGenre) {
    case R::Professeur: return TypeGenreSelection::SelectionProfesseurs;
    case R::Groupe: return TypeGenreSelection::SelectionGroupes;
    case R::Classe: return TypeGenreSelection::SelectionClasses;
    case R::TD: return TypeGenreSelection::SelectionTD;
    case R::Option: return TypeGenreSelection::SelectionOptions;
    case R::Salle: return TypeGenreSelection::SelectionSalles;
    default: return TypeGenreSelection::SelectionSimple;
    }
}

int32_t LargeurColonneNom(R AGenre)
{
    switch (AGenre) {
    case R::Salle: return 220;
    case R::TD:
    case R::Option: return 400;
    default: return 360;
    }
}

} // namespace

int32_t OuvrirSelectionPourFiche(TFicheSelection& AFiche, const TParametresOuvertureFiche& AP)
{
    // Without the flag, the resource to replace keeps its earlier value; with it, a 9 left there
    // becomes 0 before the rows are rebuilt.
    if (AP.ReinitialiserRessource)
        EtatEditionFiche().RessourceARemplacer = 0;
    TEtatSelection& etat = AFiche.Etat();
    // The families ticked for the previous genre do not carry over.
    etat.OptionsSelectionParGenre[size_t(AFiche.FGenreSelection)].ListeFamille.clear();
    const TypeGenreSelection genre = GenreSelectionDeRessource(AP.Genre);
    TypeSelectionDuGenre& options = etat.OptionsSelectionParGenre[size_t(genre)];
    if (AP.Mode == ModeFicheCoursExistants) {
        // Must come after the clearing above: when the form reopens on the same genre, both touch
        // the same list, and the reverse order would wipe the preselection. Families {12, 14} are
        // copied for one course; for two courses they are ignored.
        if (AP.NombreCoursFiche == 1)
            options.ListeFamille = AP.Familles;
        options.ParamProtectionAffichable = AP.Affichable;
        options.ParamProtectionSelectionnable = AP.Selectionnable;
    }
    const TOuvertureSelectionFiche o = OuvertureSelectionFiche(AP.Mode, AP.Genre, AP.Plusieurs);
    AFiche.Fenetre()->hide();
    AFiche.ReInitialiserSelection(genre, o.AvecAucun, false, true, o.LignesFixes, true, o.AvecPartition);
    AFiche.SetCaption(AP.Caption.isEmpty() ? Txt_(CleCaptionSelectionFiche(AP.Genre)) : AP.Caption);
    AFiche.BoutonAnnuler()->setText(Txt_(u"SupConstFermer"));
    IListeSelection& liste = *AFiche.ListeSelection();
    if (AP.Colonnes != nullptr)
        DefinirColonnesSelectionFiche(AFiche, AP.Genre, AP.Mode, *AP.Colonnes);
    else {
        liste.SetNombreColonnes(1);
        liste.SetLargeurColonne(0, LargeurColonneNom(AP.Genre));
    }
    AFiche.DefinirMultiSelection(AP.Plusieurs);
    AFiche.FSurSelection = AP.SurSelection;
    // The form is placed in screen coordinates: an 80 by 24 button at (300, 200) on screen gives
    // QRect(300, 200, 80, 24). Without a control the rectangle is null.
    const QRect rect = AP.Controle != nullptr ? QRect(AP.Controle->mapToGlobal(QPoint(0, 0)), AP.Controle->size()) : QRect();
    return AFiche.Afficher(rect, AFiche.NombreLignesAffichees(), false, false, false, {}, {});
}

void DefinirColonnesSelectionFiche(TFicheSelection& ADialogue, TypeGenreRessource AGenre, int32_t AMode,
                                   IInfosColonnesSelection& AInfos)
{
    TColonnesSelectionFiche colonnes = ColonnesSelectionFiche(ADialogue.Etat(), AGenre, AMode, AInfos);
    IListeSelection& liste = *ADialogue.ListeSelection();
    // The count comes from the widths, so each index set below exists; widths {360, 140} make two
    // columns.
    liste.SetNombreColonnes(int32_t(colonnes.Largeurs.size()));
    for (size_t i = 0; i < colonnes.Largeurs.size(); ++i)
        liste.SetLargeurColonne(int32_t(i), colonnes.Largeurs[i]);
    ADialogue.DefinirDessinCellules(std::move(colonnes.Dessin));
}

} // namespace orv
