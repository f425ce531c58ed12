/*
 * Drives a list screen over a table of rows, with what differs between kinds taken from TGenre:
 * its options are tested in the code and its static functions act on the table. The constructor
 * makes the widgets and wires the list's events to members; InitialiserListe then makes the table
 * and the columns. User events go from the list to the table and to FMonde, and the row count and
 * selected rows come back from the table to the list. The selection is kept in the list control,
 * the table and the kind's shared entry, and the members below keep these in step. FMettreAJour
 * tells whether reading the selection also brings rows up to date, and FPoseColonnes mutes the
 * column events while the columns are being laid.
 */
#pragma once
// The members of TFicheListeRessource<TGenre>, included after the kind's headers by the one
// source file of each kind, which instantiates the screen there.

#include "screens/listes/fiche/FicheListeRessource.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "data/lignes/SelectionSansEntetes.h"
#include "display/cadres/BoutonCumul.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/principal/BoutonOeil.h"
#include "domain/ressources/Ressource.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "screens/listes/fiche/ComboFamilles.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "users/parametres/InfosListes.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace orv {

// The column of the kind's list that bears the catalogue name ANom, its name column for a name no
// column bears: the kind's own lookup where it gives one, else its columns' names.
template <class TGenre>
typename TGenre::TCol ColonneListeRessourceDeNom(const QString& ANom)
{
    using TCol = typename TGenre::TCol;
    // Decided at compile time by whether the kind has a ColonneDeNom that takes a QString; such a
    // kind settles for itself what an unknown name gives.
    if constexpr (requires { TGenre::ColonneDeNom(ANom); }) {
        return TGenre::ColonneDeNom(ANom);
    } else {
        // Value 0 is passed over, as in ColonnesVisibles, so a search by name cannot return it. If
        // two columns bore the same name, the lower value would win.
        for (size_t c = 1; c < TColonnesListe<TCol>::Nombre; ++c)
            if (TGenre::NomColonne(TCol(c)) == ANom)
                return TCol(c);
        return TGenre::Colonnes.Nom;
    }
}

// The sort levels ATrisChanges names (bit 1 the first, bit 2 the second) given to a table sorted
// on two levels; both in one step when both changed and the table can take them so (a level
// moved onto the other's column swaps them), so that its rows are numbered once.
template <class TTable, class TCol>
void DonnerTrisDeuxNiveaux(TTable& ATable, uint8_t ATrisChanges, TCol ATri1, TCol ATri2)
{
    // Bit n stands for level n, so the masks are 2 and 4 and bit 0 is not read: 6 changes both
    // levels, 4 the second alone.
    const bool premier = (ATrisChanges & 2) != 0;
    const bool second = (ATrisChanges & 4) != 0;
    if constexpr (requires { ATable.SetColsTri(ATri1, ATri2); }) {
        if (premier && second) {
            ATable.SetColsTri(ATri1, ATri2);
            return;
        }
    }
    // Reached for a single changed level, or for a table without SetColsTri, which then takes two
    // changes as two separate calls, the first level before the second.
    if (premier)
        ATable.SetColTri1(ATri1);
    if (second)
        ATable.SetColTri2(ATri2);
}

// The table of a kind sorted on two levels told the user's two sort columns.
template <class TTable, class TMonde>
void TrierSurDeuxNiveaux(TTable& ATable, TMonde& AMonde)
{
    // Both bits are set, 2 | 4 = 6, so both levels are given without comparing them with what the
    // table already has.
    DonnerTrisDeuxNiveaux(ATable, uint8_t(2 | 4), AMonde.ColonneTri(1), AMonde.ColonneTri(2));
}

// The sort levels the user changed on the list of a kind sorted on two levels (ATrisChanges:
// bit 1 the first, bit 2 the second), each the kind's column for the name the list gives that
// level (ColonneTriDeNom, told whether the weeks strip shows), kept in the user's settings and
// given to the table.
template <class TGenre>
void TrierSelonListeSurDeuxNiveaux(typename TGenre::TTable& ATable, typename TGenre::TMonde& AMonde, TSXSkinListe& AListe,
                                   uint8_t ATrisChanges, bool APresence)
{
    // A level whose bit is off keeps the zero value in its slot. DonnerTrisDeuxNiveaux tests the
    // same bits, so that value does not reach the table.
    typename TGenre::TCol colonnes[2] = {};
    for (int32_t niveau = 1; niveau <= 2; ++niveau) {
        if ((ATrisChanges & (1u << niveau)) == 0)
            continue;
        // With ATrisChanges = 4, level 1 is skipped and the list's name for level 2 is turned into
        // colonnes[1], then kept under level 2 in the settings.
        colonnes[niveau - 1] = TGenre::ColonneTriDeNom(AListe.NomColonneTri(niveau), niveau, APresence);
        AMonde.DefinirColonneTri(niveau, colonnes[niveau - 1]);
    }
    DonnerTrisDeuxNiveaux(ATable, ATrisChanges, colonnes[0], colonnes[1]);
}

namespace fiche_liste_ressource {

// Gives a reference into the shared selections, so a write through it is seen by whoever reads the
// kind's entry. The kind's Genre value is the index and must lie within the container.
template <class TGenre>
TypeInfosListe& Entree()
{
    return SelectionsDesListes()[size_t(TGenre::Noms.Genre)];
}

inline std::vector<uint32_t> VersVecteur(const TEMPLATE_ENSEMBLE<uint32_t>& AEnsemble)
{
    return AEnsemble.CopierVersTableau();
}

inline TEMPLATE_ENSEMBLE<uint32_t> VersEnsemble(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

} // namespace fiche_liste_ressource

// One of the default answers of the base of the kinds. The screen calls them through TGenre, so a
// kind replaces one by declaring a function of the same name.
inline bool TGenreListeRessource::RelationValide(TBaseXiOV& ABase, uint32_t ARelation)
{
    return ABase.XiRelationRessources()->Existe(ARelation);
}

// Tests the resource numbered ALigne.Numero in the base, not the row in the table: a row may still
// be listed after its resource has gone.
template <class TMonde, class TLigne>
bool TGenreListeRessource::Existe(TMonde& AMonde, const TLigne& ALigne)
{
    return AMonde.Base().XiRessource()->Existe(ALigne.Numero);
}

// Clears option bits without setting one, so the caller must hand in the creation and deletion
// bits already set. With AGrilleOzm, consultation takes creation away, while deletion and AFantome
// stay as they came. Otherwise consultation takes both and sets AFantome to false. Outside
// consultation, a missing deletion right takes deletion alone.
inline void TGenreListeRessource::OptionsDAcces(bool AGrilleOzm, bool AConsultation, bool ADroitSuppression,
                                                uint32_t& AOptions, bool& AFantome)
{
    if (AGrilleOzm) {
        if (AConsultation)
            AOptions &= ~AvecCreation;
    } else if (AConsultation) {
        AOptions &= ~(AvecCreation | AvecSuppression);
        AFantome = false;
    } else if (!ADroitSuppression) {
        AOptions &= ~AvecSuppression;
    }
}

template <class TMonde>
bool TGenreListeRessource::Consultation(TMonde& AMonde)
{
    return AMonde.Colonnes().Consultation();
}

template <class TMonde>
void TGenreListeRessource::Message(TMonde& AMonde, const QString& ATexte)
{
    AMonde.Colonnes().Message(ATexte, QString());
}

template <class TMonde>
QString TGenreListeRessource::TexteSemainePresence(TMonde& AMonde, uint32_t ARessource, uint32_t ASemaine)
{
    return AMonde.TexteSemainePresence(ARessource, ASemaine);
}

// The context is made before the table because the table's constructor takes a reference to it.
// Both end in the caller's owners. It suits a kind sorted on one level, since ColonneTri is called
// without a level.
template <class TTable, class TMonde, class TColonnes>
void TGenreListeRessource::CreerTable(Possede<TTable>& ATable, Possede<TContexteListesRessources>& AContexte,
                                      TMonde& AMonde, const TColonnes& AVisibles)
{
    AContexte = FairePossede<TContexteListesRessources>(AMonde.ContexteTable());
    ATable = FairePossede<TTable>(AMonde.ColonneTri(), AVisibles, *AContexte);
}

template <class TTable>
void TGenreListeRessource::MettreAJourLignes(TTable& ATable, const std::vector<uint32_t>& ANumeros)
{
    ATable.MettreAJourLignes(ANumeros);
}

// Makes no table and no columns: both come with InitialiserListe, which is why handlers test
// FTableAffichage before using it. The widgets released from their owners here belong to their Qt
// parents.
template <class TGenre>
TFicheListeRessource<TGenre>::TFicheListeRessource(QWidget* AProprietaire, TMonde& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(TGenre::Noms.NomClasse));
    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QString::fromLatin1(TGenre::Noms.NomPanelTitre));
    FTitre = new QLabel(Txt_(TGenre::Noms.CleTitre), FPanelTitre);
    FCBOrdonnerRubriques = FairePossede<typename TGenre::TComboTitre>(FPanelTitre).release(); // owned by its panel
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->hide();
    // Connected before the combo is filled, so filling it can fire this handler; FRemplissageCombo
    // is what makes CBOrdonnerRubriquesChange ignore those signals.
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(QString::fromLatin1(TGenre::Noms.NomListe));
    TOzMStringList* grille = FListe->Liste();
    // These are starting options. CreerColonnes works out the creation and deletion bits again
    // from the user's access each time it lays the columns.
    grille->SetOzMOptions(AvecMultiSelec | (TGenre::Options.AvecLigneCreation ? AvecCreation : TOzMOptions(0)) | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(TGenre::Noms.CleCreationCourte);
    grille->LibelleCreationLong = Txt_(TGenre::Noms.CleCreation);
    FListe->SetDefaultRowHeight(Disposition.HauteurLigne);
    FListe->SetNombreTris(TGenre::Options.NombreTris);
    if constexpr (TGenre::Options.NombreTris == 2) {
        FListe->DefinirLibelleTri(1, Txt_(u"SupConstTri1"));
        FListe->DefinirLibelleTri(2, Txt_(u"SupConstTri2"));
    }
    // The key button opens the list customisation dialog on this list (BoutonColonnesClick); the
    // button is made first, or its hint would go nowhere.
    FListe->SetAvecBouton(TBoutonListe::Cle, true);
    FListe->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));
    // For such a kind the two captions are those AfficherInfos writes, so their automatic mode is
    // turned off.
    if constexpr (TGenre::Options.CompteursALaMain) {
        FListe->LibelleExtraction().Automatique = false;
        FListe->LibelleSelection().Automatique = false;
    }

    const QImage choixFamille = DonnerImageDepuisCache(QStringLiteral("choixFamille"));
    if constexpr (TGenre::Options.AvecFamilles)
        FPanelBtnFamille = CreerPanelBoutonImage(FListe, QStringLiteral("PanelBtnFamille"), choixFamille, [this] { BtnFamilleClick(); });
    if constexpr (TGenre::Options.AvecOccupation) {
        FPanelBtnOccupationAnnuelle = CreerPanelBoutonImage(FListe, QStringLiteral("PanelBtnOccupationAnnuelle"), choixFamille, [this] {
            // The point given is the button's lower left corner in screen coordinates: for a
            // button 20 high, local (0, 20) is mapped to global, so the choice opens just under
            // it.
            FMonde.ChoisirOccupation(FPanelBtnOccupationAnnuelle->mapToGlobal(QPoint(0, FPanelBtnOccupationAnnuelle->height())));
        });
        FPanelBtnOccupationPeriode = CreerPanelBoutonImage(FListe, QStringLiteral("PanelBtnOccupationPeriode"), choixFamille, [this] {
            FMonde.ChoisirOccupation(FPanelBtnOccupationPeriode->mapToGlobal(QPoint(0, FPanelBtnOccupationPeriode->height())));
        });
    }

    // Makes this kind the current one for as long as the screen lives; the destructor sets
    // GL_Aucune again.
    DefinirGenreListeCourant(TGenre::Noms.Genre);
    // True for a kind with AvecPresence whose identifier 2 is PRESENCE. InitialiserListe reads it
    // again for kinds that ask for that.
    FSurAffichageDomaineDePresence = TGenre::Options.AvecPresence && TGenre::IdentifiantAffichage(FMonde, 2) == QLatin1String("PRESENCE");
    if constexpr (TGenre::Options.AvecOeil)
        FMonde.CreerBoutonOeilListe(FBoutonOeil, *FListe, TGenre::Options.AffichageOeil);
    if constexpr (TGenre::Options.AvecFamilles) {
        // Read before EvaluerBoutonCumul at the end of this block, which passes the flag on to the
        // button.
        FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
        FBtnCumul = FListe->AjouterUnBouton(Qt::Vertical, 0);
        FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
        FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
        FBtnCumul->SetGroupIndex(1);
        FBtnCumul->SetAllowAllUp(true);
        FBtnCumul->OnClick = [this] { BoutonCumulClick(); };
        EvaluerBoutonCumul();
    }
    if constexpr (TGenre::Options.FamillesALaCreation)
        RemplirComboFamilles();

    // Each handler below holds the screen's address, so the list must not outlive the screen. The
    // coordinates handed to the request handlers are grid rows, title rows included, which the
    // members turn into table ranks with RangDeLigne.
    FListe->SurSelection = [this](TSXSkinListe*) { ListeSurSelection(); };
    FListe->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeSurRequeteCreation(); };
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) { return ListeSurRequeteModification(C.X, C.Y); };
    FListe->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) { return ListeSurRequeteSelection(C.Y); };
    FListe->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) { return ListeSurRequeteSuppression(C.Y); };
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) { ListeSurTrierColonnes(ATris); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) { ListeSurTailleColonneChangee(ANumero); };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeColumnMoved(); };
    // The title buttons are hidden before the view moves, as they are after a column is moved or
    // the columns are laid.
    FListe->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) { MasquerPanels(); };
    FListe->OnTopLeftChanged = [this](TSXSkinListe*) { FListe->Liste()->viewport()->update(); };
    FListe->SurTerminerEdition = [this](TOzMStringList*) {
        // For a kind with PauseSurLignesChangees, FMettreAJour is false until this handler ends,
        // so publishing the selection below does not bring the rows up to date a second time. For
        // other kinds the flag keeps its value.
        const QScopedValueRollback<bool> pause(FMettreAJour, FMettreAJour && !TGenre::Options.PauseSurLignesChangees);
        ApresEdition();
        MettreAJourSelection(true);
        FListe->Liste()->AfficherLigneSelectionnee();
    };
    FListe->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeMouseUp(ABouton, AX, AY, false);
    };
    // The hint event numbers columns and rows in its own way; both are converted to grid numbers
    // before ListeSurAccederHint uses them.
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return ListeSurAccederHint(FListe->ColonneGrilleDuHint(AColonne), FListe->LigneGrilleDuHint(ALigne), ANomCol);
    };
    // Such a kind answers with the flag last set by ListeSurAccederHint, and measures nothing
    // here.
    if constexpr (TGenre::Options.HintToujoursRetenu)
        FListe->SurAutoriserHint = [this](TSXSkinListe*, int32_t, const QString&) { return FHintToujours; };
    else
        // A table's hint is shown when it asks to be or does not fit its column.
        FListe->SurAutoriserHint = [this](TSXSkinListe*, int32_t ALigne, const QString& ANomCol) {
            if (!FTableAffichage)
                return false;
            if (FHintToujours)
                return true;
            int32_t marge = 0;
            bool toujours = false;
            const QString hint = TGenre::Hint(*FTableAffichage, ANomCol, uint32_t(std::max(0, ALigne)), marge, toujours);
            if (hint.isEmpty())
                return false;
            if (toujours)
                return true;
            const int32_t numero = FListe->NumeroColonneParNom(ANomCol);
            // Four pixels of the column are not counted as room for text. In a column 100 wide, a
            // hint 90 wide with a margin of 8 is allowed, since 96 < 98; with a margin of 6 it is
            // not, since 96 < 96 is false.
            return FListe->LargeurColonne(numero) - 4 < FListe->fontMetrics().horizontalAdvance(hint) + marge;
        };
    FListe->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) { BoutonColonnesClick(); };
    if constexpr (TGenre::Options.AvecDeploiement) {
        FListe->OnBoutonDeploiementClick = [this](TSXSkinListe*) { ListeBoutonDeploiementClick(); };
        FListe->SetAvecBouton(TBoutonListe::Deploiement, true);
    }
    // The list is handed over last, when its buttons and handlers are in place. The destructor
    // calls the same function with null.
    TGenre::DefinirListe(FMonde, FListe);
}

template <class TGenre>
TFicheListeRessource<TGenre>::~TFicheListeRessource()
{
    // The eye takes its button out of the list: it goes first.
    FBoutonOeil.reset();
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // Null takes the place of the list given by the constructor before the list is destroyed, so
    // that the kind is not left with its address.
    TGenre::DefinirListe(FMonde, static_cast<TSXSkinListe*>(nullptr));
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    // The list is destroyed here and not left to Qt, which deletes child widgets in the QWidget
    // destructor, after this class's members, the table among them, have gone. FListe is already
    // null while this runs.
    liste.reset();
}

template <class TGenre>
bool TFicheListeRessource<TGenre>::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    // The title interface is answered for a kind that has the option; any other request goes to
    // the base class. As is usual with COM interfaces, the reference is added here and the caller
    // must release it.
    if (TGenre::Options.AvecTitreOV && AIID == IAffichageListeTitreOV::IID) {
        *AObjet = static_cast<IAffichageListeTitreOV*>(this);
        _AddRef();
        return true;
    }
    return TImplFrameAffichageListe::TrouverInterface(AIID, AObjet);
}

// The screen stays while one of its handlers runs: a dialog processes the pending events, in
// which the display may drop its last reference to it.
template <class TGenre>
IPtr<IAffichageListeOV> TFicheListeRessource<TGenre>::GardeVie()
{
    // Holding a screen that has no counted reference would take its count from 0 to 1 and, when
    // the guard goes, back to 0, which ends a counted object. An empty guard is returned instead.
    if (CompteurReferences() == 0)
        return {};
    // The cast passes through TImplFrameAffichageListe, so the interface obtained is the one
    // inherited by that base.
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(static_cast<TImplFrameAffichageListe*>(this)));
}

template <class TGenre>
bool TFicheListeRessource<TGenre>::EnConsultation()
{
    return TGenre::Consultation(FMonde);
}

// Table ranks start at 1 on the first row under the title rows. With two title rows, grid row 2
// gives 1, row 1 gives 0 and row 0 gives -1, so callers either refuse a rank below 1 or bring it
// up to 0.
template <class TGenre>
int32_t TFicheListeRessource<TGenre>::RangDeLigne(int32_t ARow) const
{
    return ARow - FListe->Liste()->FixedRows() + 1;
}

// ACol counts the displayed columns from 0, the grid from 1, hence the + 1. The result is null
// when the column found is not a TColonne.
template <class TGenre>
typename TGenre::TColonne* TFicheListeRessource<TGenre>::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListe->Liste();
    return dynamic_cast<TColonne*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

// A kind that leaves its columns to FMonde is asked directly. For the others each column from
// value 1 up is looked up by name in the catalogue, and without a catalogue they are all visible.
template <class TGenre>
std::vector<typename TGenre::TCol> TFicheListeRessource<TGenre>::ColonnesVisibles()
{
    if constexpr (TGenre::Options.ColonnesParLeMonde) {
        return TGenre::ColonnesVisibles(FMonde);
    } else {
        std::vector<TCol> r;
        TCatalogueColonnes* catalogue = FMonde.Catalogue();
        for (size_t c = 1; c < TColonnesListe<TCol>::Nombre; ++c)
            if (!catalogue || catalogue->ChercherInfosColonneVisible(TGenre::Noms.EnumereListe, TGenre::NomColonne(TCol(c))))
                r.push_back(TCol(c));
        return r;
    }
}

// Callers take true to mean that an entry is still open: BoutonColonnesClick gives up on it, and
// ListeBoutonDeploiementClick then switches nothing.
template <class TGenre>
bool TFicheListeRessource<TGenre>::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

// Without a family of the kind there is nothing to group by: the cumulated display goes off, in
// the user's settings too.
template <class TGenre>
void TFicheListeRessource<TGenre>::EvaluerBoutonCumul()
{
    // Empty for a kind without families, so callers need no test of their own; FBtnCumul is made
    // under the same option.
    if constexpr (TGenre::Options.AvecFamilles) {
        PoserBoutonCumul(*FBtnCumul, !TGenre::Familles(FMonde).empty(), FSurAffichageCumulRubriques, FMonde);
    }
}

template <class TGenre>
void TFicheListeRessource<TGenre>::MasquerPanels()
{
    // A panel is made only when the kind's options call for it, so each pointer is tested.
    for (QWidget* p : {FPanelBtnFamille, FPanelBtnOccupationAnnuelle, FPanelBtnOccupationPeriode})
        if (p)
            p->hide();
}

// ---- building

template <class TGenre>
void TFicheListeRessource<TGenre>::InitialiserListe()
{
    // For such a kind the flags first read in the constructor are read again, before the table and
    // the columns that depend on them.
    if constexpr (TGenre::Options.AffichageReluALInitialisation) {
        FSurAffichageDomaineDePresence = TGenre::Options.AvecPresence && TGenre::IdentifiantAffichage(FMonde, 2) == QLatin1String("PRESENCE");
        if constexpr (TGenre::Options.AvecFamilles)
            FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
        EvaluerBoutonCumul();
    }
    // A table that already exists is kept, so a second call lays the columns again on the same
    // rows.
    if (!FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (TCol c : ColonnesVisibles())
            visibles.Inclure(c);
        TGenre::CreerTable(FTableAffichage, FContexteTable, FMonde, visibles);
    }
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    CreerColonnes();
    // Turned on once table and columns stand. From then on GetSelection brings the selected rows
    // up to date, ReconstruireLignes may initialise the table, and MettreAJourColonnesListe tells
    // it which columns are visible.
    FMettreAJour = true;
    ApresInitialisation();
}

// The column record refers to the table, so FTableAffichage must be set before a column is added.
// For a kind without occupation columns the body is empty and no column is added.
template <class TGenre>
void TFicheListeRessource<TGenre>::AjouterColonne(TCol AGenre, int32_t ALargeur, const QString& AHint, bool AEditable)
{
    // A kind without occupation columns makes its column records itself (AjouterColonneFaite).
    // A kind without families has no family panel in its column records.
    if constexpr (TGenre::Options.AvecOccupation && TGenre::Options.AvecFamilles)
        FListe->AjouterColonne(FairePossede<TColonne>(typename TGenre::TParametresColonne{
            *FTableAffichage, *FListe, FMonde, AGenre, ALargeur, AHint, AEditable, FPanelBtnFamille,
            FPanelBtnOccupationAnnuelle, FPanelBtnOccupationPeriode}));
    else if constexpr (TGenre::Options.AvecOccupation)
        FListe->AjouterColonne(FairePossede<TColonne>(typename TGenre::TParametresColonne{
            *FTableAffichage, *FListe, FMonde, AGenre, ALargeur, AHint, AEditable, nullptr, FPanelBtnOccupationAnnuelle,
            FPanelBtnOccupationPeriode}));
}

template <class TGenre>
void TFicheListeRessource<TGenre>::AjouterColonneFaite(Possede<TColonne> AColonne)
{
    FListe->AjouterColonne(std::move(AColonne));
}

// Lays all the columns anew, in an order that matters: access options, then the number of title
// rows, then the handlers that depend on the options, then the columns and the user's settings.
// The table must exist. FPoseColonnes stays on throughout, so that widths and moves made here are
// not written to the settings as if the user had made them.
template <class TGenre>
void TFicheListeRessource<TGenre>::CreerColonnes()
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    FListe->setVisible(false);
    TOzMStringList* grille = FListe->Liste();
    const bool consultation = EnConsultation();
    const bool presence = FSurAffichageDomaineDePresence;
    const bool grilleOzm = TGenre::IdentifiantAffichage(FMonde, 2) == QLatin1String("GRILLEOZMNG");
    // Both bits are put back first because an earlier laying may have removed them; OptionsDAcces
    // and the test after it then take away what does not apply now.
    TOzMOptions options = grille->OzMOptions() | AvecCreation | AvecSuppression;
    bool fantome = true;
    TGenre::OptionsDAcces(grilleOzm, consultation, TGenre::Droit(FMonde, TGenre::DroitSuppression), options, fantome);
    // The presence display creates nothing, nor a kind without a creation row.
    if (presence || !TGenre::Options.AvecLigneCreation)
        options &= ~AvecCreation;
    grille->SetOzMOptions(options);
    // Without the creation row (consultation outside the presence display) one title row.
    const int32_t fixes = !TGenre::Options.AvecLigneCreation || (consultation && !presence) ? 1 : 2;
    if (FListe->FixedRows() != fixes) {
        // The row count is raised first, so that at least one ordinary row remains under the title
        // rows: two title rows need a count of 3. A list that already has more rows keeps its
        // count.
        FListe->SetRowCount(std::max(FListe->RowCount(), fixes + 1));
        FListe->SetFixedRows(fixes);
    }
    // Without the deletion option the handler is emptied, or one set by an earlier laying with
    // other rights would stay in place.
    FListe->SurSuppression = (options & AvecSuppression) != 0
                                 ? TSXSkinListe::TNotification([this](TSXSkinListe*) { ListeSurSuppression(); })
                                 : TSXSkinListe::TNotification();
    if (!fantome)
        FListe->SurAccederInfoFantome = nullptr;
    else
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) { return ListeSurAccederInfoFantome(ARow); };

    // Held in a local until the function ends, so it is released after the new columns have been
    // laid and shown.
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    PoserColonnes(consultation, presence);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    // On the creation row the user types the kind's names in their order.
    for (const auto& [colonne, ordre] : TGenre::OrdreCreation())
        grille->DefinirOrdreCreation(colonne, ordre);
    // False applies the whole of the user's column settings to the new columns, not the sort
    // alone.
    MettreAJourColonnesListe(false);
    FListe->setVisible(true);
    MettreAJourBoutonDeploiement();
}

// The column's number is looked up first: a name the list does not bear gives false without asking
// the catalogue control about it.
template <class TGenre>
bool TFicheListeRessource<TGenre>::ColonneMontree(const QString& ANom) const
{
    return FListe->NumeroColonneParNom(ANom) >= 1 && TListeSkinneeCatalogue(*FListe).ColonneAfficheeParNom(ANom);
}

template <class TGenre>
void TFicheListeRessource<TGenre>::MettreAJourColonnesListe(bool AUniquementLeTri)
{
    // The guard puts back the previous value, not false: when CreerColonnes is the caller, the
    // flag is still on after this returns.
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    if constexpr (TGenre::Options.NombreTris == 2 || TGenre::Options.ColonnesParLeMonde) {
        // The kind applies the settings (and its sort levels), and tells its table.
        TGenre::AppliquerColonnes(*FListe, FMonde, FTableAffichage.get(), AUniquementLeTri, Disposition);
        ApresColonnes();
        MasquerPanels();
        if constexpr (TGenre::Options.HauteurTitresAjustee)
            AjusterLigneTitres();
    } else {
        TCatalogueColonnes* catalogue = FMonde.Catalogue();
        const QString nomTri = TGenre::NomColonne(FMonde.ColonneTri());
        const QString nomDefaut = TGenre::NomColonne(TGenre::Colonnes.Nom);
        QString tri = nomTri;
        // With AUniquementLeTri the catalogue's settings are not applied and the sort column in
        // force is kept; otherwise the catalogue step gives back the name to sort on.
        if (catalogue && !AUniquementLeTri) {
            TListeSkinneeCatalogue controle(*FListe);
            tri = AppliquerCatalogueColonnes(*catalogue, controle, TGenre::Noms.EnumereListe,
                                             TypeGenreResolution(FMonde.ClasseResolution()), nomTri, nomDefaut);
        }
        // A sort column that is not shown gives way to the name.
        if (!ColonneMontree(tri))
            tri = nomDefaut;
        ApresColonnes();
        TCol colonne = ColonneListeRessourceDeNom<TGenre>(tri);
        // The weeks strip sorts by the number of days of presence.
        if (colonne == TGenre::Colonnes.Presents)
            colonne = TGenre::Colonnes.NbJoursPresent;
        // The setting is written, and ApresColonneTriChangee called, only on a real change of
        // column.
        if (colonne != FMonde.ColonneTri()) {
            FMonde.DefinirColonneTri(colonne);
            ApresColonneTriChangee();
        }
        // The list gets the name of the column that is shown, the table the column that orders the
        // rows. When the sort is on the presence strip, tri keeps the strip's name while colonne
        // is NbJoursPresent.
        FListe->DefinirColonneTri(1, tri);
        // Left out while updates are off. When the table has just been made, CreerTable has
        // already been given the visible columns.
        if (FTableAffichage && FMettreAJour) {
            TEnsembleColonnesLignes visibles;
            for (TCol c : ColonnesVisibles())
                visibles.Inclure(c);
            TGenre::DefinirColonnesVisibles(*FTableAffichage, FMonde, visibles);
        }
        // The table is told its column only when it differs, which spares a call that would change
        // nothing.
        if (FTableAffichage && FTableAffichage->ColTri() != colonne)
            FTableAffichage->SetColTri(colonne);
        MasquerPanels();
        if constexpr (TGenre::Options.HauteurTitresAjustee)
            AjusterLigneTitres();
    }
}

template <class TGenre>
void TFicheListeRessource<TGenre>::RemplirComboFamilles()
{
    if constexpr (TGenre::Options.AvecFamilles) {
        // Filling changes the combo's current index. Without this flag the change would reach
        // CBOrdonnerRubriquesChange, which calls ReconstruireLignes, which fills the combo again.
        FRemplissageCombo = true;
        // The free function (this member bears its name).
        orv::RemplirComboFamilles(*FCBOrdonnerRubriques, FTabFamilles, TGenre::Familles(FMonde),
                                  FMonde.IdentFamillePourCumul(),
                                  [this](uint32_t AIdent) { FMonde.DefinirIdentFamillePourCumul(AIdent); });
        FRemplissageCombo = false;
    }
}

template <class TGenre>
void TFicheListeRessource<TGenre>::ReconstruireLignes()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TGenre::OublierTextes(FMonde);
    // Comes before Initialiser, which takes FSurAffichageCumulRubriques: with no family left, the
    // grouped display must be off before the rows are made.
    EvaluerBoutonCumul();
    RemplirComboFamilles();
    if (FMettreAJour)
        TGenre::Initialiser(*FTableAffichage, FMonde, FSurAffichageCumulRubriques, FDateListe);
    // The rows are new: nothing to bring up to date on reading their selection.
    const QScopedValueRollback<bool> pause(FMettreAJour, false);
    FListe->DeselectionnerLignes();
    TypeInfosListe& entree = fiche_liste_ressource::Entree<TGenre>();
    // The shared entry is put back on the new rows before MettreAJourSelection(true) below, which
    // overwrites that entry with what the table then has selected. In the other order the user's
    // selection would be lost.
    TGenre::RestaurerSelection(*FTableAffichage, entree, fiche_liste_ressource::VersVecteur(entree.Selection));
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
    FListe->Liste()->AfficherLigneSelectionnee();
}

// Takes the sort from the settings in FMonde, not from the list's titles, gives it to the table
// and then makes the rows again.
template <class TGenre>
void TFicheListeRessource<TGenre>::Retrier()
{
    if (!FTableAffichage)
        return;
    if constexpr (TGenre::Options.NombreTris == 2)
        TrierSurDeuxNiveaux(*FTableAffichage, FMonde);
    else
        FTableAffichage->SetColTri(FMonde.ColonneTri());
    ReconstruireLignes();
}

template <class TGenre>
typename TGenre::TCol TFicheListeRessource<TGenre>::ColonneTri()
{
    if constexpr (TGenre::Options.NombreTris == 2)
        return FMonde.ColonneTri(1);
    else
        return FMonde.ColonneTri();
}

template <class TGenre>
void TFicheListeRessource<TGenre>::MettreAJourLignes()
{
    // The entry's selection is copied into a vector first, because publishing the selection during
    // the update writes to that same entry.
    MettreAJourLignesDe(fiche_liste_ressource::VersVecteur(fiche_liste_ressource::Entree<TGenre>().Selection), true);
}

// Brings the given rows up to date in the existing table, where ReconstruireLignes makes the rows
// again. The numbers are relations or elements according to the kind. With AActualiserSelection
// the selection is also published; without it the list alone is brought in step.
template <class TGenre>
void TFicheListeRessource<TGenre>::MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    // For a kind with PauseSurLignesChangees, GetSelection, reached through MettreAJourSelection,
    // then reads the selection without updating the same rows again.
    const QScopedValueRollback<bool> pause(FMettreAJour, FMettreAJour && !TGenre::Options.PauseSurLignesChangees);
    TGenre::OublierTextes(FMonde);
    TGenre::MettreAJourLignes(*FTableAffichage, ARelations);
    ApresLignesChangees();
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(AActualiserSelection);
    FListe->Liste()->AfficherLigneSelectionnee();
}

// The title row as high as its titles, two lines when one is broken, the buttons at their left
// counted: none is cut.
template <class TGenre>
void TFicheListeRessource<TGenre>::AjusterLigneTitres()
{
    // FListe is null once the destructor has taken the list. A panel the kind does not have is
    // passed as null.
    if (FListe)
        AjusterHauteurLigneTitres(*FListe, {{TGenre::NomColonne(TGenre::Colonnes.Famille), FPanelBtnFamille},
                                            {TGenre::NomColonne(TGenre::Colonnes.OccAnnuel), FPanelBtnOccupationAnnuelle},
                                            {TGenre::NomColonne(TGenre::Colonnes.OccPeriode), FPanelBtnOccupationPeriode}});
}

template <class TGenre>
void TFicheListeRessource<TGenre>::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    Poser(ARect);
}

template <class TGenre>
void TFicheListeRessource<TGenre>::Poser(const QRect& ACadre)
{
    if constexpr (TGenre::Options.HauteurTitresAjustee)
        AjusterLigneTitres();
    setGeometry(ACadre);
    // A hidden title gives its height to the list. In a frame 400 high, with a title of 30 and a
    // gap of 2, the list starts at 32 and is 368 high; with the title hidden it starts at 2 and is
    // 398 high.
    const int32_t haut = FTitreMasque ? 0 : Disposition.HauteurTitre;
    FPanelTitre->setGeometry(0, 0, ACadre.width(), Disposition.HauteurTitre);
    FTitre->setGeometry(TGenre::Options.GaucheTitre, 0, ACadre.width() / 2, Disposition.HauteurTitre);
    if constexpr (TGenre::Options.ComboMoitieDroite)
        FCBOrdonnerRubriques->setGeometry(ACadre.width() / 2, 0, ACadre.width() / 2, Disposition.HauteurTitre);
    PoserSousLeTitre(ACadre.width());
    // The height is held at 0 or more, for a frame lower than the title and the gap.
    FListe->setGeometry(0, haut + Disposition.EcartTitre, ACadre.width(),
                        std::max(0, ACadre.height() - haut - Disposition.EcartTitre));
}

// More than a read: while FMettreAJour is on, the selected rows are first brought up to date,
// which can change the number of visible rows. The selection is read again for the result, since
// rows may have left it in the update. Without a table the set is empty.
template <class TGenre>
TEMPLATE_ENSEMBLE<uint32_t> TFicheListeRessource<TGenre>::GetSelection()
{
    if (!FTableAffichage)
        return {};
    if (FMettreAJour) {
        TGenre::MettreAJourLignes(*FTableAffichage, Selectionnes());
        FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    }
    return fiche_liste_ressource::VersEnsemble(Selectionnes());
}

// Dereferences the table without a test, so callers must have checked that it exists. The numbers
// are relations or elements according to SelectionParRelations, and must be read back in the same
// sense.
template <class TGenre>
std::vector<uint32_t> TFicheListeRessource<TGenre>::Selectionnes() const
{
    if constexpr (TGenre::Options.SelectionParRelations)
        return TGenre::RelationsSelectionnees(*FTableAffichage);
    else
        return TGenre::Selectionnes(*FTableAffichage);
}

// Sets the table's selection, then copies it to the list. It does not publish: the shared entry
// stays as it was and the display is not refreshed from here.
template <class TGenre>
void TFicheListeRessource<TGenre>::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> relations = fiche_liste_ressource::VersVecteur(ASelection);
    if constexpr (TGenre::Options.SelectionParRelations) {
        if (!relations.empty() && FMettreAJour)
            TGenre::MettreAJourLignes(*FTableAffichage, relations);
        if constexpr (TGenre::Options.SelectionParRelationsExactes) {
            TGenre::SelectionnerRelations(*FTableAffichage, relations);
        } else {
            // The kind selects by resource, so each relation that still exists is replaced by its
            // NumeroRessource2, and duplicates go after the sort that std::unique needs. With
            // relations 5, 8 and 9, where 8 is gone and the two others lead to resource 12, the
            // list becomes 12 alone.
            TXiRelationRessources* xi = FMonde.Base().XiRelationRessources();
            std::vector<uint32_t> ressources;
            for (uint32_t r : relations)
                if (xi->Existe(r))
                    ressources.push_back(xi->Get(r).NumeroRessource2);
            std::sort(ressources.begin(), ressources.end());
            ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
            TGenre::SelectionnerRessources(*FTableAffichage, ressources);
        }
    } else {
        if (FMettreAJour)
            TGenre::MettreAJourLignes(*FTableAffichage, relations);
        // For this sort of kind the vector holds element numbers, in spite of its name.
        TGenre::SelectionnerNumeros(*FTableAffichage, relations);
    }
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
    FListe->Liste()->AfficherLigneSelectionnee();
}

template <class TGenre>
void TFicheListeRessource<TGenre>::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    // Selects the visible rows in the list control only; ListeSurSelection then treats this as a
    // selection by the user, passing it to the table without the headings and publishing it.
    SelectionnerRangs(*FListe, int32_t(FTableAffichage->NombreArticlesVisibles()));
    ListeSurSelection();
    FListe->Liste()->update();
}

// Numbers come in the order in which the table gives its selected ranks. The vector keeps that
// order, which ListeSurSuppression relies on to take the first.
template <class TGenre>
std::vector<uint32_t> TFicheListeRessource<TGenre>::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

template <class TGenre>
void TFicheListeRessource<TGenre>::CreerDefautPopupListe()
{
    FListe->AjouterMenuGeneral(TGenre::GroupesMenuGeneral());
}

// ---- title

template <class TGenre>
void TFicheListeRessource<TGenre>::MasquerTitre()
{
    // Set before the resize below, since Poser reads it: the frame keeps its size and the list
    // takes over the title's height.
    FTitreMasque = true;
    FPanelTitre->hide();
    QRect r = geometry();
    RetaillerAffichage(nullptr, r);
}

// Unlike Titre, brings the title and the counters up to date before reading the text.
template <class TGenre>
QString TFicheListeRessource<TGenre>::DonnerTitre()
{
    AfficherInfos();
    return FTitre->text();
}

template <class TGenre>
QString TFicheListeRessource<TGenre>::Titre() const
{
    return FTitre->text();
}

template <class TGenre>
void TFicheListeRessource<TGenre>::AfficherInfos()
{
    if (!FTableAffichage)
        return;
    const bool parFamilles = FSurAffichageCumulRubriques;
    if (FSurAffichageDomaineDePresence)
        FTitre->setText(Txt_(parFamilles ? u"SupConstTitreSemainesDePrésenceOrdonnéesPar" : u"SupConstSemaines_de_présence4"));
    else
        FTitre->setText(TitreListe(parFamilles));
    // With ComboMoitieDroite, Poser has already given the combo its place, so only its visibility
    // changes here. Otherwise its place depends on the title's text and is worked out again each
    // time.
    if (TGenre::Options.ComboMoitieDroite) {
        FCBOrdonnerRubriques->setVisible(parFamilles);
    } else if (parFamilles) {
        // The combo starts 6 pixels after the title's text: with the label at 10 and a text 120
        // wide, it starts at 136.
        const int32_t apres = FTitre->x() + FTitre->fontMetrics().horizontalAdvance(FTitre->text()) + 6;
        FCBOrdonnerRubriques->setGeometry(apres, 2, 160, Disposition.HauteurTitre - 4);
        FCBOrdonnerRubriques->show();
    } else {
        FCBOrdonnerRubriques->hide();
    }
    FListe->LibelleSelection().SetCaption(TGenre::TexteSelection(*FTableAffichage));
    FListe->LibelleExtraction().SetCaption(TGenre::TexteExtraction(*FTableAffichage, FMonde));
}

template <class TGenre>
QString TFicheListeRessource<TGenre>::TitreListe(bool AParFamilles)
{
    return Txt_(TGenre::Noms.TitreSelon(AParFamilles));
}

// ---- selection

template <class TGenre>
void TFicheListeRessource<TGenre>::MettreAJourSelection(bool AGererSelection)
{
    // Copies the table's selection to the list and, with AGererSelection, publishes it through
    // MemoriserSelection. Publishing may bring rows up to date and so shift ranks: a kind that
    // publishes first copies the ranks found afterwards, while one that publishes last counts on
    // the resynchronisation there, if it has that option.
    if (!FTableAffichage)
        return;
    FListe->DeselectionnerLignes();
    if (AGererSelection && TGenre::Options.PublierAvantDeSelectionner)
        MemoriserSelection(true);
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    if (AGererSelection && !TGenre::Options.PublierAvantDeSelectionner)
        MemoriserSelection(true);
    FListe->Liste()->update();
}

template <class TGenre>
void TFicheListeRessource<TGenre>::MemoriserSelection(bool AActualiser)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TypeInfosListe& entree = fiche_liste_ressource::Entree<TGenre>();
    entree.Selection = GetSelection();
    // Rows brought up to date may have left the selection: the list shows it again.
    if (TGenre::Options.ResynchroniserSelection && FListe->NombreLignesSelectionnees() != int32_t(entree.Selection.Count()))
        MettreAJourSelection(false);
    if constexpr (TGenre::Options.AvecFamilles)
        if (entree.SelectionParFamille)
            FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    if constexpr (TGenre::Options.SelectionParRelations) {
        TBaseXiOV& base = FMonde.Base();
        const uint32_t relation = entree.Selection.Count() == 0 ? 0 : TGenre::PremiereRelationSelectionnee(*FTableAffichage);
        // Starts at 0 and stays there when nothing is selected, or when the first selected
        // relation, or the resource it leads to, no longer exists.
        entree.NoElementSelectionne = 0;
        if (relation != 0 && base.XiRelationRessources()->Existe(relation)) {
            (void)base.XiRelationRessources()->_Courant()->Acceder(relation);
            const uint32_t ressource = base.XiRelationRessources()->Get(relation).NumeroRessource2;
            if (base.XiRessource()->Existe(ressource)) {
                (void)base.XiRessource()->_Courant()->Acceder(ressource);
                entree.NoElementSelectionne = ressource;
            }
        }
    } else {
        entree.NoElementSelectionne = entree.Selection.Count() == 0 ? 0 : TGenre::PremierSelectionne(*FTableAffichage);
    }
    TGenre::SelectionPubliee(FMonde);
    if constexpr (TGenre::Options.InfosALaPublication)
        AfficherInfos();
    // The presence display does not follow the selection.
    if (AActualiser && !FSurAffichageDomaineDePresence)
        FMonde.RafraichirAffichageCourant(false);
}

template <class TGenre>
void TFicheListeRessource<TGenre>::ListeSurSelection()
{
    if (!FTableAffichage)
        return;
    // Goes the other way from MettreAJourSelection: here the list is the source and the table
    // receives, headings left out, before the result is published.
    PrendreSelectionSansEntetes<TLigne>(*FListe, *FTableAffichage);
    MemoriserSelection(true);
    ApresSelection();
}

// ---- requests

template <class TGenre>
bool TFicheListeRessource<TGenre>::ListeSurRequeteCreation()
{
    return !EnConsultation() && TGenre::Droit(FMonde, TGenre::DroitCreation);
}

template <class TGenre>
bool TFicheListeRessource<TGenre>::ListeSurRequeteModification(int32_t ACol, int32_t ARow)
{
    return LigneHorsEntete<TLigne>(FTableAffichage.get(), RangDeLigne(ARow)) && ColonneModifiable(ColonneAffichee(ACol));
}

template <class TGenre>
bool TFicheListeRessource<TGenre>::ListeSurRequeteSelection(int32_t ARow)
{
    TLigne L;
    // A rank below 1 is a title or creation row and is refused, as is a family heading, which
    // stands for no element.
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    // The element may have gone from the base since the rows were made. The user is told, the
    // display is refreshed and the selection is refused, so no more is done with the stale row.
    if (!TGenre::Existe(FMonde, L)) {
        TGenre::Message(FMonde, Txt_(u"SupConstArticleNExistePlus"));
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

template <class TGenre>
bool TFicheListeRessource<TGenre>::ListeSurRequeteSuppression(int32_t ARow)
{
    return LigneHorsEntete<TLigne>(FTableAffichage.get(), RangDeLigne(ARow));
}

template <class TGenre>
void TFicheListeRessource<TGenre>::ListeSurSuppression()
{
    // Rows dragged out of the list and released over a timetable grid are the grid's, in
    // consultation too: it shows the first of them, nothing is deleted.
    if constexpr (TGenre::Options.AvecDepotSurGrille) {
        // A deletion asked from the keyboard goes on to the confirmation even when the pointer
        // happens to be over a grid.
        if (!FListe->Liste()->SuppressionClavier && FMonde.CurseurSurGrilleDeLaSelection()) {
            const std::vector<uint32_t> ressources = GetSelectionTriee();
            if (!ressources.empty())
                (void)FMonde.DeposerSurGrille(ressources.front());
            return;
        }
    }
    // Still needed although CreerColonnes removes the handler along with the option: OptionsDAcces
    // can leave deletion on in consultation, for the sake of the drop on a grid.
    if (EnConsultation() || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    SupprimerSelectionConfirmee();
}

// ---- sorting, columns

template <class TGenre>
void TFicheListeRessource<TGenre>::ListeSurTrierColonnes(uint8_t ATrisChanges)
{
    (void)TerminerSaisie();
    if (!FTableAffichage)
        return;
    if constexpr (TGenre::Options.NombreTris == 2) {
        TrierSelonListeSurDeuxNiveaux<TGenre>(*FTableAffichage, FMonde, *FListe, ATrisChanges,
                                              FSurAffichageDomaineDePresence);
    } else {
        // The list names the column clicked. In the presence display the strip's name is turned
        // into NbJoursPresent, the column kept in the settings and given to the table.
        TCol colonne = ColonneListeRessourceDeNom<TGenre>(FListe->NomColonneTri(1));
        // The weeks strip sorts by the number of days of presence.
        if (FSurAffichageDomaineDePresence && colonne == TGenre::Colonnes.Presents)
            colonne = TGenre::Colonnes.NbJoursPresent;
        FMonde.DefinirColonneTri(colonne);
        FTableAffichage->SetColTri(colonne);
    }
    // Sorting moves the selected rows to other ranks but selects the same elements, so the list is
    // brought in step without publishing.
    MettreAJourSelection(false);
    FListe->Liste()->AfficherLigneSelectionnee();
}

template <class TGenre>
void TFicheListeRessource<TGenre>::ListeSurTailleColonneChangee(int32_t ANumero)
{
    // Widths set while the columns are being laid are not the user's and must not be kept.
    if (FPoseColonnes)
        return;
    if constexpr (TGenre::Options.ColonnesParLeMonde) {
        FMonde.LargeurColonneChangee(*FListe, ANumero);
    } else {
        TCatalogueColonnes* catalogue = FMonde.Catalogue();
        if (!catalogue)
            return;
        // A negative resolution class is brought up to 0 before the conversion, so -1 is kept
        // under class 0.
        ReporterLargeurColonne(*catalogue, *FListe, TGenre::Noms.EnumereListe, ANumero,
                               TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
    }
}

template <class TGenre>
void TFicheListeRessource<TGenre>::ListeColumnMoved()
{
    if constexpr (TGenre::Options.ColonnesParLeMonde) {
        if (!FPoseColonnes)
            FMonde.ColonnesDeplacees(*FListe);
    } else if (TCatalogueColonnes* catalogue = FMonde.Catalogue(); catalogue && !FPoseColonnes) {
        TListeSkinneeCatalogue controle(*FListe);
        catalogue->ReporterOrdreColonnes(controle, TGenre::Noms.EnumereListe);
    }
    // Done whether or not the new order was kept, since the titles the buttons belong to have
    // moved.
    MasquerPanels();
}

// ---- mouse and buttons

template <class TGenre>
void TFicheListeRessource<TGenre>::ListeMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> selection = fiche_liste_ressource::VersVecteur(fiche_liste_ressource::Entree<TGenre>().Selection);
    // Before any button is acted on, each published number is checked. At the first one that no
    // longer exists, the selected rows are brought up to date and the click goes no further. The
    // message appears only for a single selection. The vector is a copy, since the update rewrites
    // the entry.
    for (uint32_t r : selection) {
        bool valide = false;
        if constexpr (TGenre::Options.SelectionParRelations)
            valide = TGenre::RelationValide(FMonde.Base(), r);
        else
            valide = TGenre::NumeroValide(FMonde, r);
        if (!valide) {
            if (selection.size() == 1)
                TGenre::Message(FMonde, Txt_(u"SupConstArticleNExistePlus"));
            MettreAJourLignesDe(selection, true);
            return;
        }
    }
    if (ABouton != Qt::LeftButton)
        return;
    const TListCoord cellule = FListe->Liste()->MouseCoord(AX, AY);
    // Row 0 holds the titles. A click on the family or occupation title opens the matching choice;
    // other titles fall through to the test below, where their rank is under 1 and nothing folds.
    if (cellule.Y == 0 && cellule.X >= 0) {
        const TColonne* colonne = ColonneAffichee(cellule.X);
        const TCol genre = colonne ? colonne->Genre() : TGenre::Colonnes.Bidon;
        const bool occupation = TGenre::Options.AvecOccupation && (genre == TGenre::Colonnes.OccAnnuel || genre == TGenre::Colonnes.OccPeriode);
        if (colonne && (genre == TGenre::Colonnes.Famille || occupation)) {
            const QRect titre = FListe->Liste()->CellRect(cellule.X, 0);
            const QPoint sous = FListe->Liste()->viewport()->mapToGlobal(titre.bottomLeft());
            // Hints are off while the choice is open and the rows are made again, then turned back
            // on.
            FListe->Liste()->ShowOzMHint = false;
            if (genre != TGenre::Colonnes.Famille) {
                if constexpr (TGenre::Options.AvecOccupation)
                    FMonde.ChoisirOccupation(sous);
            } else if constexpr (TGenre::Options.AvecFamilles) {
                TGenre::ChoisirFamille(FMonde, sous);
            }
            ReconstruireLignes();
            FListe->Liste()->ShowOzMHint = true;
            return;
        }
    }
    if (!ADoubleClic)
        (void)PloyerOuDeployerSurClic(AX, AY);
}

// A heading folds wherever it is clicked; the kind's other rows as the kind says.
template <class TGenre>
bool TFicheListeRessource<TGenre>::PloyerOuDeployerSurClic(int32_t AX, int32_t AY)
{
    // The table is used without a test: ListeMouseUp, which calls this, has already checked it.
    // True means the click changed a row's folding.
    const TListCoord cellule = FListe->Liste()->MouseCoord(AX, AY);
    const int32_t rang = RangDeLigne(cellule.Y);
    TLigne L;
    if (rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L))
        return false;
    if (L.FNiveauCumul != NiveauEnteteRubrique)
        return PloyerElement(L, cellule, AX);
    // L is a copy read before the change, so the opposite of its state is what the heading must
    // become.
    FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
    // Folding changes both the number of visible rows and the ranks below the heading, so the
    // count is given first and the selection is then copied again by rank.
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    MettreAJourSelection(true);
    return true;
}

template <class TGenre>
QString TFicheListeRessource<TGenre>::ListeSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol)
{
    // Cleared on each request, or a hint forced for one cell would still be forced for the next.
    FHintToujours = false;
    if (!FTableAffichage)
        return {};
    const TColonne* colonne = ColonneAffichee(AColonne);
    if (colonne)
        ANomCol = colonne->Nom;
    // The strip has no text to measure against its width, so it has its own hint, by week.
    if (colonne && colonne->Genre() == TGenre::Colonnes.Presents)
        return IndicationSemaineSousPointeur(AColonne, ALigne);
    int32_t marge = 0;
    bool toujours = false;
    const QString hint = TGenre::Hint(*FTableAffichage, ANomCol, uint32_t(std::max(0, RangDeLigne(ALigne))), marge, toujours);
    FHintToujours = toujours && TGenre::Options.HintToujoursRetenu;
    if (toujours || hint.isEmpty())
        return hint;
    const int32_t numero = FListe->NumeroColonneParNom(ANomCol);
    // The counterpart of the test in the constructor: in a column 100 wide, text and margin of 96
    // fit and give no hint, while 97 gives one.
    if (FListe->LargeurColonne(numero) - 4 >= FListe->fontMetrics().horizontalAdvance(hint) + marge)
        return {};
    return hint;
}

// The presence strip tells the week under the pointer; moving along the strip asks again.
template <class TGenre>
QString TFicheListeRessource<TGenre>::IndicationSemaineSousPointeur(int32_t ACol, int32_t ARow)
{
    TLigne L;
    if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    if constexpr (TGenre::Options.AvecPresence) {
        // Week 0 means that no week lies under the pointer, and no hint is given.
        const uint32_t semaine = SemaineSousPointeurHint(*FListe, ACol, ARow);
        if (semaine == 0)
            return {};
        // Shown whatever the width of the column, since the hint tells something the cell does not
        // write out.
        FHintToujours = true;
        return TGenre::TexteSemainePresence(FMonde, L.Numero, semaine);
    } else {
        return {};
    }
}

template <class TGenre>
QString TFicheListeRessource<TGenre>::ListeSurAccederInfoFantome(int32_t ARow)
{
    TLigne L;
    // The row is read with the kind's TextesPourFantome as second argument, where the other
    // readers here pass false. Without a table or a row at that rank the text is empty.
    if (!FTableAffichage
        || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), TGenre::Options.TextesPourFantome, L))
        return {};
    return TGenre::NomFantome(FMonde, L);
}

template <class TGenre>
void TFicheListeRessource<TGenre>::BoutonCumulClick()
{
    if constexpr (TGenre::Options.AvecFamilles) {
        // The open entry is ended before the rows can be replaced; whether one is still open is
        // passed on to BasculerCumul, and the rows are made again only if it answers true.
        const bool enCours = TerminerSaisie();
        if (BasculerCumul(*FBtnCumul, enCours, FTableAffichage && TGenre::AffichageParCumul(*FTableAffichage),
                          FSurAffichageCumulRubriques, FMonde))
            ReconstruireLignes();
    }
}

template <class TGenre>
void TFicheListeRessource<TGenre>::BtnFamilleClick()
{
    if constexpr (TGenre::Options.AvecFamilles) {
        (void)TerminerSaisie();
        // The choice opens under the button, at its lower left corner. The rows are made again
        // afterwards without testing whether the family changed.
        TGenre::ChoisirFamille(FMonde, FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())));
        ReconstruireLignes();
    }
}

template <class TGenre>
void TFicheListeRessource<TGenre>::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    // Ignores changes made by the filling itself, and the index -1 that Qt gives for no current
    // entry. FTabFamilles runs parallel to the combo's entries, so the index must also lie within
    // it.
    if (FRemplissageCombo || AIndex < 0 || size_t(AIndex) >= FTabFamilles.size())
        return;
    if constexpr (TGenre::Options.AvecFamilles) {
        // Kept before the rows are made again, because ReconstruireLignes refills the combo from
        // this setting.
        FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(AIndex)]);
        ReconstruireLignes();
    }
}

// Registers the kind's final class TFiche, not this template, under the name the constructor also
// gives the widget.
template <class TGenre>
void TFicheListeRessource<TGenre>::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<typename TGenre::TFiche>(ARegistre, TGenre::Noms.NomClasse, std::move(AMonde));
}

template <class TGenre>
void TFicheListeRessource<TGenre>::BoutonColonnesClick()
{
    // The dialog does not open while an entry is still open. After it closes, the columns are laid
    // out from the settings again, without testing whether they changed.
    if (TerminerSaisie())
        return;
    FMonde.PersonnaliserColonnes(*FListe);
    MettreAJourColonnesListe(false);
}

template <class TGenre>
void TFicheListeRessource<TGenre>::ListeBoutonDeploiementClick()
{
    if constexpr (TGenre::Options.AvecDeploiement) {
        if (!TerminerSaisie()) {
            FMonde.BasculerAvecComposantes();
            TGenre::ComposantesBasculees(FMonde);
            if constexpr (TGenre::Options.RafraichirApresDeploiement) {
                // The button is set before the refresh, and the return leaves the screen untouched
                // after it, since the refresh may replace what is displayed.
                MettreAJourBoutonDeploiement();
                FMonde.RafraichirAffichageCourant(true);
                return;
            }
        }
        // Also reached when an open entry prevented the switch: the button is then set back to the
        // setting, which has not changed.
        MettreAJourBoutonDeploiement();
    }
}

template <class TGenre>
void TFicheListeRessource<TGenre>::MettreAJourBoutonDeploiement()
{
    if constexpr (TGenre::Options.AvecDeploiement) {
        // The button's state comes from the setting in FMonde, not from the click, so the two
        // agree after the columns are laid as well.
        const bool avec = FMonde.AvecComposantes();
        FListe->SetHintBouton(TBoutonListe::Deploiement, Txt_(avec ? TGenre::Noms.CleAfficherComposantes : TGenre::Noms.CleMasquerComposantes));
        FListe->SetBoutonActive(TBoutonListe::Deploiement, avec);
    }
}

} // namespace orv
