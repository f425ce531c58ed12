/*
 * Builds and drives a page around one list, whose rows stand for the entries of FTypes, a sorted
 * copy of the course type numbers. Edits, creation, the pencil and the context menu all end in
 * RafraichirListe, which rereads FTypes, resets the row count, realigns the table's cursor and the
 * pencil with the selection, and on request has the main window show its types again. Handlers
 * take the selected type numbers before they change anything, because row numbers hold only until
 * the next refresh. The consultation mode is read once, at construction, and guards each changing
 * command.
 */
#include "screens/parametres/typologies/FicheParametresListeTypes.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/typologies/ContexteColonnesMonde.h"
#include "screens/parametres/typologies/DureeChoisie.h"
#include "screens/parametres/typologies/FicheSelecAppelObligTypeCours.h"
#include "screens/parametres/typologies/MondeTypologies.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int LargeurPage = 823;
constexpr int HauteurPage = 537;
constexpr int HauteurLigneTypes = 19;
constexpr int MargeListe = 5;
constexpr int HauteurTitre = 24;

// Shows a text with an empty title and a single OK button, so the answer carries nothing and is
// dropped. It also serves as the columns' way to tell the user something.
void InformerTypologies(const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

} // namespace

// The order of the steps matters: the list comes before its columns, and the pencil before the
// first refresh, which enables or disables it.
TFicheParametresListeTypes::TFicheParametresListeTypes(QWidget* AProprietaire, IMondeTypologies& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde), FConsultation(AMonde.EnConsultation())
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(LargeurPage, HauteurPage);

    // The page is passed as parent and ownership is released to it: Qt deletes the child widgets
    // with the page, and the members are plain pointers that must not be deleted.
    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release();
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->SetCaption(Txt_(u"EcrEditionTypes"));
    FPanelTitre->SetIdentifiantAide(QStringLiteral("MFicheType"));

    FListeTypes = FairePossede<TSXSkinListe>(this).release();
    FListeTypes->setObjectName(QStringLiteral("ListeTypes"));
    TOzMStringList* liste = FListeTypes->Liste();
    FListeTypes->SetFixedCols(0);
    FListeTypes->SetDefaultRowHeight(HauteurLigneTypes);
    // The creation row counts as a fixed row, so the first type sits on grid row 3 when editing
    // and on grid row 2 in consultation.
    FListeTypes->SetFixedRows(FConsultation ? 2 : 3);
    if (FConsultation) {
        liste->SetOzMOptions(0);
    } else {
        liste->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
        liste->LibelleCreationCourt = Txt_(u"EcrParametresListeTypesCreationType");
        liste->LibelleCreationLong = liste->LibelleCreationCourt;
        FListeTypes->SurSuppression = [this](TSXSkinListe*) { ListeTypesSurSuppression(); };
        FListeTypes->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            return NomTypologieCours(FMonde.Base(), TypologieDeLigne(ARow), false);
        };
    }

    // The context gives the columns what they need from the page: the type behind a grid row, a
    // refresh after an edit and a way to show a message. It must be filled before the columns are
    // added with it.
    FContexteColonnes = ContexteColonnesDuMonde(
        FMonde, *this, [this](int32_t ARow) { return TypologieDeLigne(ARow); }, [this] { RafraichirListe(true); },
        &InformerTypologies);
    AjouterColonnesTypologieCours(*FListeTypes, FContexteColonnes, Txt_(u"EcrEditionHintTypeColonneCouleur"), false);

    // The rows are read through the page's own order of the types; the table's cursor follows the
    // selection only, so that the creation walk keeps the type it has just created as current.
    FListeTypes->SurRequeteModification = [](TSXSkinListe*, const TListCoord&) { return true; };
    FListeTypes->SurTerminerCreation = [this](TOzMStringList*) {
        RafraichirListe(true);
        return true;
    };
    FListeTypes->SurTerminerEdition = [this](TOzMStringList*) { RafraichirListe(true); };
    // This handler and the next work as a pair: the list can move the table's cursor between them
    // and find it back where it was.
    FListeTypes->SurSauverPointeurs = [this](TSXSkinListe*) { FMonde.Base().XiTypologieCours()->_Courant()->Sauver(); };
    FListeTypes->SurRestaurerPointeurs = [this](TSXSkinListe*) {
        (void)FMonde.Base().XiTypologieCours()->_Courant()->Restaurer();
    };
    FListeTypes->SurSelection = [this](TSXSkinListe*) { GererSelectionTypes(); };

    FPanelCrayonDuree = new QWidget(FListeTypes);
    FPanelCrayonDuree->setObjectName(QStringLiteral("PanelCrayonDuree"));
    FBtnCrayonDuree = CreerCrayonDuree(*FPanelCrayonDuree, [this] { BtnCrayonDureeClick(); });

    ConstruireMenuContextuel();
    // Opening the page changes no type, so the main window is not asked to show its display again.
    RafraichirListe(false);
    Disposer();
}

TFicheParametresListeTypes::~TFicheParametresListeTypes() = default;

void TFicheParametresListeTypes::Enregistrer(TRegistreClassesCadres& ARegistre, IMondeTypologies& AMonde)
{
    // The factory keeps a reference to the world and uses it at each construction, so the world
    // has to live as long as the registration.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametresListeTypes>(AProprietaire, AMonde);
    });
}

int32_t TFicheParametresListeTypes::LignesFixes() const
{
    return FListeTypes->FixedRows();
}

void TFicheParametresListeTypes::Actualiser()
{
    RafraichirListe(false);
}

// FTypes is reread before the row count is set, because each row is looked up by its place in
// FTypes. AAvecAffichage is true after a change and false for a mere rereading.
void TFicheParametresListeTypes::RafraichirListe(bool AAvecAffichage)
{
    FTypes = TypologiesCoursTriees(FMonde.Base());
    FListeTypes->InitialiserNombreLignes(int32_t(FTypes.size()), 0);
    FListeTypes->Liste()->viewport()->update();
    GererSelectionTypes();
    if (AAvecAffichage)
        FMonde.ReafficherAffichageDesTypes();
}

// Only the first selected type becomes the table's current one. With an empty selection the cursor
// stays where it was and the pencil is disabled.
void TFicheParametresListeTypes::GererSelectionTypes()
{
    const TNumerosTypologie selection = TypologiesSelectionnees();
    if (!selection.empty())
        (void)FMonde.Base().XiTypologieCours()->_Courant()->Acceder(selection.front());
    FBtnCrayonDuree->setEnabled(!selection.empty() && !FConsultation);
}

void TFicheParametresListeTypes::BtnCrayonDureeClick()
{
    const TNumerosTypologie selection = TypologiesSelectionnees();
    // The test is made again here because the context menu reaches this method too, without
    // passing through the pencil's enabled state.
    if (FConsultation || selection.empty())
        return;
    // Two outcomes are told apart: no status means that no duration was chosen, and nothing is
    // refreshed; a failed status is shown with its message, and the list is still reread.
    const std::optional<TStatut> statut = ModifierDureeChoisie(FMonde, this, selection);
    if (!statut)
        return;
    if (!*statut)
        InformerTypologies(statut->Message());
    RafraichirListe(true);
    FBtnCrayonDuree->SetSourisDessus(false);
}

// The presence dialog is handed over as a function that receives the value to edit. The outcome is
// not looked at, so the list is refreshed even after a cancelled dialog.
void TFicheParametresListeTypes::ModifierPresenceSelection()
{
    if (FConsultation)
        return;
    (void)ChoisirAppelObligatoireTypologiesCours(FMonde.Base(), DonnerDialoguesApplication(), TypologiesSelectionnees(),
                                                 [](TypeAppelObligTypologieCours& AValeur) {
                                                     return SaisirAppelObligatoire(AValeur);
                                                 });
    RafraichirListe(true);
}

void TFicheParametresListeTypes::ListeTypesSurSuppression()
{
    if (FConsultation)
        return;
    // The numbers are copied before the deletion, as they are the only way to find the remaining
    // types once the rows have moved.
    const TNumerosTypologie selection = TypologiesSelectionnees();
    if (!SupprimerTypologiesCoursAvecConfirmation(FMonde.Base(), DonnerDialoguesApplication(), selection))
        return;
    // Selected rows are dropped before the refresh, or they would designate other types
    // afterwards. With Aucun, CM, TD, TP and the last three selected, deleting TD and TP leaves
    // two rows, and only CM on row 2 is selected again.
    FListeTypes->DeselectionnerLignes();
    RafraichirListe(true);
    ReselectionnerTypes(selection);
}

// Deleted types are no longer in FTypes, so they drop out by themselves. Index i of FTypes is data
// row i + 1.
void TFicheParametresListeTypes::ReselectionnerTypes(const TNumerosTypologie& ATypes)
{
    for (size_t i = 0; i < FTypes.size(); ++i)
        if (std::find(ATypes.begin(), ATypes.end(), FTypes[i]) != ATypes.end())
            FListeTypes->AjouterSelection(uint32_t(i + 1));
    FListeTypes->Liste()->viewport()->update();
    GererSelectionTypes();
}

void TFicheParametresListeTypes::ConstruireMenuContextuel()
{
    TMenuContextuel* menu = FListeTypes->MenuContextuel();
    FActionToutSelectionner = menu->AjouterMenuItem(1, 1);
    FActionModifier = menu->AjouterMenuItem(2, 1);
    FActionSupprimer = menu->AjouterMenuItem(3, 1);
    // If an entry could not be made, the submenu is not built and FActionDuree and FActionPresence
    // stay null, which PreparerMenuContextuel allows for.
    if (!FActionToutSelectionner || !FActionModifier || !FActionSupprimer)
        return;
    FActionToutSelectionner->setText(Txt_(u"SupConstToutSelectionner"));
    FActionModifier->setText(Txt_(u"EcrMenusModifier"));
    FActionSupprimer->setText(Txt_(u"SupConstSupprimer_la_sélection4"));
    auto* sousMenu = new QMenu(this);
    FActionDuree = sousMenu->addAction(Txt_(u"SupConstDurée"));
    FActionPresence = sousMenu->addAction(Txt_(u"EcrParametresListeTypesModifierPresenceOblig"));
    FActionModifier->setMenu(sousMenu);
    QObject::connect(FActionToutSelectionner, &QAction::triggered, this, [this] {
        // Data rows are numbered from 1 up to and including the number of types.
        for (uint32_t i = 1; i <= FTypes.size(); ++i)
            FListeTypes->AjouterSelection(i);
        FListeTypes->Liste()->viewport()->update();
        GererSelectionTypes();
    });
    QObject::connect(FActionDuree, &QAction::triggered, this, [this] { BtnCrayonDureeClick(); });
    QObject::connect(FActionPresence, &QAction::triggered, this, [this] { ModifierPresenceSelection(); });
    QObject::connect(FActionSupprimer, &QAction::triggered, this, [this] { ListeTypesSurSuppression(); });
    menu->OnBeforePopup = [this](TMenuContextuel*) { PreparerMenuContextuel(); };
}

void TFicheParametresListeTypes::PreparerMenuContextuel()
{
    // Opening the menu ends an in-place input; the menu is then left empty.
    const bool vide = TerminerSaisieDynamique(false);
    for (QAction* a : {FActionToutSelectionner, FActionModifier, FActionDuree, FActionPresence, FActionSupprimer}) {
        if (!a)
            continue;
        a->setVisible(!vide);
        // In consultation mode the entries still show but are greyed, selecting everything
        // included.
        a->setEnabled(!FConsultation);
    }
}

void TFicheParametresListeTypes::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageParametre::resizeEvent(AEvent);
    Disposer();
}

void TFicheParametresListeTypes::showEvent(QShowEvent* AEvent)
{
    TImplFrameAffichageParametre::showEvent(AEvent);
    Disposer();
}

void TFicheParametresListeTypes::Disposer()
{
    // Without the list there is nothing to place yet, and the lines below would use a null
    // pointer.
    if (!FListeTypes)
        return;
    FPanelTitre->setGeometry(0, 0, width(), HauteurTitre);
    const int haut = HauteurTitre + MargeListe;
    // The list is no wider than its columns, nor than the room left. At 823 by 537 it starts at 24
    // + 5 = 29, is at most 818 wide and is 537 - 29 - 5 = 503 high. The lower bound of 0 keeps a
    // tiny page from giving negative sizes.
    FListeTypes->setGeometry(MargeListe, haut, std::min(FListeTypes->LargeurTotale(), std::max(width() - MargeListe, 0)),
                             std::max(height() - haut - MargeListe, 0));
    // The zone is read once the list has its new geometry, since it follows the duration column
    // inside it.
    const TRectCrayon zone = ZoneCrayonDuree(*FListeTypes);
    // The button is refreshed before its size is read, because the panel is sized and centred from
    // that size.
    FBtnCrayonDuree->Refresh();
    const QSize bouton = FBtnCrayonDuree->size();
    // Centres the button in the zone, then shifts it by 2 pixels: a zone 60 wide and a button 20
    // wide give an offset of 20 + 2 = 22.
    FPanelCrayonDuree->setGeometry(zone.Gauche + (zone.Largeur - bouton.width()) / 2 + 2, zone.Haut, bouton.width(),
                                   std::max(zone.Hauteur, bouton.height()));
    FBtnCrayonDuree->move(0, 0);
    // A zone without width leaves no place for the pencil, so its panel is hidden.
    FPanelCrayonDuree->setVisible(zone.Largeur > 0);
    FPanelCrayonDuree->raise();
}

} // namespace orv
