#pragma once
// TFicheListeSallesTauxOccupation: the "OCCUPATION" display of the teachers, classes and rooms
// tabs. One row per resource of the tab's list, one column per displayed week (44 pixels for
// rates, 88 for raw durations, 132 for durations with their capacity), the resource's value over
// the period in a left list beside its name, and a row of weekly totals under the weeks; the
// lists scroll together. The configuration button opens the settings dialog, whose close button
// recomputes the display. A click on a title sorts by names or, on "Total", by totals (a class
// keeps its parts under it); the user's resource list takes the same sort while the screen is
// open (a list sorted on its occupancy opens the screen sorted on "Total") and gets its own back
// when the screen is left. A double-click on a cell with a value opens its courses' detail.
//
//   TFicheListeSallesTauxOccupation::Enregistrer(registre, [&]() -> TMondeOccupation* { return monde.get(); });
//
// Every refresh computes again over the base; an interrupted computation leaves the lists hidden
// and the next refresh starts over.
// Threads: the user-interface thread only.
//
// The occupancy of teachers, classes and rooms:
// `screens/occupation/ecran` holds the "OCCUPATION" list (`TFicheListeSallesTauxOccupation`, handed
// a `TMondeOccupation`): a names list with each resource's total, a week list whose columns are 44,
// 88 or 132 pixels wide by mode (a single zero-wide "Total" column for an empty period) a row of
// weekly totals and a band naming the months over the weeks (`TPanelMois`), scrolled together; and
// its settings dialog (`TFicheAffichageParametreTauxOccupation`, the excluded places painted on
// `TGrillePlacesExclues`, a working copy written by the close button). Not built yet: the
// course-detail dialog on a double-click, the names list's deploy buttons and the eye button, the
// hints and pointers of the cells.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "screens/occupation/ecran/MiseEnFormeSemaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace orv {

class TBoutonOeil;
class TPanelMois;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct TMondeOccupation;
struct TParametresUtilisateurAffichageTri;

// The widths and heights of the screen, in pixels.
struct TDispositionOccupation
{
    int32_t LargeurTaux = 44;
    int32_t LargeurDureeBrute = 88;
    int32_t LargeurDuree = 132;
    int32_t LargeurNom = 92;
    int32_t LargeurDefilement = 15;
    int32_t HauteurTitre = 22;
    int32_t HauteurLigne = 16;
    int32_t HauteurTotaux = 18;
    // Indents of the names past the cell's margin: a class (after its deploy button), a TD group
    // or option under it, a room of a room group.
    int32_t RetraitClasse = 12;
    int32_t RetraitPartie = 32;
    int32_t RetraitMembre = 10;
    // The deploy button's width at the left of a class's name.
    int32_t LargeurBoutonDeploiement = 15;
};

class TFicheListeSallesTauxOccupation : public TImplFrameAffichageListe, public TEcranSurMonde<TFicheListeSallesTauxOccupation, TMondeOccupation>
{
public:
    static constexpr const char* NomClasse = "TFicheListeSallesTauxOccupation";

    TFicheListeSallesTauxOccupation(QWidget* AProprietaire, TMondeOccupation& AMonde);
    ~TFicheListeSallesTauxOccupation() override;

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeSemaines; }
    void InitialiserListe() override;
    // The names column's title and width from the user's column catalogue, the rows sorted again.
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override { ActualiserListe(); }
    TypeGenreListe GenreListe() override;
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override {}
    void ActualiserListe() override;
    void DesactiverListe() override;
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override;

    // ---- what the buttons and lists run (public so that the program and tests reach them)
    void BtnParamClick();
    // Sorts on that column ("Total": by totals; any other: by names).
    void TrierSur(const QString& AColonne);
    const QString& ColonneTri() const { return FColonneTri; }
    // The week-column width of the current mode.
    int32_t LargeurColonneSemaine() const;
    // The resource shown at that rank (from 1); 0 when none.
    uint32_t RessourceDeRang(uint32_t ARang) const;
    uint32_t NombreLignes() const { return uint32_t(FRangs.size()); }
    QString Titre() const;
    int NombreCalculs() const { return FNombreCalculs; }

    TSXSkinListe* ListeNoms() const { return FListeNoms; }
    TSXSkinListe* ListeSemaines() const { return FListeSemaines; }
    TSXSkinListe* ListeTotaux() const { return FListeTotaux; }
    TSXFlatBoutonImage* BoutonParametres() const { return FBtnParam; }
    TBoutonOeil* BoutonOeil() const { return FBoutonOeil.get(); }
    QWidget* PanelListes() const { return FPanelListes; }
    TMondeOccupation& Monde() const { return FMonde; }
    // The band naming the months over the week columns; hidden for an empty period.
    TPanelMois* PanelMois() const { return FPanelMois; }

    TDispositionOccupation Disposition;

    // Texts of the cells (list rows from 1, week columns from 1), as the lists draw them.
    QString TexteCellule(const QString& AColonne, uint32_t ARang, bool& ARouge) const;
    // How the cell is set out besides its text.
    TypeMiseEnFormeSemaine MiseEnForme(const QString& AColonne, uint32_t ARang) const;
    // The hint of a cell (rank 0: the weekly totals); empty: none.
    QString HintCellule(const QString& AColonne, uint32_t ARang) const;
    // A cell that opens the course detail on a double-click: a week cell or weekly total that
    // shows a value, a resource total that is not empty.
    bool CelluleOuvreDetail(const QString& AColonne, uint32_t ARang) const;
    // Opens the course detail of the cell (rank 0: the weekly totals), then computes again;
    // false when the cell has no course to show.
    bool OuvrirDetail(const QString& AColonne, uint32_t ARang);
    // The rank of the first row whose name starts with the text (any case); -1 for none.
    int32_t RangDuNomCommencantPar(const QString& ADebut) const;
    // The left list's counter: the extracted and visible resources of the genre out of its
    // visible ones (for classes, the classes, TD groups and options each), with its hint.
    void MettreAJourCompteur();
    // The week list's deploy button (classes and rooms): shows or hides the TD groups and
    // options of the classes, or the rooms of the room groups, then refreshes.
    void BoutonDeploiementClick();
    // The click in the deploy button of a class's name: folds or unfolds it and computes again.
    void BasculerDeploiement(uint32_t ARang);

private:
    std::function<QString(const QString&, uint32_t, bool&)> Texte();
    void Relier(TSXSkinListe* AListe, bool ATotaux);
    QString ColonneSousPoint(TSXSkinListe* AListe, int32_t AX, int32_t AY, uint32_t& ARang) const;
    bool ClasseAvecBouton(uint32_t ARessource) const;
    void ConstruireColonnes();
    void Disposer();
    void CopierSelectionVersNoms();
    void PositionnerRessourceCourante();
    void RangsParTri();
    void PlacerBandeMois();
    void TitrerColonneNom();
    void AppliquerColonneNomCatalogue();

    TMondeOccupation& FMonde;
    QWidget* FPanelTitre = nullptr;
    QLabel* FLabelTitre = nullptr;
    TSXFlatBoutonImage* FBtnParam = nullptr;
    QWidget* FPanelListes = nullptr;
    TSXSkinListe* FListeNoms = nullptr;
    TSXSkinListe* FListeSemaines = nullptr;
    TSXSkinListe* FListeTotaux = nullptr;
    QLabel* FLabelTotaux = nullptr;
    TPanelMois* FPanelMois = nullptr;
    Possede<TBoutonOeil> FBoutonOeil;
    // The rows by rank: indexes into the display table.
    std::vector<uint32_t> FRangs;
    QString FColonneTri = QStringLiteral("Nom");
    int FNombreCalculs = 0;
    // The column-size kind of the display's last layout; none before it.
    std::optional<uint8_t> FGenreTailleColonne;
    bool FSynchronisation = false;
    // The user's sort column of the genre's resource list when the screen was opened, put back
    // when it is left; the screen writes its own sort there meanwhile.
    struct TTriUtilisateur
    {
        uint8_t TParametresUtilisateurAffichageTri::*Champ = nullptr;
        uint8_t Colonne = 0;
    };
    std::optional<TTriUtilisateur> FTriUtilisateurSauve;
    void ChoisirTriInitial();
    void MettreAJourBoutonDeploiement();
    void EcrireTriUtilisateur();
    // The cell under the last press of each list, for the double-click that follows.
    QString FColonneClic;
    uint32_t FRangClic = 0;
};

} // namespace orv
