#pragma once
// TFicheListeEtudiants: the student list, primary list of the students tab's displays ("LISTE",
// "IDENTITE", "COMPOSANTE", "GRILLEOZMNG", "COURSRESSOURCE", "PRESENCE", "RELEVEABSENCES",
// "COURSMANQUES") and of the absences tab's "GRILLEABSENCES". Above the list the user chooses
// which students are extracted: every student, every class (group), the students without class
// (group), or one class (group). The students flat or under the sub-families of one student
// family (TAffichageListeEtudiant), each column a TInfoColonneOVListeEtudiant, sorted on two
// levels: the resource list screen (TFicheListeRessource) over students, which publishes their
// own numbers. Every change of selection drops the family headings, publishes the selected students
// in the GL_Eleve entry of SelectionsDesListes and, outside the presence display, refreshes the
// rest of the current display. The user edits and creates students in place (four steps on the
// creation row), deletes them, and customises the columns. In "PRESENCE" the list shows the
// weeks of presence instead of the promotions, family, owner and visibility, and creates nothing.
//
//   TFicheListeEtudiants::Enregistrer(registre, [&]() -> IMondeFicheListeEtudiants* { return monde.get(); });
//
// GenreListeCourant is GL_Eleve while the screen exists. The screen is handed its world.
// Threads: the user-interface thread only.

#include "domain/eleves/Eleve.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/listes/eleves/MondeFicheListeEtudiants.h"
#include "screens/listes/etudiants/ColonnesEleve.h"
#include "screens/listes/fiche/FicheListeRessource.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QWidget;

namespace orv {

class TAffichageListeEtudiant;
class TCatalogueColonnes;
class TEnsembleColonnesLignes;
class TInfoColonneOVListeEtudiant;
class TSXSkinListe;
struct TParametresColonneListeEtudiant;
struct TypeAffichageListeEtudiant;

template <> struct TColonnesListe<TypeColonneEleve>
{
    static constexpr size_t Nombre = size_t(NombreColonnesEleve);
    static constexpr TypeColonneEleve Nom = TypeColonneEleve::ColEleveNom;
};

// Pixels of the screen.
struct TDispositionListeEtudiants
{
    int32_t HauteurTitre = 22;
    int32_t HauteurCombos = 23;
    int32_t EcartCombos = 6;
    int32_t EcartListe = 12;
    int32_t LargeurComboGenre = 113;
    int32_t LargeurComboRessources = 321;
    int32_t HauteurLigne = 19;
    // The widths the birth-date and national-number columns always take back.
    int32_t LargeurNaissance = 65;
    int32_t LargeurNumeroNational = 100;
    // From the title to the list: the choice's combos between them.
    int32_t EcartTitre = EcartCombos + HauteurCombos + EcartListe;
};

class TFicheListeEtudiants;

// The students as a kind of the resource list screen.
struct TGenreListeEleve
    : TGenreListeRessourceDe<TFicheListeEtudiants, IMondeFicheListeEtudiants, TAffichageListeEtudiant,
                             TypeAffichageListeEtudiant, TInfoColonneOVListeEtudiant, TypeColonneEleve,
                             TDispositionListeEtudiants>
{
    using TParametresColonne = TParametresColonneListeEtudiant;

    // Its title starts the title the screen makes of the choice (TitreListe).
    static constexpr TNomsListeRessource Noms{.NomClasse = "TFicheListeEtudiants", .NomPanelTitre = "PanelTitreEleves",
        .NomListe = "ListeEleves", .Genre = TypeGenreListe::GL_Eleve,
        .EnumereListe = TypeEnumereListe::ListeAffichageEleve, .CleTitre = u"EcrListeEleveConstEleves",
        .CleCreation = u"EcrListeEtudiantCliquez"};
    // Students have no occupation columns.
    static constexpr TColonnesNommeesListe<TCol> Colonnes{
        .Bidon = TCol::ColEleveBidon, .Nom = TCol::ColEleveNom, .Famille = TCol::ColEleveFamille,
        .Presents = TCol::ColElevePresents, .NbJoursPresent = TCol::ColEleveNbJoursPresent};
    static constexpr TypeDroitListeEtudiants DroitCreation = TypeDroitListeEtudiants::Creation;
    static constexpr TypeDroitListeEtudiants DroitSuppression = TypeDroitListeEtudiants::Suppression;
    // The selection is published once the list shows it, as the students' own numbers.
    // Only the weeks strip's hints are shown when they fit.
    // The counters are the screen's: students selected, extracted over all.
    static constexpr TOptionsListeRessource Options{
        .CompteursALaMain = true, .PublierAvantDeSelectionner = false, .HintToujoursRetenu = true,
        .AvecTitreOV = false, .AvecOccupation = false, .HauteurTitresAjustee = false, .NombreTris = 2,
        .SelectionParRelations = false, .AffichageReluALInitialisation = true, .TextesPourFantome = true};

    static QString NomColonne(TCol AColonne);
    // The creation order is set with the columns (AppliquerColonnes).
    static std::vector<std::pair<int32_t, int32_t>> OrdreCreation() { return {}; }
    static std::vector<std::pair<uint32_t, QString>> Familles(TMonde& AMonde) { return AMonde.FamillesDEleves(); }
    static QString Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t& AMarge, bool& AToujours);
    static QString NomFantome(TMonde& AMonde, const TLigne& ALigne);
    static QString TexteSelection(const TTable& ATable);
    // Extracted students over all students.
    static QString TexteExtraction(const TTable& ATable, TMonde& AMonde);
    // In "GRILLEOZMNG" consultation removes creation, deletion and dragging, and deletion needs
    // the right; elsewhere consultation removes creation only.
    static void OptionsDAcces(bool AGrilleOzm, bool AConsultation, bool ADroitSuppression, uint32_t& AOptions, bool& AFantome);
    static bool Existe(TMonde& AMonde, const TLigne& ALigne);

    static bool Consultation(TMonde& AMonde) { return AMonde.Consultation(); }
    static void Message(TMonde& AMonde, const QString& ATexte);
    static QString TexteSemainePresence(TMonde& AMonde, uint32_t AEleve, uint32_t ASemaine);
    static void CreerTable(Possede<TTable>& ATable, Possede<TContexteListesRessources>& AContexte, TMonde& AMonde,
                           const TEnsembleColonnesLignes& AVisibles);
    static void MettreAJourLignes(TTable& ATable, const std::vector<uint32_t>& AEleves);
    static void SelectionnerNumeros(TTable& ATable, const std::vector<uint32_t>& AEleves);
    static bool NumeroValide(TMonde& AMonde, uint32_t AEleve);

    // The user's columns (MettreAJourColonnesEleves), the cells editable by default only, and the
    // table told its sort levels and shown columns.
    static void AppliquerColonnes(TSXSkinListe& AListe, TMonde& AMonde, TTable* ATable, bool AUniquementLeTri,
                                  const TDisposition& ADisposition);
    // The column a sort level names (the name, or the first name, for none); on the weeks strip,
    // its presence column sorts by the number of days.
    static TCol ColonneTriDeNom(const QString& ANom, int32_t ANiveau, bool APresence);
};

extern template class TFicheListeRessource<TGenreListeEleve>;

class TFicheListeEtudiants final : public TFicheListeRessource<TGenreListeEleve>
{
public:

    TFicheListeEtudiants(QWidget* AProprietaire, IMondeFicheListeEtudiants& AMonde);
    ~TFicheListeEtudiants() override;

    // ---- IAffichageListeOV
    void ActualiserListe() override;
    // The rows and their columns go; the next set-up makes them again.
    void DesactiverListe() override;

    // ---- the choice of students
    void RemplirComboRessources(bool ARestaurer);
    void ComboBoxGenreRessourceChange(int32_t AIndex);
    void ComboBoxRessourcesChange(int32_t AIndex);
    void RestaurerChoixRessource();

    QComboBox* ComboGenre() const { return FComboGenre; }
    QComboBox* ComboRessources() const { return FComboRessources; }
    TypeEleve& EleveSaisi() { return FEleveSaisi; }

protected:
    void PoserColonnes(bool AConsultation, bool APresence) override;
    bool ColonneModifiable(const TInfoColonneOVListeEtudiant* AColonne) override;
    void SupprimerSelectionConfirmee() override;
    void ApresInitialisation() override;
    void ApresEdition() override { RestaurerChoixRessource(); }
    void ApresLignesChangees() override { RestaurerChoixRessource(); }
    QString TitreListe(bool AParFamilles) override;
    void PoserSousLeTitre(int32_t ALargeur) override;

private:
    void AjouterColonne(TypeColonneEleve AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    void AppliquerChoixRessource();

    QComboBox* FComboGenre = nullptr;
    QComboBox* FComboRessources = nullptr;
    bool FSurInitialisation = false;
    bool FRemplissageChoix = false;
    TypeEleve FEleveSaisi;
};

// The student columns the catalogue shows in the student list (all but the placeholder when
// there is no catalogue).
std::vector<TypeColonneEleve> ColonnesElevesVisibles(TCatalogueColonnes* ACatalogue);
// The user's column settings of the student list applied to a student list: widths, order and
// states from the catalogue (unless AUniquementLeTri), the two sort levels (a hidden sort column
// gives way to the name, then the first name; the settings are not changed), the birth date and
// the national number back to their widths, and the creation order name, first name, birth
// date, sex. Shared by the lists of students.
void MettreAJourColonnesEleves(TSXSkinListe& AListe, TCatalogueColonnes* ACatalogue, int32_t AClasseResolution,
                               TypeColonneEleve ATri1, TypeColonneEleve ATri2, bool AUniquementLeTri,
                               const TDispositionListeEtudiants& ADisposition = {});
// The sort levels a list of students changed (ATrisChanges: bit 2 the first, bit 4 the second)
// given to its row table; both in one step when both changed (a level moved onto the other's
// column swaps them), so that the rows are numbered once.
void DonnerTrisEleves(TAffichageListeEtudiant& ATable, uint8_t ATrisChanges, TypeColonneEleve ATri1,
                      TypeColonneEleve ATri2);

} // namespace orv
