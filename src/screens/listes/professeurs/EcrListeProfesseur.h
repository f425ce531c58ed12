#pragma once
// TFicheListeProfesseur: the teacher list, primary list of the teachers tab's displays ("LISTE",
// "IDENTITE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGRESSNG", "COURSRESSOURCE",
// "PLANNINGHEBDONG", "PRESENCE", "DEBUTCOURS", "PROGRAMME"). The teachers flat or under the
// sub-families of one teacher family (TAffichageListeProfesseur), each column a
// TInfoColonneOVListeProfesseur: the resource list screen (TFicheListeRessource) over teachers. Every change of selection drops the family headers, publishes
// the selected relations in the GL_Professeur entry of SelectionsDesListes, moves the base's
// current teacher and, outside the presence display, refreshes the rest of the current display.
// The user sorts, folds families, edits and creates teachers in place, deletes them, and
// customises the columns. In "PRESENCE" the list shows the weeks strip instead of the
// identity, quota and ownership columns and creates nothing.
//
//   TFicheListeProfesseur::Enregistrer(registre, [&]() -> IMondeListeProfesseur* { return monde.get(); });
//
// GenreListeCourant is GL_Professeur while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "screens/listes/fiche/FicheListeRessource.h"
#include "screens/listes/professeurs/MondeListeProfesseur.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TAffichageListeProfesseur;
class TBaseXiOV;
class TEnsembleColonnesLignes;
class TInfoColonneOVListeProfesseur;
struct TypeAffichageListeProfesseur;

// Pixels of the screen.
struct TDispositionListeProfesseur
{
    int32_t HauteurTitre = 22;
    int32_t EcartTitre = 6;
    int32_t HauteurLigne = 16;
};

class TFicheListeProfesseur;

// The teachers as a kind of the resource list screen.
struct TGenreListeProfesseur
    : TGenreListeRessourceDe<TFicheListeProfesseur, IMondeListeProfesseur, TAffichageListeProfesseur,
                             TypeAffichageListeProfesseur, TInfoColonneOVListeProfesseur, TypeColonneProf,
                             TDispositionListeProfesseur>
{

    static constexpr TNomsListeRessource Noms{.NomClasse = "TFicheListeProfesseur",
        .NomPanelTitre = "PanelTitreProfesseurs", .NomListe = "ListeProfesseurs",
        .Genre = TypeGenreListe::GL_Professeur, .EnumereListe = TypeEnumereListe::ListeAffichageProf,
        .CleTitre = u"SupConstEnseignants1", .CleTitreParCumul = u"EcrListeEnseignantsTitreOrdonnesPar",
        .CleCreation = u"EcrListeProfesseurCliquez"};
    static constexpr TColonnesNommeesListe<TCol> Colonnes{
        .Bidon = TCol::ColProfBidon, .Nom = TCol::ColProfNom, .Famille = TCol::ColProfFamille,
        .OccAnnuel = TCol::ColProfOccAnnuel, .OccPeriode = TCol::ColProfOccPeriode,
        .Presents = TCol::ColProfPresents, .NbJoursPresent = TCol::ColProfNbJoursPresent};
    static constexpr TypeDroitListeProfesseur DroitCreation = TypeDroitListeProfesseur::Creation;
    static constexpr TypeDroitListeProfesseur DroitSuppression = TypeDroitListeProfesseur::Suppression;
    // The list shows the selection before it is published.
    // A table's hint that asks to be shown always is shown.
    static constexpr TOptionsListeRessource Options{
        .PublierAvantDeSelectionner = false, .HintToujoursRetenu = true};

    static QString NomColonne(TCol AColonne);
    // On the creation row the user types the name, then the first name.
    static std::vector<std::pair<int32_t, int32_t>> OrdreCreation() { return {{3, 1}, {4, 2}, {0, 3}}; }
    static std::vector<std::pair<uint32_t, QString>> Familles(TMonde& AMonde) { return AMonde.FamillesDeProfesseurs(); }
    // On the call-sheet's date.
    static void Initialiser(TTable& ATable, TMonde& AMonde, bool AParCumul, double ADate);
    static void DefinirColonnesVisibles(TTable& ATable, TMonde& AMonde, const TEnsembleColonnesLignes& AColonnes);
    static void SelectionnerRessources(TTable& ATable, const std::vector<uint32_t>& ARessources);
    // The table measures no margin.
    static QString Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t& AMarge, bool& AToujours);
    static void OublierTextes(TMonde& AMonde) { AMonde.OublierTextesPeriodeCFA(); }
    // The main window's weeks follow the selection of the apprenticeship follow-up.
    static void SelectionPubliee(TMonde& AMonde);
    static QString NomFantome(TMonde& AMonde, const TLigne& ALigne);
    static QString TexteSelection(const TTable& ATable);
    // Extracted over all teachers.
    static QString TexteExtraction(const TTable& ATable, TMonde& AMonde);
};

extern template class TFicheListeRessource<TGenreListeProfesseur>;

class TFicheListeProfesseur final : public TFicheListeRessource<TGenreListeProfesseur>
{
public:

    TFicheListeProfesseur(QWidget* AProprietaire, IMondeListeProfesseur& AMonde);

    // The pointer over the list: the double-click cursor over the cells that open courses.
    void ListeMouseMove(int32_t AX, int32_t AY);

protected:
    void PoserColonnes(bool AConsultation, bool APresence) override;
    bool ColonneModifiable(const TInfoColonneOVListeProfesseur* AColonne) override;
    void SupprimerSelectionConfirmee() override;
    void BoutonColonnesClick() override;
};

} // namespace orv
