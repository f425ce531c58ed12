/*
 * Offers two dated buttons, entry on a day or leaving on the day before, and reports which one
 * ended the dialog. The constructor creates the controls and wires the buttons and the close box
 * to Fermer, which stores the outcome and hides the form. Executer clears the previous outcome,
 * refreshes the captions from FDateChangement, shows the form and returns what Fermer stored.
 * Sizes flow one way: PreparerBoutons sets the button widths from their texts, then Disposer
 * derives the rest of the form from them.
 */
#include "screens/listes/dialogues/FicheChoixChangementAffectation.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

const TypeDispositionChoixChangement& DispositionChoixChangement()
{
    static const TypeDispositionChoixChangement d;
    return d;
}

QString TexteDate(TDateTime ADate)
{
    return DateToStr(ADate, FormatSettingsFrancais());
}

} // namespace

TFicheChoixChangementAffectation::TFicheChoixChangementAffectation(QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("TFICHECHOIXCHANGEMENTAFFECTATION"))
{
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(false, FFaireEntrer); };
    QWidget* client = Client();
    // release() leaves the control to its Qt parent, here and for the controls below; the raw
    // members only refer to them and must not be deleted by hand.
    FLabel = FairePossede<QLabel>(client).release();
    FLabel->setObjectName(QStringLiteral("LabelChangementAFaire"));
    FLabel->setText(QStringLiteral("Changement à effectuer :"));
    FPanelBoutons = FairePossede<QWidget>(client).release();
    FPanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
    FBtnEntree = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
    FBtnEntree->setObjectName(QStringLiteral("BtnEntree"));
    FBtnEntree->OnClick = [this] { Fermer(true, true); };
    FBtnSortie = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
    FBtnSortie->setObjectName(QStringLiteral("BtnSortie"));
    FBtnSortie->OnClick = [this] { Fermer(true, false); };
    FPanelBoutonAnnuler = FairePossede<QWidget>(client).release();
    FPanelBoutonAnnuler->setObjectName(QStringLiteral("PanelBoutonAnnuler"));
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(FPanelBoutonAnnuler).release();
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCancel(true);
    FBtnAnnuler->OnClick = [this] { Fermer(false, FFaireEntrer); };
    SetCaption(QStringLiteral("Changement de l'affectation"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    FFaireEntrer = true;
    // Comes after all the controls exist, since it dereferences the buttons and the label. The
    // date is still the default one here; Executer redoes this with the caller's.
    PreparerBoutons();
}

TFicheChoixChangementAffectation::~TFicheChoixChangementAffectation() = default;

void TFicheChoixChangementAffectation::PreparerBoutons()
{
    const TypeDispositionChoixChangement& d = DispositionChoixChangement();
    // The time of day is dropped first, so 1 March 2027 at 18:00 gives 01/03/2027 for the entry
    // and, one whole day less, 28/02/2027 for the leaving.
    const TDateTime jour = FDateChangement.PartieDate();
    FBtnEntree->SetCaption(QStringLiteral("Entrée le ") + TexteDate(jour));
    FBtnSortie->SetCaption(QStringLiteral("Sortie le ") + TexteDate(TDateTime(jour.Valeur() - 1)));
    // Both buttons as wide as the wider of the two, never narrower than their design width.
    const QFontMetrics mesure(FBtnEntree->font());
    const int texte = std::max(mesure.horizontalAdvance(FBtnEntree->Caption()),
                               mesure.horizontalAdvance(FBtnSortie->Caption())) + 2 * d.Marge;
    const int largeur = std::max(d.Bouton.width(), texte);
    FBtnEntree->setGeometry(0, 0, largeur, d.Bouton.height());
    FBtnSortie->setGeometry(0, d.Bouton.height() + d.EcartBoutons, largeur, d.Bouton.height());
    Disposer();
}

void TFicheChoixChangementAffectation::Disposer()
{
    const TypeDispositionChoixChangement& d = DispositionChoixChangement();
    const int largeurBoutons = FBtnEntree->width();
    const int largeur = std::max(largeurBoutons, FLabel->sizeHint().width()) + 2 * d.Marge;
    FLabel->setGeometry(d.Marge, d.Marge, largeur - 2 * d.Marge, d.HauteurLabel);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With the default sizes
    // the label covers rows 8 to 27, the buttons start at 32, the Cancel panel at 32 + 64 + 4 =
    // 100, and the client area is 133 high.
    const int hautBoutons = FLabel->geometry().bottom() + 1 + d.EcartBoutons;
    const int hauteurBoutons = 2 * d.Bouton.height() + d.EcartBoutons;
    FPanelBoutons->setGeometry((largeur - largeurBoutons) / 2, hautBoutons, largeurBoutons, hauteurBoutons);
    const int hautAnnuler = hautBoutons + hauteurBoutons + d.EcartBoutons;
    FPanelBoutonAnnuler->setGeometry(0, hautAnnuler, largeur, d.BoutonAnnuler.height() + d.Marge);
    FBtnAnnuler->setGeometry(largeur - d.Marge - d.BoutonAnnuler.width(), 0, d.BoutonAnnuler.width(),
                             d.BoutonAnnuler.height());
    const QSize client(largeur, hautAnnuler + d.BoutonAnnuler.height() + d.Marge);
    const QSize cadre(2 * BorderWidth(), 2 * BorderWidth() + (AvecTitre() ? Titre()->height() + 4 : 0));
    resize(client + cadre);
}

// AEntrer counts only when AChoisi is true. A cancelled dialog leaves FFaireEntrer as it was,
// which on a reused form may be the answer of an earlier showing, so the result of Executer has to
// be tested first.
void TFicheChoixChangementAffectation::Fermer(bool AChoisi, bool AEntrer)
{
    FChoisi = AChoisi;
    if (AChoisi)
        FFaireEntrer = AEntrer;
    hide();
}

bool TFicheChoixChangementAffectation::Executer()
{
    // Reset on each showing, so that an earlier choice cannot be returned for this one.
    FChoisi = false;
    PreparerBoutons();
    Afficher();
    return FChoisi;
}

} // namespace orv
