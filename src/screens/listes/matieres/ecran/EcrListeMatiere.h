#pragma once
// TFichelisteMatiere: the subject list, primary list of the subjects tab's displays "LISTE" and
// "CONTRAINTES". One row per subject the user may see, or the subjects grouped under the
// sub-families of a subject family. The user creates a subject by typing its name (and its code
// when the code is mandatory) on the creation row, changes its cells in place, deletes the
// selected subjects after confirmation, folds headings, sorts by a column and chooses the
// grouping family. Its selection is published in the GL_Matiere entry of SelectionsDesListes
// (each subject once, whatever the headings it shows under), which the constraints display
// beside it follows; GenreListeCourante is GL_Matiere while it exists. The resource list
// screen (TFicheListeRessource) over subjects: selected by their own numbers, the world
// applying and reporting the column settings, the title's combo on the title's right half.
//
//   TFichelisteMatiere::Enregistrer(registre, [&]() -> IMondeListeMatieres* { return monde.get(); });
//
// In consultation (session access Consultation) the list has no creation row and no deletion;
// only the eye column changes, and folding, sorting and the grouping stay open.
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "screens/listes/fiche/DispositionListeRessource.h"
#include "screens/listes/fiche/FicheListeRessource.h"
#include "screens/listes/matieres/ColonnesMatieres.h"
#include "screens/listes/matieres/ecran/MondeListeMatieres.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace orv {

class TBaseXiOV;

class TAffichageListeMatiere;
class TInfoColonneOVListeMatiere;
class TSXbsSkinComboBox;
struct TContexteAffichageListeMatiere;
struct TParametresColonneListeMatiere;
struct TypeAffichageListeMatiere;

// Pixels of the screen's layout: a resource list's.
using TDispositionListeMatiere = TDispositionListeRessource;

class TFichelisteMatiere;

// The subjects as a kind of the resource list screen.
struct TGenreListeMatiere
    : TGenreListeRessourceDe<TFichelisteMatiere, IMondeListeMatieres, TAffichageListeMatiere,
                             TypeAffichageListeMatiere, TInfoColonneOVListeMatiere, TypeColonneMatiere,
                             TDispositionListeMatiere>
{
    using TParametresColonne = TParametresColonneListeMatiere;
    using TContexte = TContexteAffichageListeMatiere;
    using TComboTitre = TSXbsSkinComboBox;

    static constexpr TNomsListeRessource Noms{.NomClasse = "TFichelisteMatiere", .NomPanelTitre = "PanelTitreMatieres",
        .NomListe = "ListeMatieres", .Genre = TypeGenreListe::GL_Matiere,
        .EnumereListe = TypeEnumereListe::ListeAffichageMatiere, .CleTitre = u"SupConstMatières2",
        .CleTitreParCumul = u"EcrListeMatiereTitreOrdonneesPar", .CleCreation = u"EcrListeMatiereCliquez",
        .CleCreationCourte = u"SupConstNouvelle1"};
    // Subjects have no occupation columns nor presence display.
    static constexpr TColonnesNommeesListe<TCol> Colonnes{
        .Bidon = TCol::ColMatiereBidon, .Nom = TCol::ColMatiereLibelle, .Famille = TCol::ColMatiereFamille};
    static constexpr TypeDroitListeMatiere DroitCreation = TypeDroitListeMatiere::Creation;
    static constexpr TypeDroitListeMatiere DroitSuppression = TypeDroitListeMatiere::Suppression;
    // The table's hint of an owner who left the users base shows even when the name fits.
    static constexpr TOptionsListeRessource Options{
        .GaucheTitre = 0, .ComboMoitieDroite = true, .ColonnesParLeMonde = true, .InfosALaPublication = true,
        .AvecDepotSurGrille = false, .HintToujoursRetenu = true, .AvecPresence = false, .AvecTitreOV = false,
        .AvecOccupation = false, .HauteurTitresAjustee = false, .SelectionParRelations = false};

    static bool Consultation(TMonde& AMonde) { return AMonde.Consultation(); }
    static void Message(TMonde& AMonde, const QString& ATexte) { AMonde.Message(ATexte, QString()); }
    // The subject list is shown in no display whose identifier it reads, and hands its list to
    // nobody.
    static QString IdentifiantAffichage(TMonde&, int32_t) { return {}; }
    static void DefinirListe(TMonde&, TSXSkinListe*) {}
    // The family pop-up offers "Nouveau" outside consultation.
    static void ChoisirFamille(TMonde& AMonde, const QPoint& APoint);
    static QString NomColonne(TCol AColonne);
    static TCol ColonneDeNom(const QString& ANom);
    // The creation order depends on the code's column: set with the columns.
    static std::vector<std::pair<int32_t, int32_t>> OrdreCreation() { return {}; }
    static std::vector<std::pair<uint32_t, QString>> Familles(TMonde& AMonde);
    static void CreerTable(Possede<TTable>& ATable, Possede<TContexte>& AContexte, TMonde& AMonde,
                           const TEnsembleColonnesLignes& AVisibles);
    static std::vector<TCol> ColonnesVisibles(TMonde& AMonde);
    static void AppliquerColonnes(TSXSkinListe& AListe, TMonde& AMonde, TTable* ATable, bool AUniquementLeTri,
                                  const TDisposition& ADisposition);
    static bool NumeroValide(TMonde& AMonde, uint32_t AMatiere);
    // The subject table's cursor follows the first selected subject.
    static void SelectionPubliee(TMonde& AMonde);
    static bool Existe(TMonde& AMonde, const TLigne& ALigne);
    static QString Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t& AMarge, bool& AToujours);
    static QString NomFantome(TMonde& AMonde, const TLigne& ALigne);
    static QString TexteSelection(const TTable& ATable);
    // The visible extracted subjects over the visible ones.
    static QString TexteExtraction(const TTable& ATable, TMonde& AMonde);
};

extern template class TFicheListeRessource<TGenreListeMatiere>;

class TFichelisteMatiere final : public TFicheListeRessource<TGenreListeMatiere>
{
public:

    TFichelisteMatiere(QWidget* AProprietaire, IMondeListeMatieres& AMonde);

    // The counter of the list: the visible extracted subjects over the visible ones.
    QString TexteCompteur();

protected:
    void PoserColonnes(bool AConsultation, bool APresence) override;
    bool ColonneModifiable(const TInfoColonneOVListeMatiere* AColonne) override;
    void SupprimerSelectionConfirmee() override;
    // An input that went on line after line ends here: the frozen order goes.
    void ApresEdition() override;

private:
    void AjouterColonne(TypeColonneMatiere AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
};

// Deletes the subjects of the shared GL_Matiere selection after confirmation, then brings the
// rows of the list that shows them up to date; the menus' deletion of the selection. Whether
// the user confirmed.
bool SupprimerMatieresSelectionnees(TBaseXiOV& ABase);

} // namespace orv
