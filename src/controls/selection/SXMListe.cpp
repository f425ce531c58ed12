/*
 * Sets up one list of a multi-list panel and computes the height it may take. The list copies its
 * columns and sizes from the panel when built, then stays hidden until the panel lays it out. The
 * panel writes MaxRows, and MaxHeight turns that allowance into pixels. In the other direction, a
 * Delete key makes the list ask the panel for a new layout.
 */
#include "controls/selection/SXMListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/selection/SXMultiListes.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"

#include <QKeyEvent>

namespace orv {

namespace {

constexpr int32_t Gris = 0x00808080;

} // namespace

TSXMListe::TSXMListe(TSXMultiListes* APanel) : TSXSkinListe(APanel), FPanel(APanel)
{
    hide();
    TOzMStringList* liste = Liste();
    liste->CreateColor = Gris;
    liste->CreateBitmap = TCreateBitmap::cbNone;
    liste->SetOzMOptions(liste->OzMOptions() | AvecCreation | AvecSuppression | AvecModification);
    liste->SetOptions(liste->Options() & ~goHorzLine);
    SetFixedRows(1);
    SetFixedCols(0);
    SetColCount(APanel->ColCount());
    SetDefaultColWidth(APanel->DefaultColWidth());
    SetDefaultRowHeight(APanel->DefaultRowHeight());
    // Hidden and above the visible area until DisposerListes gives the list its place and shows
    // it.
    move(0, -100);
    SetScrollBars(TScrollStyle::ssNone);
    LibelleSelection().SetVisible(false);
    LibelleExtraction().SetVisible(false);
    liste->SetBorderStyle(TBorderStyle::bsNone);
    liste->installEventFilter(this);
}

// The controls are freed before the base destructor deletes child widgets; a child freed here
// leaves its parent at once and is not deleted a second time.
TSXMListe::~TSXMListe() { DetruireControls(); }

int32_t TSXMListe::MaxHeight() const
{
    if (MaxRows >= RowCount())
        return HauteurTotale();
    // The extra pixel per row matches the one DisposerListes counts in its capacity. Five rows of
    // 20 with a border of 2 give 5 * 21 + 2 = 107.
    return MaxRows * (Liste()->DefaultRowHeight() + 1) + Dimensions().EpaisseurBordure;
}

void TSXMListe::SetRowCount(int32_t AValeur)
{
    TSXSkinListe::SetRowCount(AValeur);
    SetScrollBars(AValeur < 3 ? TScrollStyle::ssNone : TScrollStyle::ssVertical);
}

int32_t TSXMListe::GetHauteurPourNLignes(int32_t ANbLignes) const
{
    const int32_t lignes = ANbLignes * Liste()->DefaultRowHeight();
    // Lines run between rows, one fewer than the rows; the test keeps zero rows from giving a
    // negative height. Three rows of 20 with lines of 1 and a border of 2 give 60 + 2 + 4 = 66.
    const int32_t traits = ANbLignes > 0 ? (ANbLignes - 1) * Liste()->ListLineWidth() : 0;
    return lignes + traits + 2 * Dimensions().EpaisseurBordure;
}

void TSXMListe::AjouterControl(Possede<QObject> AObjet) { FListeControl.push_back(std::move(AObjet)); }

void TSXMListe::DetruireControls() { FListeControl.clear(); }

int32_t TSXMListe::InitCreateColor() const
{
    const TSXbsSkinData* skin = const_cast<TSXMListe*>(this)->SXSkinInformations().GetSXSkinData();
    return skin ? skin->SkinJeuxCouleurs().CouleurLegere : 0x00FFFFFF;
}

int32_t TSXMListe::InitCreateFontColor() const
{
    const TSXbsSkinData* skin = const_cast<TSXMListe*>(this)->SXSkinInformations().GetSXSkinData();
    return skin ? skin->SkinJeuxCouleurs().CouleurFoncee : TSXSkinListe::InitCreateFontColor();
}

bool TSXMListe::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    const bool touche = AObjet == Liste() && AEvent->type() == QEvent::KeyPress;
    const bool resultat = TSXSkinListe::eventFilter(AObjet, AEvent);
    // Delete without Ctrl: after the list's own handling, its rows are deselected, the panel
    // lays the lists out again and the list takes the focus.
    if (touche) {
        const auto* cle = static_cast<QKeyEvent*>(AEvent);
        if (cle->key() == Qt::Key_Delete && !(cle->modifiers() & Qt::ControlModifier)) {
            // Queued, so that it runs once the current key event has been fully handled. With the
            // list as context object, Qt drops the call if the list is destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    DeselectionnerLignes();
                    FPanel->DisposerListes();
                    if (isVisible() && window()->isVisible())
                        Liste()->setFocus();
                },
                Qt::QueuedConnection);
        }
    }
    return resultat;
}

} // namespace orv
