/*
 * Shows a modal list of three values and hands the chosen one back through SaisirAppelObligatoire.
 * That function builds the dialog, selects the row of the incoming value, runs it and copies the
 * choice out after a validation. ValeursDesLignes ties rows to values: drawing and ValeurChoisie
 * both read it, while SelectionnerValeur holds the reverse mapping and has to change with it.
 * Selection changes go through ListeSelectionSurSelection, which sets the state of BoutonValider;
 * the button and the double click both end in BoutonValiderClick.
 */
#include "screens/parametres/typologies/FicheSelecAppelObligTypeCours.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "presentation/typologies/TypologiesCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/typologies/Messages.h"

#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace orv {

namespace {

using A = TypeAppelObligTypologieCours;

constexpr int LargeurClient = 168;
constexpr int HauteurClient = 103;
constexpr int HauteurLigne = 17;

// Rows from 1, in the order of the values.
constexpr A ValeursDesLignes[] = {A::aotcNonRenseignee, A::aotcOui, A::aotcNon};

// The one column: the value's text, left-aligned, 2 pixels in.
class TColonneAppelObligatoire : public TSXInfoColonneSkinnee
{
public:
    TColonneAppelObligatoire() : TSXInfoColonneSkinnee(QStringLiteral("1"), 130, QString()) { Editable = false; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        // The canvas comes from the list the column belongs to; without a list or a canvas nothing
        // is drawn.
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        // Drawing rows count from 0, since the list has no fixed row, whereas selected rows count
        // from 1: aotcOui is ARow 1 here and row 2 in SelectionnerValeur.
        if (!c || ARow < 0 || ARow >= 3)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        AfficherChaine(*c, cellule, false, TexteAppelObligatoire(ValeursDesLignes[ARow]), DT_LEFT | DT_SINGLELINE);
    }
};

} // namespace

TFicheSelecAppelObligTypeCours::TFicheSelecAppelObligTypeCours(QWidget* AParent)
    : TFicheValidee(AParent, LoadResString(EcransTypologies_RS_PresenceObligatoire))
{
    setObjectName(QString::fromLatin1(NomObjet));
    Client()->setFixedSize(LargeurClient, HauteurClient);

    // release() leaves the control to its Qt parent, which deletes it; the member is a plain
    // pointer for access.
    ListeSelection = FairePossede<TSXSkinListe>(Client()).release();
    ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
    // Its three rows of 17 pixels inside the list's own borders, the buttons just under it.
    ListeSelection->setGeometry(4, 3, LargeurClient - 8, HauteurClient - 33);
    // With no option set, the list asks for no multiple selection, creation, modification or
    // deletion.
    ListeSelection->Liste()->SetOzMOptions(0);
    ListeSelection->SetFixedCols(0);
    ListeSelection->SetFixedRows(0);
    ListeSelection->SetDefaultRowHeight(HauteurLigne);
    ListeSelection->SetScrollBars(TScrollStyle::ssVertical);
    ListeSelection->AjouterColonne(FairePossede<TColonneAppelObligatoire>());
    ListeSelection->InitialiserNombreLignes(3, 0);
    // A choice among three values counts nothing: without the counters the bottom panel goes, and
    // the three rows fit in the list.
    ListeSelection->LibelleSelection().SetVisible(false);
    ListeSelection->LibelleExtraction().SetVisible(false);
    ListeSelection->SurSelection = [this](TSXSkinListe*) { ListeSelectionSurSelection(); };
    ListeSelection->OnDblClick = [this](TSXSkinListe*) { ListeSelectionDblClick(); };

    BoutonAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
    // The two buttons share the width of 168: this one covers 4 to 82, the other starts at 168 -
    // 82 = 86 and ends at 164, which leaves 4 pixels on both sides and between them.
    BoutonAnnuler->setGeometry(4, HauteurClient - 28, 78, 25);
    BoutonAnnuler->SetCaption(Txt_(u"SupConstFermer"));
    BoutonAnnuler->SetCancel(true);
    BoutonAnnuler->OnClick = [this] { Fermer(false); };
    BoutonValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BoutonValider->setObjectName(QStringLiteral("BoutonValider"));
    BoutonValider->setGeometry(LargeurClient - 82, HauteurClient - 28, 78, 25);
    BoutonValider->SetCaption(Txt_(u"SupConstValider"));
    BoutonValider->OnClick = [this] { BoutonValiderClick(); };
    BoutonValider->setEnabled(false);
}

void TFicheSelecAppelObligTypeCours::SelectionnerValeur(TypeAppelObligTypologieCours AValeur)
{
    // The earlier selection goes first, because AjouterSelection adds to it and ValeurChoisie
    // reads the first selected row.
    ListeSelection->DeselectionnerLignes();
    const uint32_t ligne = AValeur == A::aotcOui ? 2 : AValeur == A::aotcNon ? 3 : 1;
    ListeSelection->AjouterSelection(ligne);
    // Called directly so that BoutonValider is right before the dialog opens, whether or not the
    // list reports a selection made by code.
    ListeSelectionSurSelection();
}

bool TFicheSelecAppelObligTypeCours::ValeurChoisie(TypeAppelObligTypologieCours& AValeur) const
{
    if (ListeSelection->NombreLignesSelectionnees() < 1)
        return false;
    const uint32_t ligne = ListeSelection->LigneSelectionnee(1);
    // Bounds the index into ValeursDesLignes; AValeur is written only after this test, so a false
    // answer leaves it untouched.
    if (ligne < 1 || ligne > 3)
        return false;
    AValeur = ValeursDesLignes[ligne - 1];
    return true;
}

void TFicheSelecAppelObligTypeCours::ListeSelectionSurSelection()
{
    BoutonValider->setEnabled(ListeSelection->NombreLignesSelectionnees() > 0);
}

void TFicheSelecAppelObligTypeCours::BoutonValiderClick()
{
    // Tested again here because a double click arrives without going through the button and its
    // enabled state.
    if (ListeSelection->NombreLignesSelectionnees() > 0)
        Fermer(true);
}

void TFicheSelecAppelObligTypeCours::ListeSelectionDblClick()
{
    BoutonValiderClick();
}

bool SaisirAppelObligatoire(TypeAppelObligTypologieCours& AValeur)
{
    auto fiche = FairePossede<TFicheSelecAppelObligTypeCours>();
    // The size has to be settled before the move, which centres the dialog by its own rectangle.
    fiche->adjustSize();
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        fiche->move(ecran->availableGeometry().center() - fiche->rect().center());
    fiche->SelectionnerValeur(AValeur);
    const bool valide = fiche->Executer();
    // The choice goes into a copy, so AValeur changes on full success alone.
    TypeAppelObligTypologieCours choix = AValeur;
    if (!valide || !fiche->ValeurChoisie(choix))
        return false;
    AValeur = choix;
    return true;
}

} // namespace orv
