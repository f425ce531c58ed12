/*
 * Connects a skinned list to a table of a student's assignments: the table holds the rows and the
 * selection, the list shows them, and the world behind FMonde reads, asks and changes the data.
 * List events and menu actions end in the same methods, which take the selected relations from the
 * table, call the world, then refresh. That refresh keeps one order: the table's rows, the list's
 * row count, the list's selection. List rows include the fixed header while table ranks start at
 * 1, so the code converts between the two. Edit mode alone creates the context menu, but changes
 * also need an access other than consultation.
 */
#include "screens/personnes/scolarite/FrameListeAffectationsPromosEtudiants.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/AffichageListeAffectations.h"
#include "screens/personnes/scolarite/InfoColonneOVListeAffectations.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"

#include <QAction>
#include <QMenu>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t KHauteurLigneAffectation = 19;
constexpr int32_t KLargeurPromotion = 200;
constexpr int32_t KLargeurDate = 100;

QString MsgConfirmerSuppressionAffectations() { return QStringLiteral("Voulez-vous vraiment supprimer la sélection ?"); }
QString MsgSuppressionAffectationsImpossible() { return QStringLiteral("Impossible de supprimer ces affectations"); }
QString MsgDateEntreeAffectation() { return QStringLiteral("Date d'entrée"); }
QString MsgDateSortieAffectation() { return QStringLiteral("Date de sortie"); }
QString MsgModifierDateAffectation() { return QStringLiteral("Modifier la date"); }
QString MsgAffectationsInchangees() { return QStringLiteral("Ces affectations n'ont pas été modifiées :"); }

} // namespace

// The table is filled before InitialiserListe runs, because the list takes its row count from it.
// FMonde and FSurEdition are set by then too, as Modifiable needs both.
TFrameListeAffectationsPromosEtudiants::TFrameListeAffectationsPromosEtudiants(QWidget* AProprietaire,
                                                                               IMondeAffectationsEleve& AMonde,
                                                                               bool ASurEdition, uint32_t ANumeroEtudiant)
    : TSXSkinFrame(AProprietaire), FMonde(AMonde), FNumeroEtudiant(ANumeroEtudiant), FSurEdition(ASurEdition),
      FTableAffichage(FairePossede<TAffichageListeAffectations>(AMonde))
{
    setObjectName(QStringLiteral("FrameListeAffectationsPromosEtudiants"));
    FTableAffichage->Initialiser(FNumeroEtudiant);
    FListeAffectations = FairePossede<TSXSkinListe>(this).release(); // owned by the frame
    FListeAffectations->setObjectName(QStringLiteral("ListeAffectations"));
    InitialiserListe();
}

TFrameListeAffectationsPromosEtudiants::~TFrameListeAffectationsPromosEtudiants()
{
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeAffectations, nullptr));
    liste.reset();
}

// The access is asked again at each call, whereas the list's options and the columns' Editable
// flag keep the answer obtained when the list was set up.
bool TFrameListeAffectationsPromosEtudiants::Modifiable() const
{
    return FSurEdition && FMonde.Acces() != TypeAcces::Consultation;
}

bool TFrameListeAffectationsPromosEtudiants::EstLigneTitre(int32_t ARow) const
{
    TypeAffichageListeAffectations L;
    // With one fixed row, row 1 gives rank 1 and the header row 0 gives rank 0. The test for rang
    // >= 1 comes before the cast, which would turn a negative rank into a huge unsigned one.
    const int32_t rang = ARow - FListeAffectations->FixedRows() + 1;
    return rang >= 1 && FTableAffichage->GetElementDeLigne(uint32_t(rang), L) && L.EstLigneTitreHorsPromotion;
}

void TFrameListeAffectationsPromosEtudiants::InitialiserListe()
{
    TOzMStringList* liste = FListeAffectations->Liste();
    liste->SetFixedCols(0);
    liste->ShowOzMHint = true;
    FListeAffectations->SetFixedRows(1);
    FListeAffectations->SetDefaultRowHeight(KHauteurLigneAffectation);
    const bool modifiable = Modifiable();
    if (modifiable) {
        liste->SetOzMOptions(AvecMultiSelec | AvecSuppression | AvecModification);
        FListeAffectations->SurSuppression = [this](TSXSkinListe*) { ListeAffectationsSurSuppression(); };
        FListeAffectations->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffichageListeAffectations L;
            const int32_t rang = ARow - FListeAffectations->FixedRows() + 1;
            return rang >= 1 && FTableAffichage->GetElementDeLigne(uint32_t(rang), L) ? L.Promotion : QString();
        };
    } else {
        liste->SetOzMOptions(SansSelection);
    }
    // One predicate answers the three requests, so the heading row is refused alike for editing,
    // selection and deletion. It looks the row up at each request, and so stays right when rows
    // move.
    const auto horsTitre = [this](TSXSkinListe*, const TListCoord& ACellule) { return !EstLigneTitre(ACellule.Y); };
    FListeAffectations->SurRequeteModification = horsTitre;
    FListeAffectations->SurRequeteSelection = horsTitre;
    FListeAffectations->SurRequeteSuppression = horsTitre;
    FListeAffectations->SurSelection = [this](TSXSkinListe*) { ListeAffectationsSurSelection(); };
    // The selection is put back from the table once an edit ends, since the table is the side that
    // keeps it.
    FListeAffectations->SurTerminerEdition = [this](TOzMStringList*) { ResynchroniserSelection(); };
    FListeAffectations->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        return ALigne >= 1 ? FTableAffichage->GetHint(ANomCol, uint32_t(ALigne)) : QString();
    };
    struct TDefinition
    {
        const char* Nom;
        int32_t Largeur;
        bool Editable;
    };
    const TDefinition colonnes[] = {
        {KColPromotionAffectation, KLargeurPromotion, false},
        {KColEntreeAffectation, KLargeurDate, modifiable},
        {KColSortieAffectation, KLargeurDate, modifiable},
    };
    (void)FListeAffectations->SupprimerColonnes(false);
    for (const TDefinition& d : colonnes)
        (void)FListeAffectations->AjouterColonne(FairePossede<TInfoColonneOVListeAffectations>(
            TParametresColonneAffectations{*FTableAffichage, *FListeAffectations, FMonde, QString::fromLatin1(d.Nom),
                                           d.Largeur, QString(), d.Editable, [this] {
                                               // An edit can change the number of rows: when the
                                               // edited relation has vanished, its row goes, and so
                                               // does its heading if nothing is left under it. Each
                                               // column therefore gets this callback to bring the
                                               // list back in line.
                                               RemettreNombreLignes();
                                           }}));
    RemettreNombreLignes();
    // The test is on FSurEdition and not on Modifiable: a session that only consults still gets
    // the menu in edit mode, with its items greyed by PreparerMenu.
    if (FSurEdition)
        CreerMenu();
}

void TFrameListeAffectationsPromosEtudiants::CreerMenu()
{
    TMenuContextuel* menu = FListeAffectations->MenuContextuel();
    FActionToutSelectionner = menu->AjouterMenuItem(1, 1);
    FActionToutSelectionner->setText(TxtOuDefaut(u"SupConstToutSelectionner", QStringLiteral("Tout sélectionner")));
    QObject::connect(FActionToutSelectionner, &QAction::triggered, this, [this] { ToutSelectionner(); });
    FActionModifier = menu->AjouterMenuItem(1, 2);
    FActionModifier->setText(TxtOuDefaut(u"EcrMenusModifierLaSelection", QStringLiteral("Modifier")));
    // The submenu has no parent widget and QAction::setMenu does not take ownership, so the frame
    // keeps it in FMenuModifier for as long as the action may open it.
    FMenuModifier = FairePossede<QMenu>();
    FActionDateEntree = FMenuModifier->addAction(MsgDateEntreeAffectation());
    QObject::connect(FActionDateEntree, &QAction::triggered, this, [this] { ModifierDatesSelection(true); });
    FActionDateSortie = FMenuModifier->addAction(MsgDateSortieAffectation());
    QObject::connect(FActionDateSortie, &QAction::triggered, this, [this] { ModifierDatesSelection(false); });
    FActionModifier->setMenu(FMenuModifier.get());
    FActionSupprimer = menu->AjouterMenuItem(1, 3);
    FActionSupprimer->setText(TxtOuDefaut(u"SupConstSupprimer_la_sélection4", QStringLiteral("&Supprimer la sélection")));
    QObject::connect(FActionSupprimer, &QAction::triggered, this, [this] { ListeAffectationsSurSuppression(); });
    // Visibility and access are worked out just before each opening, so the items follow the state
    // of that moment.
    menu->OnBeforePopup = [this](TMenuContextuel*) { PreparerMenu(); };
}

void TFrameListeAffectationsPromosEtudiants::PreparerMenu()
{
    // CreerMenu sets the three actions together, so one null test covers them all; they stay null
    // outside edit mode.
    if (!FActionToutSelectionner)
        return;
    // A right click that only ended an input in progress opens an empty menu.
    const bool vide = FMonde.TerminerSaisieDynamique();
    const bool modifiable = FMonde.Acces() != TypeAcces::Consultation;
    for (QAction* a : {FActionToutSelectionner, FActionModifier, FActionSupprimer}) {
        a->setVisible(!vide);
        // Access alone is enough here, since the actions exist only in edit mode.
        a->setEnabled(modifiable);
    }
}

// To be called after each change of the table's rows. The repaint is asked for even when the count
// is the same, because the text of the cells may have changed.
void TFrameListeAffectationsPromosEtudiants::RemettreNombreLignes()
{
    FListeAffectations->InitialiserNombreLignes(int32_t(FTableAffichage->NombreLignes()), 2);
    FListeAffectations->Liste()->viewport()->update();
}

void TFrameListeAffectationsPromosEtudiants::Actualiser(uint32_t ANumeroEtudiant)
{
    FNumeroEtudiant = ANumeroEtudiant;
    FTableAffichage->Initialiser(FNumeroEtudiant);
    RemettreNombreLignes();
}

void TFrameListeAffectationsPromosEtudiants::Retailler(int32_t AHauteurMax)
{
    const int32_t totale = FListeAffectations->HauteurTotale();
    // For a total of 100, a limit of 107 gives 101, while a limit of 106 fails the strict
    // comparison and gives 106. A negative limit gives 0.
    resize(width(), totale + 6 < AHauteurMax ? totale + 1 : std::max(0, AHauteurMax));
}

// Carries the selection from the list to the table, the opposite way to ResynchroniserSelection.
// The commands read the table's selection, so they would act on stale rows without this step.
void TFrameListeAffectationsPromosEtudiants::ListeAffectationsSurSelection()
{
    std::vector<uint32_t> lignes;
    // The list counts its selected rows from 1.
    for (int32_t i = 1; i <= FListeAffectations->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListeAffectations->LigneSelectionnee(i));
    FTableAffichage->SetSelection(lignes);
}

void TFrameListeAffectationsPromosEtudiants::ResynchroniserSelection()
{
    // The old rows are cleared first, otherwise those the table no longer selects would stay
    // highlighted beside the new ones.
    FListeAffectations->DeselectionnerLignes();
    for (const uint32_t rang : FTableAffichage->GetSelection())
        FListeAffectations->AjouterSelection(rang);
    FListeAffectations->Liste()->viewport()->update();
}

void TFrameListeAffectationsPromosEtudiants::ToutSelectionner()
{
    std::vector<uint32_t> lignes;
    // All ranks are offered, the heading's included, and the list is then filled from what the
    // table reports. With a heading at rank 3 of 4, the selection read back is 1, 2 and 4.
    for (uint32_t r = 1; r <= FTableAffichage->NombreLignes(); ++r)
        lignes.push_back(r);
    FTableAffichage->SetSelection(lignes);
    ResynchroniserSelection();
}

void TFrameListeAffectationsPromosEtudiants::EditerDate(uint32_t ARang, bool AEntree)
{
    const int32_t col = FListeAffectations->NumeroColonneParNom(
        QString::fromLatin1(AEntree ? KColEntreeAffectation : KColSortieAffectation));
    // Column numbers below 1 mean that the name was not found. The dynamic_cast gives null for a
    // column of another class, and the test below then ends the call without an edit.
    auto* colonne = col >= 1 ? dynamic_cast<TInfoColonneOVListeAffectations*>(FListeAffectations->Liste()->Colonne(col))
                             : nullptr;
    if (!colonne || !colonne->Editable)
        return;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // Turns the rank back into a list row, the reverse of EstLigneTitre: rank 3 with one fixed row
    // is row 3. The key reported in touche is not used afterwards.
    colonne->EditerDate(ARang, AEntree, col, int32_t(ARang) + FListeAffectations->FixedRows() - 1, touche);
}

void TFrameListeAffectationsPromosEtudiants::ListeAffectationsSurSuppression()
{
    if (!Modifiable())
        return;
    // The relations are held in a local vector because the refresh below still needs them once the
    // rows have changed.
    const std::vector<uint32_t> relations = FTableAffichage->GetRelationsRessourceEleveSelectionnes();
    if (relations.empty())
        return;
    // A refusal at the question skips the deletion but not the refresh, which runs after a
    // success, a failure or a refusal alike.
    if (FMonde.Confirmer(MsgConfirmerSuppressionAffectations()))
        if (const TStatut supprime = FMonde.SupprimerRelations(relations); !supprime)
            FMonde.Message(TexteAvecRaison(MsgSuppressionAffectationsImpossible(), RaisonDonnee(supprime)), QString());
    // The count is read from the table and the selection is made of its ranks, so the table must
    // be updated before the two calls that follow.
    FTableAffichage->MettreAJourLignes(relations);
    RemettreNombreLignes();
    ResynchroniserSelection();
}

void TFrameListeAffectationsPromosEtudiants::ModifierDatesSelection(bool AEntree)
{
    if (!Modifiable())
        return;
    const std::vector<uint32_t> relations = FTableAffichage->GetRelationsRessourceEleveSelectionnes();
    if (relations.empty())
        return;
    const QString libelle = (AEntree ? MsgDateEntreeAffectation() : MsgDateSortieAffectation()) + QStringLiteral(" : ");
    // The proposed date is today brought inside the allowed range: with a range of 45000 to 45300,
    // a today of 45310 proposes 45300. std::clamp needs the first date not to be after the last.
    TDateTime date = std::clamp<double>(FMonde.Aujourdhui(), FMonde.PremiereDate(), FMonde.DerniereDate());
    // Cancelling the input leaves before anything is sent or refreshed.
    if (!FMonde.SaisirDate(MsgModifierDateAffectation(), libelle, date))
        return;
    const TStatut refus =
        AEntree ? FMonde.ModifierDatesEntree(relations, date) : FMonde.ModifierDatesSortie(relations, date);
    // The service may refuse some and change the others: the relations left as they were say which.
    const std::vector<uint32_t> inchangees = FMonde.DatesInchangees(relations, date, AEntree);
    // The rows are read again whatever the outcome, since part of the change may have been made.
    // If relation 2 of 1, 2 and 3 is refused, rows 1 and 3 show the new date and row 2 keeps its
    // own.
    FTableAffichage->MettreAJourLignes(relations);
    RemettreNombreLignes();
    ResynchroniserSelection();
    // The unchanged relations decide whether a message appears, not the status; refus only
    // supplies the reason added to the text.
    if (inchangees.empty())
        return;
    // One message names every assignment the service left as it was.
    QString texte = MsgAffectationsInchangees();
    // A relation that can no longer be read adds no line to the message.
    for (const uint32_t relation : inchangees) {
        TypeAppartenanceEleve lue;
        if (FMonde.LireRelation(relation, lue))
            texte += QLatin1Char('\n') + lue.TexteAvecPromotion;
    }
    FMonde.Bip();
    FMonde.Message(TexteAvecRaison(texte, RaisonDonnee(refus)),
                   TxtOuDefaut(u"SupEditeModificationImpossible", QStringLiteral("Modification impossible")));
}

void TFrameListeAffectationsPromosEtudiants::AjusterColonnes()
{
    const int32_t fleche = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width is shared in quarters, two for the promotion and one for each date, after setting
    // aside room for a vertical scroll bar. A frame of 700 with a bar of 16 gives 342, 171 and
    // 171. The division rounds down, so up to 3 pixels stay unused, and a frame narrower than the
    // bar gives 0.
    const int32_t w = std::max(0, (width() - fleche) / 4);
    const int32_t promo = FListeAffectations->NumeroColonneParNom(QString::fromLatin1(KColPromotionAffectation));
    const int32_t entree = FListeAffectations->NumeroColonneParNom(QString::fromLatin1(KColEntreeAffectation));
    const int32_t sortie = FListeAffectations->NumeroColonneParNom(QString::fromLatin1(KColSortieAffectation));
    // Each column is looked up by name and skipped when absent, so the sizing does not depend on
    // their order.
    if (promo >= 1)
        FListeAffectations->ModifierLargeurColonne(promo, 2 * w);
    if (entree >= 1)
        FListeAffectations->ModifierLargeurColonne(entree, w);
    if (sortie >= 1)
        FListeAffectations->ModifierLargeurColonne(sortie, w);
}

void TFrameListeAffectationsPromosEtudiants::resizeEvent(QResizeEvent* AEvenement)
{
    TSXSkinFrame::resizeEvent(AEvenement);
    FListeAffectations->setGeometry(rect());
    AjusterColonnes();
}

} // namespace orv
