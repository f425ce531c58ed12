#pragma once
// TFicheListeRessource<TGenre>: the one list screen of the resources listed under their families
// (promotions, teachers, rooms by relation rows; students by their own numbers) or without
// families (groups by relation rows), each kind a traits class (TGenreListeClasse in
// EcrListeClasse.h, TGenreListeProfesseur in EcrListeProfesseur.h, TGenreListeSalle in
// EcrListeSalle.h, TGenreListeEleve in FicheListeEtudiants.h, TGenreListeGroupe in
// EcrListeGroupe.h, TGenreListeMatiere in EcrListeMatiere.h for the subjects by their own
// numbers) and a final class holding its own columns and commands. The screen
// carries what the kinds share: the title with the
// grouping family's combo, the skinned list with the cumulation button and the family and
// occupancy panels of the title cells, the row table built from the world's settings, the
// selection published in the kind's entry of SelectionsDesListes (the base's current resource
// moved, the rest of the current display refreshed outside the presence display), the creation
// row and in-place editing offered by the rights, the eye of the user's data filter in the list's
// bottom bar (made by the host, IHoteEcran::CreerBoutonOeilListe), sorting, folding headings, the column widths
// and order reported to the catalogue, the drop of dragged rows on a timetable grid, the weeks
// strip's hints of the presence display, the components' button, and deletion asked once.
//
// What a kind gives (the traits class, over TGenreListeRessourceDe): its types (final screen,
// world, row table, row, column, column enumeration, layout), its list genre and catalogue list,
// its widgets' names and texts, the few columns the shared code names (TColonnesNommeesListe),
// what it changes of the screen's behaviour (TOptionsListeRessource), its rights, and what its
// table and world answer under other names than the defaults'. What a final class gives (virtual members): its columns, the
// cells the user may edit, the deletion once confirmed, the rows folded within a cell, the
// column dialog and what follows a selection. The member definitions are in
// FicheListeRessourceCorps.h, included by each kind's one source file, which instantiates it.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/AffichageListeTitreOV.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace orv {

class TBaseXiOV;
class TBoutonOeil;
class TRegistreClassesCadres;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct TContexteListesRessources;
struct TListCoord;

// What names a kind of the resource list screen: its class and its widgets' object names, its
// list among the lists' selections and in the column catalogue, and the translation keys of its
// texts — the title, the title under families (none: the title), the creation row's long and
// short texts and the components' button's two hints (none without the button). A kind names
// them designated, in this order.
struct TNomsListeRessource
{
    const char* NomClasse = nullptr;
    const char* NomPanelTitre = nullptr;
    const char* NomListe = nullptr;
    TypeGenreListe Genre = TypeGenreListe::GL_Aucune;
    TypeEnumereListe EnumereListe{};
    const char16_t* CleTitre = nullptr;
    const char16_t* CleTitreParCumul = nullptr;
    const char16_t* CleCreation = nullptr;
    const char16_t* CleCreationCourte = u"SupConstNouveau1";
    const char16_t* CleAfficherComposantes = nullptr;
    const char16_t* CleMasquerComposantes = nullptr;

    const char16_t* TitreSelon(bool AParFamilles) const
    {
        return AParFamilles && CleTitreParCumul ? CleTitreParCumul : CleTitre;
    }
};

// What a kind of the screen takes unless it says otherwise (its traits class derives from it).
// What a kind of the resource list screen offers and how it behaves, with the defaults the
// kinds take; a kind names only what it changes (designated, in this order).
struct TOptionsListeRessource
{
    // The title's left edge; whether the combo takes the title's right half (otherwise it
    // follows the title's text).
    int32_t GaucheTitre = 4;
    bool ComboMoitieDroite = false;
    // The world applies the user's column settings and reports their moves and widths itself
    // (the kind's AppliquerColonnes, ColonnesVisibles, ColonnesDeplacees, LargeurColonneChangee);
    // otherwise the screen reads and writes the column catalogue.
    bool ColonnesParLeMonde = false;
    // The title and the counters are written again each time the selection is published (not
    // only when the list asks, as it paints them).
    bool InfosALaPublication = false;
    // Rows dragged out and released over a timetable grid are dropped there.
    bool AvecDepotSurGrille = true;
    // The list offers the "click here to create" row (outside consultation).
    bool AvecLigneCreation = true;
    // The selection and extraction counters are written by the screen alone (AfficherInfos).
    bool CompteursALaMain = false;
    // The rows are brought up to date on reading the selection before the list is set up too.
    bool MiseAJourAvantInitialisation = true;
    // Nor while the rows' changes or an in-place edit are being shown.
    bool PauseSurLignesChangees = false;
    // The selection is published before the list shows it.
    bool PublierAvantDeSelectionner = true;
    // Rows brought up to date that left the selection are shown left.
    bool ResynchroniserSelection = false;
    // A table's hint that asks to be shown always is shown without being measured again.
    bool HintToujoursRetenu = false;
    // The grouping combo is filled as the screen is made.
    bool FamillesALaCreation = false;
    // The presence display, its weeks strip and its hints.
    bool AvecPresence = true;
    // The screen answers IAffichageListeTitreOV (its title hidden and read by the display).
    bool AvecTitreOV = true;
    // The components' button, and whether the current display follows it.
    bool AvecDeploiement = false;
    bool RafraichirApresDeploiement = false;
    // The kind is grouped under families: the cumulation button, the grouping combo and the
    // family column's panel (a kind without them has no AffichageParCumul, Familles, ChoisirFamille).
    bool AvecFamilles = true;
    // A selection handed in is set by its relations themselves, not by their resources (a
    // resource may stand on several rows).
    bool SelectionParRelationsExactes = false;
    // The list shows the eye of the user's data filter, in the colours of that display kind.
    bool AvecOeil = true;
    int32_t AffichageOeil = 0;
    // The title cells of the occupation columns carry their choice's panel (the column records
    // are then made with the three panels).
    bool AvecOccupation = true;
    // The title row is made as high as its titles.
    bool HauteurTitresAjustee = true;
    // The rows are sorted on that many levels; on two, the kind applies the user's columns
    // (AppliquerColonnes), names the column of each level's sort (ColonneTriDeNom) and the list
    // names both sort columns.
    int32_t NombreTris = 1;
    // The selection is the rows' relations (published with the base's current resource moved);
    // otherwise the rows' own numbers (the kind's Selectionnes, SelectionnerNumeros,
    // PremierSelectionne, NumeroValide).
    bool SelectionParRelations = true;
    // The presence display is told (and the cumulated display read) again when the list is set
    // up, not only when the screen is made.
    bool AffichageReluALInitialisation = false;
    // The drag caption reads the row with its display texts.
    bool TextesPourFantome = false;
};

struct TGenreListeRessource
{
    // The row table's context, and the grouping family's combo of the title.
    using TContexte = TContexteListesRessources;
    using TComboTitre = QComboBox;
    // What the screen offers and how it behaves (TOptionsListeRessource), unless the kind says
    // otherwise.
    static constexpr TOptionsListeRessource Options{};
    // The display's identifier at that level, as the world answers it.
    template <class TMonde>
    static QString IdentifiantAffichage(TMonde& AMonde, int32_t ANiveau)
    {
        return AMonde.IdentifiantAffichage(ANiveau);
    }
    // The world is told the screen's list (nullptr once it goes).
    template <class TMonde, class TListe>
    static void DefinirListe(TMonde& AMonde, TListe* AListe)
    {
        AMonde.DefinirListe(AListe);
    }
    // The family pop-up at that screen point.
    template <class TMonde>
    static void ChoisirFamille(TMonde& AMonde, const QPoint& APoint)
    {
        AMonde.ChoisirFamille(APoint);
    }
    // The groups of the program's general items that end the list's context menu.
    static QList<uint32_t> GroupesMenuGeneral() { return {1, 3, 9, 34, 40}; }
    // What a user's access leaves of the creation row, the deletion and the dragging of rows:
    // in "GRILLEOZMNG" consultation only removes creation; elsewhere it removes creation,
    // deletion and dragging, and deletion needs the right.
    static void OptionsDAcces(bool AGrilleOzm, bool AConsultation, bool ADroitSuppression, uint32_t& AOptions, bool& AFantome);

    // The user's right, as the world answers it.
    template <class TMonde, class TDroit>
    static bool Droit(TMonde& AMonde, TDroit ADroit)
    {
        return AMonde.Droit(ADroit);
    }
    // What the world is told once the components' button switched them.
    template <class TMonde>
    static void ComposantesBasculees(TMonde&)
    {
    }
    // What the world is told once the rows changed, and once a selection was published.
    template <class TMonde>
    static void OublierTextes(TMonde&)
    {
    }
    template <class TMonde>
    static void SelectionPubliee(TMonde&)
    {
    }
    // A selected relation still there (a resource merely not extracted still counts).
    static bool RelationValide(TBaseXiOV& ABase, uint32_t ARelation);
    // The row's resource still there.
    template <class TMonde, class TLigne>
    static bool Existe(TMonde& AMonde, const TLigne& ALigne);

    // What the world and the table answer, under the names the resource kinds give them.
    template <class TMonde>
    static bool Consultation(TMonde& AMonde);
    template <class TMonde>
    static void Message(TMonde& AMonde, const QString& ATexte);
    template <class TMonde>
    static QString TexteSemainePresence(TMonde& AMonde, uint32_t ARessource, uint32_t ASemaine);
    // The row table over the world's settings (its context made first, in AContexte).
    template <class TTable, class TMonde, class TColonnes>
    static void CreerTable(Possede<TTable>& ATable, Possede<TContexteListesRessources>& AContexte, TMonde& AMonde,
                           const TColonnes& AVisibles);
    // The rows of those relations (or numbers) read again from the base.
    template <class TTable>
    static void MettreAJourLignes(TTable& ATable, const std::vector<uint32_t>& ANumeros);
    // Whether the rows stand under their families' headings, as the table answers it.
    template <class TTable>
    static bool AffichageParCumul(const TTable& ATable)
    {
        return ATable.AffichageParCumul();
    }
    // The rows made from the base: grouped under the family the world chose, or flat (the
    // date of the rows left aside).
    template <class TTable, class TMonde>
    static void Initialiser(TTable& ATable, TMonde& AMonde, bool AParCumul, double)
    {
        ATable.Initialiser(AMonde.IdentFamillePourCumul(), AMonde.RangFamilleCourante(), AParCumul, false);
    }
    // The first selected row's relation.
    template <class TTable>
    static uint32_t PremiereRelationSelectionnee(TTable& ATable)
    {
        return ATable.NumeroPremiereRelationRessourceSelectionnee();
    }
    // The table's hint of a cell, its margin and whether it shows even when the text fits.
    template <class TTable>
    static QString Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t& AMarge, bool& AToujours)
    {
        return ATable.GetHint(ANomCol, ARang, AMarge, AToujours);
    }
    // The selected rows' relations.
    template <class TTable>
    static std::vector<uint32_t> RelationsSelectionnees(const TTable& ATable)
    {
        return ATable.GetRelationRessourcesSelectionnees();
    }
    // The rows made again select what the list's entry holds (unfolding their families).
    template <class TTable, class TEntree>
    static void RestaurerSelection(TTable& ATable, TEntree& AEntree, const std::vector<uint32_t>& ASelection)
    {
        ATable.SetSelectionSelonRelationFamille(AEntree.SelectionParFamille.get(), ASelection, true);
    }
};

// The columns the shared screen names, in a kind's own enumeration; those a kind lacks stand at
// its placeholder column.
template <class TCol>
struct TColonnesNommeesListe
{
    TCol Bidon{};
    TCol Nom = Bidon;
    // The columns whose title cell carries a panel.
    TCol Famille = Bidon, OccAnnuel = Bidon, OccPeriode = Bidon;
    // The presence display's weeks strip, and what it sorts on.
    TCol Presents = Bidon, NbJoursPresent = Bidon;
};

template <class, class, class>
struct TParametresColonneListe;

// A kind's types: its final screen class, world, row table, row, column record, column
// enumeration and layout; its columns are made from the common column parameters over them
// unless it names its own.
template <class TFicheGenre, class TMondeGenre, class TTableGenre, class TLigneGenre, class TColonneGenre, class TColGenre,
          class TDispositionGenre>
struct TGenreListeRessourceDe : TGenreListeRessource
{
    using TFiche = TFicheGenre;
    using TMonde = TMondeGenre;
    using TTable = TTableGenre;
    using TLigne = TLigneGenre;
    using TColonne = TColonneGenre;
    using TCol = TColGenre;
    using TDisposition = TDispositionGenre;
    using TParametresColonne = TParametresColonneListe<TTableGenre, TMondeGenre, TColGenre>;

    // A kind that publishes its own numbers reads them from its table's selected rows, selects
    // the rows of given numbers and names the first selected one as its table does for any row
    // (a kind whose table selects otherwise names its own).
    static std::vector<uint32_t> Selectionnes(const TTable& ATable) { return ATable.GetNumerosSelectionnes(); }
    static void SelectionnerNumeros(TTable& ATable, const std::vector<uint32_t>& ANumeros)
    {
        ATable.SetSelectionSelonNumeros(ANumeros);
    }
    static uint32_t PremierSelectionne(TTable& ATable) { return ATable.NumeroPremierSelectionne(); }
};

template <class TGenre>
class TFicheListeRessource : public TImplFrameAffichageListe, public IAffichageListeTitreOV
{
public:
    using TMonde = typename TGenre::TMonde;
    using TTable = typename TGenre::TTable;
    using TLigne = typename TGenre::TLigne;
    using TColonne = typename TGenre::TColonne;
    using TCol = typename TGenre::TCol;

    static constexpr const char* NomClasse = TGenre::Noms.NomClasse;
    using TFournisseurMonde = std::function<TMonde*()>;

    TFicheListeRessource(QWidget* AProprietaire, TMonde& AMonde);
    ~TFicheListeRessource() override;

    // The factory of the kind's screen under its class name: the world of the open base, the
    // registry's placeholder without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListe; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override { MettreAJourColonnesListe(false); }
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TGenre::Noms.Genre; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    // The selected relations (or the kind's own numbers).
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeSurSuppression(); }
    void ActualiserListe() override { ReconstruireLignes(); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    // The selected resources in the rows' order.
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    // ---- IAffichageListeTitreOV
    void MasquerTitre() override;
    QString DonnerTitre() override;
    QComboBox* DonnerComboOrdonnerRubriques() override { return FCBOrdonnerRubriques; }

    // The user's column settings applied to the list (unless AUniquementLeTri, only the sort
    // column repaired and set).
    void MettreAJourColonnesListe(bool AUniquementLeTri);
    void MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection);
    void ReconstruireLignes();
    // The rows sorted again on the user's sort column (the rows are made again from the base,
    // which holds the values they sort on), the selection kept.
    void Retrier();
    TCol ColonneTri();

    // ---- what the list's events run (public so that the program and tests reach them)
    void ListeSurSelection();
    bool ListeSurRequeteCreation();
    bool ListeSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeSurRequeteSelection(int32_t ARow);
    bool ListeSurRequeteSuppression(int32_t ARow);
    void ListeSurSuppression();
    // ATrisChanges: the list's sort levels the user changed (bit 1: the first, bit 2: the second).
    void ListeSurTrierColonnes(uint8_t ATrisChanges = 2);
    void ListeSurTailleColonneChangee(int32_t ANumero);
    void ListeColumnMoved();
    // A button released at (AX, AY) of the list's viewport.
    void ListeMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic);
    QString ListeSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol);
    QString IndicationSemaineSousPointeur(int32_t ACol, int32_t ARow);
    // The drag shape's caption: the row's name per the user's labels.
    QString ListeSurAccederInfoFantome(int32_t ARow);
    void BoutonCumulClick();
    void BtnFamilleClick();
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    // The components' button of the kinds that list them.
    void ListeBoutonDeploiementClick();

    TTable* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    // The eye (none for a kind without it, or when the host makes none).
    TBoutonOeil* BoutonOeil() const { return FBoutonOeil.get(); }
    QComboBox* ComboFamilles() const { return FCBOrdonnerRubriques; }
    QString Titre() const;
    bool SurAffichageDomaineDePresence() const { return FSurAffichageDomaineDePresence; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }
    const std::vector<uint32_t>& TabFamilles() const { return FTabFamilles; }
    // The list's column (by list position from 0) and its kind's column.
    TColonne* ColonneAffichee(int32_t ACol) const;
    // The columns the catalogue shows in the kind's list.
    std::vector<TCol> ColonnesVisibles();

    // The date of the rows (a day number, 0: none), held by the list: the call-sheet selector
    // writes there the date chosen; the table then lists the resources with a lesson that day.
    double DateListe() const { return FDateListe; }
    void DefinirDateListe(double ADate) { FDateListe = ADate; }

    typename TGenre::TDisposition Disposition;

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;

    // ---- what each kind lays itself
    // The kind's columns, added with AjouterColonne.
    virtual void PoserColonnes(bool AConsultation, bool APresence) = 0;
    // The row under an editable cell may be edited in that column.
    virtual bool ColonneModifiable(const TColonne* AColonne) = 0;
    // The selected rows deleted once the user confirmed (not in consultation, rows built).
    virtual void SupprimerSelectionConfirmee() = 0;
    // The column dialog of the list's key button (an input under way is ended first, and only
    // that), then the user's columns applied again.
    virtual void BoutonColonnesClick();
    // A click at AX in the cell of a row that is no heading: whether it folded something.
    virtual bool PloyerElement(const TLigne&, const TListCoord&, int32_t) { return false; }
    // After the user's selection was published.
    virtual void ApresSelection() {}
    // After the user's column settings were applied.
    virtual void ApresColonnes() {}
    // After they changed the user's sort column.
    virtual void ApresColonneTriChangee() {}
    // After the list was set up (its columns laid).
    virtual void ApresInitialisation() {}
    // Before the selection is shown again once an in-place edit ended, or once rows were read
    // again from the base.
    virtual void ApresEdition() {}
    virtual void ApresLignesChangees() {}
    // The title outside the presence display.
    virtual QString TitreListe(bool AParFamilles);
    // Lays what stands between the title and the list (the list below at the layout's gap).
    virtual void PoserSousLeTitre(int32_t /*ALargeur*/) {}

    void AjouterColonne(TCol AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    // A column record the kind made itself (the kinds without occupation columns).
    void AjouterColonneFaite(Possede<TColonne> AColonne);
    // The selection as the kind publishes it: relations, or its own numbers.
    std::vector<uint32_t> Selectionnes() const;
    // Shows the screen in ACadre: title, list, the title cells' panels.
    void Poser(const QRect& ACadre);
    // The name is a column of the list that the catalogue shows.
    bool ColonneMontree(const QString& ANom) const;
    void MettreAJourSelection(bool AGererSelection);
    void MasquerPanels();
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    bool EnConsultation();
    IPtr<IAffichageListeOV> GardeVie();
    TMonde& Monde() const { return FMonde; }
    QWidget* PanelBtnFamille() const { return FPanelBtnFamille; }

    TSXSkinListe* FListe = nullptr;
    // The table reads its context: it goes first.
    Possede<typename TGenre::TContexte> FContexteTable;
    Possede<TTable> FTableAffichage;
    // The rows may be brought up to date from the base on reading the selection.
    bool FMettreAJour = TGenre::Options.MiseAJourAvantInitialisation;
    // The last hint asked is shown even when it fits its column (the weeks strip's, and for the
    // kinds that keep it, the table's own hints that say so).
    bool FHintToujours = false;

private:
    // The title row as high as its titles (presentation/cellules/TitreColonneLargeur.h).
    void AjusterLigneTitres();
    void CreerColonnes();
    void RemplirComboFamilles();
    void EvaluerBoutonCumul();
    void MemoriserSelection(bool AActualiser);
    void MettreAJourBoutonDeploiement();
    void AfficherInfos();
    bool PloyerOuDeployerSurClic(int32_t AX, int32_t AY);

    TMonde& FMonde;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    QWidget* FPanelBtnOccupationAnnuelle = nullptr;
    QWidget* FPanelBtnOccupationPeriode = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    Possede<TBoutonOeil> FBoutonOeil;
    bool FSurAffichageCumulRubriques = false;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageDomaineDePresence = false;
    bool FTitreMasque = false;
    bool FRemplissageCombo = false;
    // The columns are being laid out from the settings: their moves and widths are not the user's.
    bool FPoseColonnes = false;
    double FDateListe = 0;
};

} // namespace orv
