#pragma once
// TFicheFamille: the families page of the settings window. Left, the families of the base (name,
// kinds, publication, the user's visibility, owner and profile), created by typing a name in the
// creation row, edited in their cells; right, the sub-families of the single selected family,
// created and renamed in place. Creating a family opens at once the creation of its first
// sub-family. The context menus select everything, change the publication, the owner and the
// user's visibility of the selection, and delete it. In consultation mode only the user's
// visibility changes. When the page goes, the user's current family of each kind is kept valid
// and the main window's display shows the families as they now are.
//
// The page reads and writes through its world (handed in, not owned), which outlives it.
// Threads: the user-interface thread only.
//
// The families page, the family chooser and the owner change:
// - `TFicheFamille` is the settings page "AUT"/"FAMILLE": the family list (`TInfoColonneOVFamille`
//   draws and edits its six columns from the users library's `TAffichageListeFamille`) and the
//   sub-families of the single selected family. Its world, `IMondeFamilles`, answers the base's
//   families and sub-families, the family services with their reasons (`TStatut`), the confirmed
//   deletions of the business layer, the owner dialog and the user's settings;
//   `TMondeFamillesProgramme` answers it over the open base and its family of screens
//   (`CreerEcransFamilles`, in the application object's list) registers the page. An edit on a
//   family another user deleted is told and stops. When the page goes, the user's current family of
//   each kind follows the family it showed (else the first one, or none) and the family counted for
//   totals stays one of the kind.
//
// - `TFrameDecoSelecGenreFamille` is the content of the shared selection box in which a family's
//   kinds are ticked (`ChoisirGenresFamille`); a refusal is told once the box has closed.
//
// - `TFicheChoixFamille` classifies the current list's selected elements under sub-families: the
//   ticks (`TMatriceChoixFamille`: each element and sub-family asked once) and one service call on
//   validation. Its world, `IMondeChoixFamille`, is answered by `TMondeChoixFamilleProgramme`;
//   `DemandeChoixFamilleListeCourante` makes its request (resources of the selected rows less the
//   protected ones, counted in the message; courses that are not parent courses). The menu command
//   "Affecter une famille..." opens it through `ChoisirFamillesListeCourante`.
//
// - `ModifierProprietairesListeCourante` opens the lists' owner dialog (`screens/listes/dialogues`)
//   on the current list's selection and sorts the teacher, class or group list again; the program's
//   world rebuilds that list's rows, since the lists sort themselves when built.

#include "controls/listes/TypesListe.h"
#include "display/cadres/ImplFrameAffichageParametre.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/familles/MatriceChoixFamille.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class IMondeFamilles;
class TBoutonOeil;
class TAffichageListeFamille;
class TRegistreClassesCadres;
class TSXSkinListe;

// The page's measures.
struct TDispositionFicheFamille
{
    QSize Taille{966, 782};
    int32_t HauteurTitre = 30;
    int32_t HauteurLigne = 18;
    int32_t LargeurRubriques = 196;
    int32_t Marge = 5;
    int32_t Ecart = 10;
    // The family list's default width: its width less the right panel and 266.
    int32_t RetraitColonnes = 266;
};

// An entry of a context menu: its caption key, whether it may be chosen, its sub-entries, what it
// does, and its picture (a name of the picture cache; none when empty).
struct TEntreeMenuFamille
{
    QString Cle;
    bool Actif = true;
    std::vector<TEntreeMenuFamille> SousEntrees;
    std::function<void()> Action;
    QString Image;
};

class TFicheFamille : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheFamille";

    TFicheFamille(QWidget* AProprietaire, IMondeFamilles& AMonde);
    // Keeps the user's current family of each kind valid and refreshes the main display.
    ~TFicheFamille() override;

    // AMonde answers the world of the open base, or null (the registry's placeholder shows).
    static void Enregistrer(TRegistreClassesCadres& ARegistre, std::function<IMondeFamilles*()> AMonde);

    static const TDispositionFicheFamille& Disposition();

    void Actualiser() override;
    // The family rows read again, the selection kept, the sub-families shown again.
    void ReconstruireListe();

    // Handlers of the family list.
    void ListeFamillesSurSelection();
    // After the creation walk of a family: true to go on with a further creation row.
    bool ListeFamillesSurTerminerCreation();
    void ListeFamillesSurSuppression();
    // Handlers of the sub-family list.
    void ListeRubriquesSurSuppression();
    void EditerRubrique(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition);

    // The context menus, built again before each opening.
    std::vector<TEntreeMenuFamille> PreparerMenuFamilles();
    std::vector<TEntreeMenuFamille> PreparerMenuRubriques();

    // The single selected family (0: none or several) and its sub-families in name order.
    uint32_t FamilleSelectionnee() const { return FFamilleSelectionnee; }
    const std::vector<TypeSousFamilleChoix>& Rubriques() const { return FRubriques; }
    TypeGenreFamilles GenreNouvellesFamilles() const { return FGenreNouvelles; }

    TSXSkinListe* ListeFamilles() const { return FListeFamilles; }
    TSXSkinListe* ListeRubriques() const { return FListeRubriques; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QLabel* PanelTitre() const { return FPanelTitre; }
    TAffichageListeFamille* TableAffichage() const { return FTableAffichage.get(); }
    TBoutonOeil* BoutonOeil() const { return FBoutonOeil.get(); }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void DefinirColonnesFamilles();
    void DefinirColonneRubriques();
    void AfficherRubriques();
    void DessinerRubrique(int32_t ARow, QRect& ARect, bool ATitre);
    void Disposer();
    std::vector<uint32_t> FamillesSelectionnees() const;
    std::vector<uint32_t> RubriquesSelectionnees() const;
    void SelectionnerTout();
    void ModifierPublicationSelection(bool APubliee);
    void ModifierProprietaireSelection();
    void DefinirVisibiliteSelection(bool AVisible);
    std::vector<uint32_t> ToutesLesFamilles() const;
    void RendreToutesVisibles();
    void OuvrirMenu(TSXSkinListe* AListe, const std::vector<TEntreeMenuFamille>& AEntrees, const QPoint& APoint);
    void MettreAJourRangsFamillesCourantes();

    IMondeFamilles& FMonde;
    Possede<TAffichageListeFamille> FTableAffichage;
    Possede<TBoutonOeil> FBoutonOeil;
    std::array<uint32_t, 8> FTabFamillesCourantesParGenre{};
    TypeGenreFamilles FGenreNouvelles = TypeGenreFamilles::GF_Matieres;
    bool FConsultation = false;
    uint32_t FFamilleSelectionnee = 0;
    std::vector<TypeSousFamilleChoix> FRubriques;

    QLabel* FPanelTitre;
    TSXSkinListe* FListeFamilles;
    QLabel* FLabelMessageAucuneSelection;
    TSXSkinListe* FListeRubriques;
};

} // namespace orv
