/*
 * Shows the text of an export, one row per line, in a modal form. Init keeps the views and the
 * action, then builds the line list once; the column's draw callback reads that same list at every
 * paint, so the row count has to follow it. The button handlers store a result and hide the form,
 * and Executer returns that result. Init goes before Executer: until then there are no lines to
 * show.
 */
#include "exchange/dialogues/export/FicheApercuExport.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/export/CouleursExport.h"
#include "exchange/dialogues/export/LancementExport.h"
#include "exchange/dialogues/export/Messages.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "platform/rtl/Exception.h"

#include <QFontMetrics>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

// The designed sizes of the preview, in pixels.
struct TDimensionsApercu
{
    int LargeurMin = 500;
    int HauteurMin = 300;
    int Largeur = 720;
    int Hauteur = 420;
    int HauteurLigne = 18;
    int HauteurBoutons = 40;
    int LargeurBouton = 96;
    int HauteurBouton = 26;
    int Marge = 8;
    int LargeurMaxColonne = 32000;
};

const TDimensionsApercu& DimensionsApercu()
{
    static const TDimensionsApercu d;
    return d;
}


} // namespace

TFicheApercuExport::TFicheApercuExport(IMondeExport& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheApercuExport"));
    SetCaption(LoadResString(FicheApercuExport_RS_Titre));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(); };
    const TDimensionsApercu& d = DimensionsApercu();
    QWidget* client = Client();
    AffListe = FairePossede<TSXSkinListe>(client).release();
    AffListe->setObjectName(QStringLiteral("AffListe"));
    AffListe->SetDefaultRowHeight(d.HauteurLigne);
    AffListe->SetFixedRows(0);
    AffListe->SetFixedCols(0);
    TOzMStringList* liste = AffListe->Liste();
    liste->SetOptions(liste->Options() & ~(goVertLine | goHorzLine | goFixedVertLine | goFixedHorzLine));
    liste->SetOzMOptions((liste->OzMOptions() | SansSelection) & ~AvecMultiSelec);
    BtnExporter = FairePossede<TSXbsSkinButton>(client).release();
    BtnExporter->setObjectName(QStringLiteral("BtnExporter"));
    BtnExporter->SetCaption(LoadResString(FicheApercuExport_RS_Exporter));
    // The action runs while the preview is still open. mrOk is stored after it, so it tells that
    // the action returned, not that a file was written.
    BtnExporter->OnClick = [this] {
        if (FOnExporter)
            FOnExporter();
        FModalResult = mrOk;
        hide();
    };
    ButtonFermer = FairePossede<TSXbsSkinButton>(client).release();
    ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
    ButtonFermer->SetCaption(LoadResString(FicheApercuExport_RS_Fermer));
    ButtonFermer->SetCancel(true);
    ButtonFermer->OnClick = [this] { Fermer(); };
    client->setMinimumSize(d.LargeurMin, d.HauteurMin);
    // The designed size is the client's, so the frame is added: with a form 20 pixels wider than
    // its client, 720 + 20 = 740.
    resize(d.Largeur + width() - client->width(), d.Hauteur + height() - client->height());
}

TFicheApercuExport::~TFicheApercuExport() = default;

void TFicheApercuExport::Init(TViewExportBaseOV& AViewBase, TViewExportCibleOV& AViewCible,
                              std::function<void()> AOnExporter)
{
    // The views are read here and not followed afterwards: a later change of theirs shows only
    // after another Init.
    FViewBase = &AViewBase;
    FViewCible = &AViewCible;
    FOnExporter = std::move(AOnExporter);
    BtnExporter->setVisible(bool(FOnExporter));
    Construire();
}

void TFicheApercuExport::Construire()
{
    // Emptied first, so an export that throws leaves no lines of an earlier one; the message is
    // shown and the list is still set up, with no rows.
    FListePreview.clear();
    try {
        FListePreview = LignesApercuExport(FMonde, *FViewBase, *FViewCible);
    } catch (const Exception& e) {
        FMonde.Informer(e.Message());
    } catch (const std::exception& e) {
        FMonde.Informer(QString::fromUtf8(e.what()));
    }
    (void)AffListe->SupprimerColonnes(false);
    const TDimensionsApercu& d = DimensionsApercu();
    // The columns were just removed, so a second Init does not add another one beside the first.
    auto colonne = FairePossede<TInfoColonneCallbacks>(QStringLiteral("1"), d.LargeurMin);
    colonne->Editable = false;
    colonne->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        TCanevas& c = *L->Canevas();
        c.CouleurPinceau = CouleursExport::Blanc;
        c.RemplirRectangle(ARect);
        c.CouleurPolice = CouleursExport::Noir;
        // The background is already painted, so a row outside the lines stays blank instead of
        // indexing past the list.
        if (ARow >= 0 && ARow < FListePreview.size())
            c.DessinerTexte(ARect, DT_LEFT | DT_VCENTER | DT_SINGLELINE, FListePreview[ARow]);
    };
    const uint32_t numero = AffListe->AjouterColonne(std::move(colonne));
    AffListe->InitialiserNombreLignes(int32_t(FListePreview.size()), 0);
    // As wide as the longest line in "W"s, filling the list at least, at most 32000 pixels.
    qsizetype longueur = 0;
    for (const QString& l : std::as_const(FListePreview))
        longueur = std::max(longueur, l.size());
    // An estimate from the character count, which saves measuring each line. With a "W" of 10
    // pixels, 100 characters ask for 1000 pixels, and 4000 ask for 40000, cut to 32000.
    const int32_t largeurW = QFontMetrics(AffListe->Liste()->font()).horizontalAdvance(u'W');
    const int32_t largeur = std::min<int32_t>(
        std::max<int32_t>(int32_t(longueur) * largeurW, AffListe->LargeurColonnePourRemplir(int32_t(numero))),
        d.LargeurMaxColonne);
    AffListe->ModifierLargeurColonne(int32_t(numero), largeur);
}

void TFicheApercuExport::DisposerClient()
{
    const TDimensionsApercu& d = DimensionsApercu();
    const int cw = Client()->width();
    const int ch = Client()->height();
    AffListe->setGeometry(0, 0, cw, std::max(0, ch - d.HauteurBoutons));
    // On a client of 720 by 420 the list takes 380 pixels in height and the buttons stand at 380 +
    // 7 = 387.
    const int y = ch - d.HauteurBoutons + (d.HauteurBoutons - d.HauteurBouton) / 2;
    // "Fermer" right before the export button, or in its place when there is none.
    int x = cw - d.Marge - d.LargeurBouton;
    // isVisibleTo, not isVisible: Executer lays the form out before showing it, when isVisible
    // would still be false. At 720 wide the export button stands at 616 and the other at 616 - 104
    // = 512.
    if (BtnExporter->isVisibleTo(this)) {
        BtnExporter->setGeometry(x, y, d.LargeurBouton, d.HauteurBouton);
        x -= d.LargeurBouton + d.Marge;
    }
    ButtonFermer->setGeometry(x, y, d.LargeurBouton, d.HauteurBouton);
}

int32_t TFicheApercuExport::Executer()
{
    DisposerClient();
    // Set before showing, so any way out other than the export button returns mrCancel.
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

void TFicheApercuExport::Fermer()
{
    FModalResult = mrCancel;
    hide();
}

} // namespace orv
