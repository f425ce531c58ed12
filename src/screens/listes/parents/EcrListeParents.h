#pragma once
// TFicheListeParents: the parents list, primary list of the display "PARENTS" of the parents
// tab of the absences work group. The visible parents the user extracted (TAffichageListeParents),
// one row each, in fourteen read-only text columns (TInfoColonneOVListeParents), sorted on two
// cursors kept in the user's settings; the user selects several, deletes them (after the
// question) and customises the columns. Every change of selection publishes the selected
// parents in the GL_Parents entry of SelectionsDesListes, where the mail merge and the deletion
// of the selection read them. The resource list screen (TFicheListeRessource) over parents:
// selected by their own numbers, no families, no creation row, no cell edited, the rows made
// with the screen and a reload behind a waiting box.
//
//   TFicheListeParents::Enregistrer(registre, [&]() -> IMondeListeParents* { return monde.get(); });
//
// GenreListeCourant is GL_Parents while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesParents.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/listes/fiche/DispositionListeRessource.h"
#include "screens/listes/fiche/FicheListeRessource.h"
#include "screens/listes/parents/MondeListeParents.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeParents;
class TEnsembleColonnesLignes;
class TInfoColonneOVListeParents;
class TSXSkinListe;
struct TContexteListesPersonnes;
struct TypeAffichageListeParents;

template <> struct TColonnesListe<TypeColonneParents>
{
    static constexpr size_t Nombre = size_t(TColonnesParents::Nombre);
    static constexpr TypeColonneParents Nom = TypeColonneParents::ColParentsNom;
};

// Pixels of the screen's layout: a resource list's.
using TDispositionListeParents = TDispositionListeRessource;

// The parents list asks no right: what it offers follows the session's access only.
enum class TypeDroitListeParents : uint8_t { Aucun };

class TFicheListeParents;

// The parents as a kind of the resource list screen.
struct TGenreListeParent
    : TGenreListeRessourceDe<TFicheListeParents, IMondeListeParents, TAffichageListeParents,
                             TypeAffichageListeParents, TInfoColonneOVListeParents, TypeColonneParents,
                             TDispositionListeParents>
{
    using TContexte = TContexteListesPersonnes;

    static constexpr TNomsListeRessource Noms{.NomClasse = "TFicheListeParents", .NomPanelTitre = "PanelTitreParents",
        .NomListe = "ListeParents", .Genre = TypeGenreListe::GL_Parents,
        .EnumereListe = TypeEnumereListe::ListeAffichageParents, .CleTitre = u"EcrOngletDonneeParents",
        .CleCreation = u"SupConstNouveau1"};
    // Parents have no families, occupation columns nor presence display.
    static constexpr TColonnesNommeesListe<TCol> Colonnes{
        .Bidon = TCol::ColParentsBidon, .Nom = TCol::ColParentsNom};
    static constexpr TypeDroitListeParents DroitCreation = TypeDroitListeParents::Aucun;
    static constexpr TypeDroitListeParents DroitSuppression = TypeDroitListeParents::Aucun;
    // The parents list drops nothing on a grid and offers no creation row, no eye of the data
    // filter, no families, occupation nor presence; it sorts on two levels, counts its rows
    // itself and selects the parents by their own numbers.
    static constexpr TOptionsListeRessource Options{
        .AvecDepotSurGrille = false, .AvecLigneCreation = false, .CompteursALaMain = true,
        .PublierAvantDeSelectionner = false, .AvecPresence = false, .AvecTitreOV = false, .AvecFamilles = false,
        .AvecOeil = false, .AvecOccupation = false, .HauteurTitresAjustee = false, .NombreTris = 2,
        .SelectionParRelations = false};
    static QList<uint32_t> GroupesMenuGeneral() { return {3, 9}; }

    // The parents list is shown in no display whose identifier it reads, hands its list to
    // nobody and asks no right.
    static QString IdentifiantAffichage(TMonde&, int32_t) { return {}; }
    static void DefinirListe(TMonde&, TSXSkinListe*) {}
    static bool Droit(TMonde&, TypeDroitListeParents) { return true; }
    static bool Consultation(TMonde& AMonde) { return AMonde.Consultation(); }
    static void Message(TMonde& AMonde, const QString& ATexte) { AMonde.Message(ATexte, QString()); }
    static QString TexteSemainePresence(TMonde&, uint32_t, uint32_t) { return {}; }

    static QString NomColonne(TCol AColonne);
    static std::vector<std::pair<int32_t, int32_t>> OrdreCreation() { return {}; }
    static void CreerTable(Possede<TTable>& ATable, Possede<TContexte>& AContexte, TMonde& AMonde,
                           const TEnsembleColonnesLignes& AVisibles);
    static void Initialiser(TTable& ATable, TMonde& AMonde, bool AParCumul, double ADate);
    template <class TEntree>
    static void RestaurerSelection(TTable& ATable, TEntree&, const std::vector<uint32_t>& ASelection)
    {
        SelectionnerNumeros(ATable, ASelection);
    }
    static bool NumeroValide(TMonde& AMonde, uint32_t AParent);
    static bool Existe(TMonde& AMonde, const TLigne& ALigne);
    // The table's text of the cell, unmeasured: the screen drops it where it fits its cell.
    static QString Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t& AMarge, bool& AToujours);
    static QString NomFantome(TMonde& AMonde, const TLigne& ALigne);
    static QString TexteSelection(const TTable& ATable);
    // Extracted parents over the visible ones.
    static QString TexteExtraction(const TTable& ATable, TMonde& AMonde);

    // The user's columns from the catalogue (unless AUniquementLeTri), the first sort column
    // repaired to the name when hidden, the second to a shown one (ChoisirTriParents), the
    // user's settings and the table told.
    static void AppliquerColonnes(TSXSkinListe& AListe, TMonde& AMonde, TTable* ATable, bool AUniquementLeTri,
                                  const TDisposition& ADisposition);
    // The column a sort level names: a column of no parents field gives way to the name (first
    // level) or the first name (second).
    static TCol ColonneTriDeNom(const QString& ANom, int32_t ANiveau, bool APresence);
};

extern template class TFicheListeRessource<TGenreListeParent>;

class TFicheListeParents final : public TFicheListeRessource<TGenreListeParent>
{
public:

    TFicheListeParents(QWidget* AProprietaire, IMondeListeParents& AMonde);

    // ---- IAffichageListeOV
    // A reload waits behind its box, which goes whatever happens while the rows are made.
    void ActualiserListe() override;

protected:
    void PoserColonnes(bool AConsultation, bool APresence) override;
    bool ColonneModifiable(const TInfoColonneOVListeParents*) override { return false; }
    void SupprimerSelectionConfirmee() override;
    QString TitreListe(bool AParFamilles) override;
};

} // namespace orv
