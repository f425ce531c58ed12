#pragma once
// TFicheAffichageServices: the "SERVICE" display of the teachers, classes, rooms and subjects
// tabs. It shows the teaching services of the tab's genre as a collapsible list (rubric,
// resource, grouping, course) with, for teachers, a totals line under it; two day boxes bound the
// period, the level button chooses the depth shown, a click on a row of level < 3 shows or hides
// its children, the configuration button opens the settings dialog, and the key columns of the
// third and fourth ranks can be swapped.
//
//   TFicheAffichageServices::Enregistrer(registre, [&]() -> TMondeServices* { return monde.get(); });
//
// The screen reaches the base, the user's settings, the services model and the key-column order
// through its world (TMondeServices). The screen keeps no record of itself: the program answers the
// menus' questions (LignesSelectionnees, CoursDesLignesSelectionnees) from the services display the
// user is on (EcranServicesCourant.h), so that two services screens over two worlds never meet.
// Threads: the user-interface thread only.
//
// The teaching services:
// `screens/services/ecran` holds the "SERVICE" display (`TFicheAffichageServices`, handed a
// `TMondeServices`) and its settings dialog; the program's menus ask it through
// `EcranServicesCourant.h` only. Its columns bear the column catalogue's names
// ("ColProfesseurSP"…), so the world's `AppliquerColonnes` applies the user's catalogue to them;
// the rubric-result columns (one a sub-family, `ColonnesRubriquesServices`) are the computation's
// and the screen's alike. The course sheet is reached through the world's hooks only (load, show,
// hide, a child course as its parent): the program's world loads it through the course operations'
// selection, the tests record the calls. A press on a subject cell opens the personal-subject frame
// of `screens/cours/detailcfa` in a box that lives until the release. A course's relations are read
// once for all its rows. One walk over 8,800 rows 0.2 ms.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageFixe.h"
#include "platform/rtl/Possede.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/TextesServices.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QLabel;

namespace orv {

class TOrdreColonnesServices;
class TParametresTemps;
class TParametresUtilisateur;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TBoiteMatierePerso;
class TSXSkinBoiteDeDialogue;
class TSXSkinListe;
struct TFamilleColonnesServices;
enum class TypeEnumereListe : uint8_t;

// What the services screen is handed.
struct TMondeServices
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    TModeleServices& Modele;
    TOrdreColonnesServices& Ordre;
    // The identifier of the current tab ("PROFESSEURS", "CLASSES", "MATIERES", "SALLES"); empty:
    // the display engine's.
    std::function<QString()> OngletCourant;
    // The hooks of the computation and of the texts (names by the user's labels…).
    std::function<bool()> PeutConsulterProfesseurs;
    std::function<QString(uint32_t ARessource)> NomRessource;
    // The services display is shown, or rows are selected: the menus' state follows.
    std::function<void(bool AAffichageActif, bool ALignesSelectionnees)> EtatMenus;
    // The course sheet: the courses it holds; loaded with these courses (emptied first, for the
    // display weeks; a parent course brings its children the sheet cannot evaluate apart),
    // updated and shown when it holds courses, hidden otherwise; shown; hidden. Empty: no sheet.
    std::function<std::vector<uint32_t>()> CoursFiche;
    std::function<void(const std::vector<uint32_t>& ACours)> ChargerFiche;
    std::function<void()> MontrerFiche;
    std::function<void()> MasquerFiche;
    // The course the sheet holds for a course: the parent of a child course; empty: itself.
    std::function<uint32_t(uint32_t ACours)> CoursDeFiche;
    // Applies the column catalogue of the list kind (widths for the screen size, ranks, allowed
    // and shown columns) to a list whose columns bear the catalogue's names; empty: the columns
    // keep their own.
    std::function<void(TSXSkinListe& AListe, TypeEnumereListe AGenre)> AppliquerColonnes;
    // After AppliquerColonnes: the families of the rubric columns stand in the catalogue as one
    // entry each (from APremierRang), and their sub-family columns follow the entry's place and
    // visibility in the list and, for teachers, the totals list (null otherwise). Empty: the
    // rubric columns stay as built.
    std::function<void(TSXSkinListe& AListe, TSXSkinListe* ATotaux, TypeEnumereListe AGenre, uint32_t APremierRang,
                       const std::vector<TFamilleColonnesServices>& AFamilles)>
        AppliquerColonnesFamilles;
    // The list's key button: the list-column dialog on the services list of that kind. Empty: no
    // button.
    std::function<void(TypeEnumereListe AGenre)> PersonnaliserListe;
    // The resource passes the user's data filter (asked only while the filter is on); empty:
    // every resource.
    std::function<bool(uint32_t ARessource)> RessourceVisible;
    // The computation was interrupted through its waiting box: the display is marked so; empty:
    // nothing.
    std::function<void()> SignalerInterruption;
    // Runs the computation behind a waiting box; empty: ExecuterAvecProgression.
    std::function<void(const TTravailProgression&)> Attente;

    TContexteServices ContexteCalcul();
    TContexteTextesServices ContexteTextes();
};

class TFicheAffichageServices : public TImplFrameAffichageFixe, public TEcranSurMonde<TFicheAffichageServices, TMondeServices>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageServices";

    TFicheAffichageServices(QWidget* AProprietaire, TMondeServices& AMonde);
    ~TFicheAffichageServices() override;

    // The genre of a tab's key; subjects for any other key.
    static TypeGenreService GenreDeOnglet(const QString& AOnglet);
    // The catalogue's list kind of the services of a genre.
    static TypeEnumereListe ListeEnCoursDeService(TypeGenreService AGenre);

    // ---- what the menus and the program ask
    bool AffichageMontre() const { return FMontre; }
    bool LignesSelectionnees() const;
    // The courses of the selected rows (of every row under a selected mother row), each once.
    std::vector<uint32_t> CoursDesLignesSelectionnees() const;
    // The Extract menu's "Services": every course again.
    void ExtraireTousLesServices();
    // The pending extraction actions the next computation replays (the service extraction
    // dialog records its actions there).
    TXiActionService& ActionsExtraction();
    // The rows whose courses the sheet holds (list ranks are not kept: row numbers of the table).
    const std::set<uint32_t>& LignesDeLaFiche() const { return FLignesFiche; }

    // ---- what the controls run (public so that the tests reach them)
    // Recomputes; false when the computation was refused or interrupted (the list stays).
    bool Recalculer();
    void ClicNiveau(int ANiveau);
    // Shows or hides the children of the row at that list rank (from 1).
    void DeplierOuReplier(int32_t ARang);
    // Swaps the two swappable key columns and recomputes.
    void PermuterColonnes();
    // 1: the weighting's extra, 2: the weighting's label; the current mode changes nothing.
    void ChoisirModePonderation(int ATag);
    void OuvrirParametres();
    void ChangerDateDebut();
    void ChangerDateFin();
    // The selected course rows' courses go to the course sheet, every shown row of them selected.
    void ChargerFicheDeLaSelection();
    // The families of the services' family genre, by rank (caption = name); choosing one makes it
    // the user's current family of that genre and recomputes.
    std::vector<QString> FamillesDuMenu() const;
    void ChoisirFamille(uint32_t ARang);
    void OuvrirMenuFamille(bool ADepuisBouton);
    // A press on a subject cell of a course row whose classes use a personal subject opens their
    // box at the mouse (after 10 ms) until the button is released. AX, AY: in the list's client
    // coordinates.
    void PresserCellule(int32_t AX, int32_t AY);
    void RelacherCellule();
    // The course of the cell at that point when it is such a cell, else 0.
    uint32_t CoursMatierePersoSousPoint(int32_t AX, int32_t AY) const;
    // The open personal-subject box, or nullptr.
    TSXSkinBoiteDeDialogue* BoiteInfosMatierePerso() const;

    TSXSkinListe* ListeServices() const { return FListeServices; }
    TSXSkinListe* ListeTotaux() const { return FListeTotaux; }
    TSXbsSkinComboBox* ComboDateDebut() const { return FComboDateDebut; }
    TSXbsSkinComboBox* ComboDateFin() const { return FComboDateFin; }
    // The service row shown at that list rank (from 1), 0 when none.
    uint32_t LigneDeRang(int32_t ARang) const;
    // Positions the model's table on the row of that list rank; false when none.
    bool Positionner(int32_t ARang) const;
    const TTextesServices& Textes() const { return *FTextes; }
    TMondeServices& Monde() const { return FMonde; }
    int NombreActualisations() const { return FNombreActualisations; }

protected:
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    void ConstruireColonnes();
    void RemplirDates(bool AEnregistrer);
    void RafraichirListe();
    void MettreAJourHintsNiveaux();
    void ReselectionnerLignesDeLaFiche(const std::set<uint32_t>& ACours);
    uint32_t CoursDeFiche(uint32_t ACours) const;
    void SignalerEtat();
    void Disposer() override;
    // The first columns that share the panel's free width.
    int32_t NombreColonnesElargies() const;
    TypeGenreService Genre() const;

    TMondeServices& FMonde;
    TContexteTextesServices FContexteTextes;
    Possede<TTextesServices> FTextes;
    QWidget* FPanelServices = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FLabelTitre = nullptr;
    TSXbsSkinComboBox* FComboDateDebut = nullptr;
    QLabel* FLabelAu = nullptr;
    TSXbsSkinComboBox* FComboDateFin = nullptr;
    QLabel* FLabelDetail = nullptr;
    TSXbsSkinButton* FBtnParametres = nullptr;
    TSXbsSkinButton* FBtnInverser = nullptr;
    TSXbsSkinButton* FBtnPonderation = nullptr;
    TSXbsSkinButton* FBtnFamille = nullptr;
    TSXSkinListe* FListeServices = nullptr;
    TSXSkinListe* FListeTotaux = nullptr;
    QLabel* FLabelTotaux = nullptr;
    bool FMontre = false;
    bool FColonnesFaites = false;
    bool FSelectionEnCours = false;
    std::set<uint32_t> FLignesFiche;
    Possede<TBoiteMatierePerso> FBoiteMatiere;
    // The column widths once the catalogue is applied, by column number; layouts start from them.
    std::vector<int32_t> FLargeursBase;
    int FNombreActualisations = 0;
};

} // namespace orv
