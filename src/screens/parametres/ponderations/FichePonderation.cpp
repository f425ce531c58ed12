/*
 * Lets the user enter a weighting as a fraction or as a decimal and gives back its stored integer
 * value. SaisirPonderation builds the dialog, gives it the current value, runs it and copies the
 * result out only on acceptance. Inside, FValeur is the reference: a typed term or decimal is
 * converted into it, and AfficherValeur redraws the decimal, the preview and the equivalence from
 * it. Clicks arrive through an event filter and open an entry in place, whose final key decides
 * whether the other term opens next. A value above the limit can be displayed, in red, but is
 * stopped at validation.
 */
#include "screens/parametres/ponderations/FichePonderation.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/skin/IGestionSkin.h"
#include "domain/matieres/Ponderation.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/ponderations/ApercuPonderation.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The dialog's measures, in pixels.
constexpr int Marge = 10;
constexpr int Ecart = 8;
// Has to hold two terms and the bar: with the middle at 30, the numerator starts at 30 - 2 - 24 =
// 4 and the denominator ends at 30 + 2 + 24 = 56, within the 60 pixels. Raising HauteurTerme means
// raising this too.
constexpr int HauteurLigneSaisie = 60;
constexpr int LargeurTerme = 70;
constexpr int HauteurTerme = 24;
constexpr int EpaisseurBarre = 2;
constexpr int LargeurApercu = 110;
constexpr int TaillePoliceParentheses = 27;
constexpr int HauteurEquivalence = 20;
constexpr int LargeurBouton = 75;
constexpr int HauteurBouton = 25;

// The answer is dropped because the message has a single OK button.
void Alerter(const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

// release() gives up ownership to the Qt parent, which deletes the label with itself. AParent must
// therefore not be null, or nobody would delete it.
QLabel* CreerLabel(QWidget* AParent, const QString& ANom, const QString& ATexte = {})
{
    auto* label = FairePossede<QLabel>(ATexte, AParent).release(); // owned by its parent
    label->setObjectName(ANom);
    return label;
}

// A field the user clicks to type in: centred text in a white box.
QLabel* CreerChamp(QWidget* AParent, const QString& ANom)
{
    QLabel* champ = CreerLabel(AParent, ANom);
    champ->setAlignment(Qt::AlignCenter);
    // A label does not paint its own background by default; without this the white set below would
    // not show.
    champ->setAutoFillBackground(true);
    champ->setFrameShape(QFrame::Box);
    QPalette p = champ->palette();
    p.setColor(QPalette::Window, Qt::white);
    champ->setPalette(p);
    champ->setCursor(Qt::IBeamCursor);
    return champ;
}

// A plain widget filled with black: its thickness and length come only from the geometry given by
// the layout methods.
QWidget* CreerBarre(QWidget* AParent, const QString& ANom)
{
    auto* barre = FairePossede<QWidget>(AParent).release(); // owned by its parent
    barre->setObjectName(ANom);
    barre->setAutoFillBackground(true);
    QPalette p = barre->palette();
    p.setColor(QPalette::Window, Qt::black);
    barre->setPalette(p);
    return barre;
}

// Width of the text alone, without margin; the callers add their own padding.
int LargeurTexte(const QLabel* ALabel)
{
    return ALabel->fontMetrics().horizontalAdvance(ALabel->text());
}

// The terms' entries end on the keys of TesterToucheFinalePonderation.
bool TesterToucheTerme(int ATouche, Qt::KeyboardModifiers AShift, bool, bool, TypeToucheDeValidation& AToucheFinale)
{
    // Only adapts the signature to the one the entry functions call; the two unnamed flags play no
    // part in the answer.
    return TesterToucheFinalePonderation(ATouche, AShift, AToucheFinale);
}

// Empty text, text that is not a number and a number too big for an int all give 0; surrounding
// spaces are ignored, so " 12 " gives 12. A caller cannot tell a real 0 from an unreadable text.
int32_t EntierDuTexte(const QString& ATexte)
{
    bool ok = false;
    const int32_t v = ATexte.trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// Creates the widgets with their texts, then places them, then shows 0. The terms stay empty until
// PreparerOuverture fills them when the dialog is shown.
TFichePonderation::TFichePonderation(QWidget* AParent)
    : TFicheValidee(AParent, Txt_(u"EcrSaisiePonderationTitre"))
{
    setObjectName(QStringLiteral("TFichePonderation"));
    SetAide(false);
    SetConfiguration(false);

    QWidget* client = Client();
    FLabelPonderation = CreerLabel(client, QStringLiteral("LabelPonderation"), Txt_(u"SupConstPondération_:4"));
    FPanelFractionSaisie = FairePossede<QWidget>(client).release(); // owned by the client zone
    FPanelFractionSaisie->setObjectName(QStringLiteral("PanelFractionSaisie"));
    FPanelNumerateurSaisi = CreerChamp(FPanelFractionSaisie, QStringLiteral("PanelNumerateurSaisi"));
    FPanelBarreFractionSaisie = CreerBarre(FPanelFractionSaisie, QStringLiteral("PanelBarreFractionSaisie"));
    FPanelDenominateurSaisi = CreerChamp(FPanelFractionSaisie, QStringLiteral("PanelDenominateurSaisi"));
    FLabelEgal = CreerLabel(client, QStringLiteral("LabelEgal"), QStringLiteral("="));

    FPanelValeurDecimale = FairePossede<QWidget>(client).release(); // owned by the client zone
    FPanelValeurDecimale->setObjectName(QStringLiteral("PanelValeurDecimale"));
    FPanelValeurDecimale->setAutoFillBackground(true);
    {
        QPalette p = FPanelValeurDecimale->palette();
        p.setColor(QPalette::Window, Qt::white);
        FPanelValeurDecimale->setPalette(p);
    }
    FPanelValeurDecimaleSaisie = CreerLabel(FPanelValeurDecimale, QStringLiteral("PanelValeurDecimaleSaisie"));
    FPanelValeurDecimaleSaisie->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FPanelValeurDecimaleSaisie->setCursor(Qt::IBeamCursor);
    // Created with its text although the value may be exact: Disposer measures the mark to reserve
    // its width, and AfficherValeur empties it afterwards if need be.
    FLabelDrapeauValeurApprochee = CreerLabel(FPanelValeurDecimale, QStringLiteral("LabelDrapeauValeurApprochee"),
                                              IndicateurApproximation());

    FPanelApercu = FairePossede<QWidget>(client).release(); // owned by the client zone
    FPanelApercu->setObjectName(QStringLiteral("PanelApercu"));
    QFont grande = font();
    grande.setPixelSize(TaillePoliceParentheses);
    FLabelParentheseGauche = CreerLabel(FPanelApercu, QStringLiteral("LabelParentheseGauche"), QStringLiteral("("));
    FLabelParentheseDroite = CreerLabel(FPanelApercu, QStringLiteral("LabelParentheseDroite"), QStringLiteral(")"));
    FLabelParentheseGauche->setFont(grande);
    FLabelParentheseDroite->setFont(grande);
    FPanelValeurEntiere = FairePossede<QWidget>(FPanelApercu).release(); // owned by the preview
    FPanelValeurEntiere->setObjectName(QStringLiteral("PanelValeurEntiere"));
    FLabelValeurEntiere = CreerLabel(FPanelValeurEntiere, QStringLiteral("LabelValeurEntiere"));
    FPanelFractionSimplifiee = FairePossede<QWidget>(FPanelApercu).release(); // owned by the preview
    FPanelFractionSimplifiee->setObjectName(QStringLiteral("PanelFractionSimplifiee"));
    FLabelNumerateurSimplifie = CreerLabel(FPanelFractionSimplifiee, QStringLiteral("LabelNumerateurSimplifie"));
    FPanelBarreFractionSimplifiee =
        CreerBarre(FPanelFractionSimplifiee, QStringLiteral("PanelBarreFractionSimplifiee"));
    FLabelDenominateurSimplifie = CreerLabel(FPanelFractionSimplifiee, QStringLiteral("LabelDenominateurSimplifie"));
    for (QLabel* l : {FLabelNumerateurSimplifie, FLabelDenominateurSimplifie, FLabelValeurEntiere})
        l->setAlignment(Qt::AlignCenter);

    FPanelEquivalence = CreerLabel(client, QStringLiteral("PanelEquivalence"));

    FBtnAnnuler = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client zone
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler1"));
    FBtnAnnuler->SetCancel(true);
    // Leaves without touching the caller's weighting and without the limit test that validation
    // makes.
    FBtnAnnuler->OnClick = [this] { Fermer(false); };
    FBtnValider = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client zone
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(Txt_(u"SupConstValider1"));
    FBtnValider->SetDefault(true);
    FBtnValider->OnClick = [this] { BtnValiderClick(); };

    // Labels and plain widgets emit no click signal, so the dialog watches their events itself.
    // The casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(FPanelNumerateurSaisi), static_cast<QWidget*>(FPanelDenominateurSaisi),
                       FPanelValeurDecimale, static_cast<QWidget*>(FPanelValeurDecimaleSaisie),
                       static_cast<QWidget*>(FLabelDrapeauValeurApprochee)})
        w->installEventFilter(this);

    // Must come before AfficherValeur: that call can empty the approximation mark measured here,
    // and it centres the preview using the panel's size set here.
    Disposer();
    AfficherValeur(0);
}

// Placed once, from the natural widths of the texts. x moves from left to right; since
// QRect::right() is the last pixel inside, each step adds 1: a widget at 10, 50 wide, has its
// right at 59 and the next one starts at 59 + 1 + 8 = 68.
void TFichePonderation::Disposer()
{
    // Left to right, 8 pixels apart: label, typed fraction, "=", decimal value, preview.
    const int haut = Marge;
    FLabelPonderation->setGeometry(Marge, haut, FLabelPonderation->sizeHint().width(), HauteurLigneSaisie);
    int x = FLabelPonderation->geometry().right() + 1 + Ecart;
    FPanelFractionSaisie->setGeometry(x, haut, LargeurTerme, HauteurLigneSaisie);
    const int milieu = HauteurLigneSaisie / 2;
    // With the middle at 30, the numerator covers 4 to 27, the bar 29 and 30, and the denominator
    // 32 to 55, which leaves one free pixel on each side of the bar.
    FPanelNumerateurSaisi->setGeometry(0, milieu - EpaisseurBarre - HauteurTerme, LargeurTerme, HauteurTerme);
    FPanelBarreFractionSaisie->setGeometry(0, milieu - EpaisseurBarre / 2, LargeurTerme, EpaisseurBarre);
    FPanelDenominateurSaisi->setGeometry(0, milieu + EpaisseurBarre, LargeurTerme, HauteurTerme);
    x += LargeurTerme + Ecart;
    FLabelEgal->setGeometry(x, haut, FLabelEgal->sizeHint().width(), HauteurLigneSaisie);
    x = FLabelEgal->geometry().right() + 1 + Ecart;
    // The mark sits 1 pixel right of the value, the panel ends 2 pixels after the mark.
    const int largeurDrapeau = std::max(FLabelDrapeauValeurApprochee->sizeHint().width(), 8);
    FPanelValeurDecimaleSaisie->setGeometry(2, 0, LargeurTerme, HauteurTerme);
    FLabelDrapeauValeurApprochee->setGeometry(2 + LargeurTerme + 1, 0, largeurDrapeau, HauteurTerme);
    // With a mark 8 wide, it starts at 2 + 70 + 1 = 73 and its last pixel is 80, so the panel is
    // 80 + 1 + 2 = 83 wide. Vertically it is centred on the row, level with the fraction bar.
    FPanelValeurDecimale->setGeometry(x, haut + milieu - HauteurTerme / 2,
                                      FLabelDrapeauValeurApprochee->geometry().right() + 1 + 2, HauteurTerme);
    x = FPanelValeurDecimale->geometry().right() + 1 + Ecart;
    FPanelApercu->setGeometry(x, haut, LargeurApercu, HauteurLigneSaisie);
    const int droite = FPanelApercu->geometry().right() + 1;
    const int basLigne = haut + HauteurLigneSaisie;
    FPanelEquivalence->setGeometry(Marge, basLigne + Ecart, droite - Marge, HauteurEquivalence);
    const int largeurClient = droite + Marge;
    const int hautBoutons = FPanelEquivalence->geometry().bottom() + 1 + Ecart;
    // The buttons are placed from the right edge, so they stay aligned with the preview whatever
    // the width of the translated label. BtnAnnuler is derived from the position of BtnValider,
    // which must be set first.
    FBtnValider->setGeometry(largeurClient - Marge - LargeurBouton, hautBoutons, LargeurBouton, HauteurBouton);
    FBtnAnnuler->setGeometry(FBtnValider->x() - Marge - LargeurBouton, hautBoutons, LargeurBouton, HauteurBouton);
    const int hauteurClient = hautBoutons + HauteurBouton + Marge;
    // resize applies to the whole form, so what the form has around its client zone is added: if
    // the form is 20 pixels wider than that zone, 20 is added to the computed width.
    resize(largeurClient + (width() - Client()->width()), hauteurClient + (height() - Client()->height()));
}

// Depends on the texts and on which of the two panels is shown, so it has to run after both are
// updated.
void TFichePonderation::DisposerApercu()
{
    // "(", the shown panel and ")" centred in the preview's slot; the reduced bar 10 pixels wider
    // than the wider of the two terms.
    const int hauteur = FPanelApercu->height();
    int largeurContenu = 0;
    QWidget* montre = nullptr;
    // isVisibleTo asks whether the panel would show if the preview did. isVisible would be false
    // while the dialog or the preview is hidden, as during construction, and the fraction would be
    // laid out even for a whole number.
    if (FPanelValeurEntiere->isVisibleTo(FPanelApercu)) {
        const int l = LargeurTexte(FLabelValeurEntiere) + 4;
        FLabelValeurEntiere->setGeometry(0, 0, l, hauteur);
        FPanelValeurEntiere->resize(l, hauteur);
        largeurContenu = l;
        montre = FPanelValeurEntiere;
    } else {
        // For terms 9 and 16 pixels wide, the bar and both labels take 16 + 10 = 26, so the
        // shorter term is centred over or under the longer one.
        const int l = std::max(LargeurTexte(FLabelNumerateurSimplifie), LargeurTexte(FLabelDenominateurSimplifie)) + 10;
        const int milieu = hauteur / 2;
        FLabelNumerateurSimplifie->setGeometry(0, milieu - EpaisseurBarre - HauteurTerme, l, HauteurTerme);
        FPanelBarreFractionSimplifiee->setGeometry(0, milieu - EpaisseurBarre / 2, l, EpaisseurBarre);
        FLabelDenominateurSimplifie->setGeometry(0, milieu + EpaisseurBarre, l, HauteurTerme);
        FPanelFractionSimplifiee->resize(l, hauteur);
        largeurContenu = l;
        montre = FPanelFractionSimplifiee;
    }
    const int lg = FLabelParentheseGauche->sizeHint().width();
    const int ld = FLabelParentheseDroite->sizeHint().width();
    // With a preview of 110, parentheses 9 wide and a content of 26, x is (110 - 9 - 26 - 9) / 2 =
    // 33. A content too wide for the slot starts at 0 and is cut on the right instead of on both
    // sides.
    int x = std::max(0, (FPanelApercu->width() - lg - largeurContenu - ld) / 2);
    FLabelParentheseGauche->setGeometry(x, 0, lg, hauteur);
    x += lg;
    // Never null here: both branches above choose a panel.
    montre->move(x, 0);
    x += largeurContenu;
    FLabelParentheseDroite->setGeometry(x, 0, ld, hauteur);
}

// Makes AValeur the current value and redraws what derives from it, except the two typed terms,
// which keep what the user wrote. Callers that want them rewritten call AfficherTermesSimplifies
// next.
void TFichePonderation::AfficherValeur(int64_t AValeur)
{
    FValeur = AValeur;
    const TApercuPonderation a = CalculerApercuPonderation(AValeur);
    FApercuEnRouge = a.TropGrande;
    for (QWidget* w : {FPanelApercu, static_cast<QWidget*>(FPanelEquivalence)}) {
        QPalette p = w->palette();
        // The normal colour is put back explicitly, otherwise the red would remain after a return
        // to an acceptable value. The preview's labels follow because they inherit the palette of
        // their parent.
        p.setColor(QPalette::WindowText, a.TropGrande ? QColor(Qt::red) : QApplication::palette().color(QPalette::WindowText));
        w->setPalette(p);
    }
    FLabelNumerateurSimplifie->setText(a.Numerateur);
    // A whole value is its numerator alone, so both labels receive the same text and the
    // visibility set below decides which one is seen.
    FLabelValeurEntiere->setText(a.Numerateur);
    FLabelDenominateurSimplifie->setText(a.Denominateur);
    FPanelValeurDecimaleSaisie->setText(a.Decimal);
    // The choice of panel comes before DisposerApercu, which reads it to know what to measure and
    // centre.
    FPanelValeurEntiere->setVisible(a.Entiere());
    FPanelFractionSimplifiee->setVisible(!a.Entiere());
    DisposerApercu();
    // The mark is emptied, not hidden: its place stays reserved and a click on it still opens the
    // decimal entry.
    FLabelDrapeauValeurApprochee->setText(a.Approchee ? IndicateurApproximation() : QString());
    FPanelEquivalence->setText(Txt_(u"EcrSaisiePonderationValeurHMS") + QLatin1Char(' ') + a.HeureMinuteSeconde);
    // Reads the terms as they are on screen, so a method that changes one must write its text
    // before calling AfficherValeur.
    FPanelApercu->setVisible(a.ApercuVisible(FPanelNumerateurSaisi->text(), FPanelDenominateurSaisi->text()));
}

// Replaces the typed terms with those computed from FValeur, without changing the value itself.
void TFichePonderation::AfficherTermesSimplifies()
{
    const TApercuPonderation a = CalculerApercuPonderation(FValeur);
    FPanelNumerateurSaisi->setText(a.Numerateur);
    FPanelDenominateurSaisi->setText(a.Denominateur);
    // Overrides the visibility AfficherValeur chose from the former terms. For a fraction, the
    // preview would only repeat the two terms just written, so it is kept for whole values.
    FPanelApercu->setVisible(a.Entiere());
}

// The order matters: both calls set the visibility of the preview, and the second, made once the
// terms are up to date, must have the last word.
void TFichePonderation::PreparerOuverture()
{
    AfficherValeur(FValeur);
    AfficherTermesSimplifies();
}

// Refreshes everything from FValeur, so a value given before the dialog runs is also seen in the
// terms. The first entry is queued, because PanelNumerateurClick returns only when the entry ends
// and would otherwise hold up the show event.
void TFichePonderation::showEvent(QShowEvent* AEvenement)
{
    PreparerOuverture();
    // Centres the dialog on the active window; with none, or if the dialog is itself the active
    // one, its position is left alone.
    if (QWidget* devant = QApplication::activeWindow(); devant && devant != this)
        move(devant->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    TSXSkinFormArrondie::showEvent(AEvenement);
    // The numerator's entry opens at once, once the dialog is on screen.
    if (FSaisieAuDemarrage)
        QMetaObject::invokeMethod(this, [this] { PanelNumerateurClick(); }, Qt::QueuedConnection);
}

bool TFichePonderation::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // The type is tested before the cast, which is valid for mouse events only. Acting on the left
    // button's release makes one click open one entry; true marks the event as handled, and
    // everything else goes on to the base class.
    if (AEvenement->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(AEvenement)->button() == Qt::LeftButton) {
        if (AObjet == FPanelNumerateurSaisi) {
            PanelNumerateurClick();
            return true;
        }
        if (AObjet == FPanelDenominateurSaisi) {
            PanelDenominateurClick();
            return true;
        }
        // The panel, its text and its mark together look like one field, so a click on any of the
        // three opens the same entry.
        if (AObjet == FPanelValeurDecimale || AObjet == FPanelValeurDecimaleSaisie
            || AObjet == FLabelDrapeauValeurApprochee) {
            PanelValeurDecimaleSaisieClick();
            return true;
        }
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

// Uses both terms as displayed, so after one is entered the other counts with its current text. An
// unreadable term counts as 0.
void TFichePonderation::CalculerDepuisTermes()
{
    AfficherValeur(ValeurPonderationDeFraction(EntierDuTexte(FPanelNumerateurSaisi->text()),
                                               EntierDuTexte(FPanelDenominateurSaisi->text())));
}

// Returns true when the key asks to go on to the denominator, that is forward Tab or down. With
// Return the answer is false and the entry ends, but the numerator has been recorded in both
// cases.
bool TFichePonderation::NumerateurSaisi(int32_t ANumerateur, TypeToucheDeValidation AToucheFinale)
{
    FPanelNumerateurSaisi->setText(QString::number(ANumerateur));
    CalculerDepuisTermes();
    return AToucheFinale == TypeToucheDeValidation::tvTabulationAvant || AToucheFinale == TypeToucheDeValidation::tvFlecheBas;
}

bool TFichePonderation::DenominateurSaisi(int32_t ADenominateur, TypeToucheDeValidation AToucheFinale)
{
    // A refused denominator changes neither the displayed term nor FValeur, and false ends the
    // chain of entries whichever key was used.
    if (ADenominateur < LimitesSaisiePonderation().DenominateurMin) {
        Alerter(Txt_(u"EcrSaisiePonderationDivisionParZero"));
        return false;
    }
    FPanelDenominateurSaisi->setText(QString::number(ADenominateur));
    CalculerDepuisTermes();
    // The mirror of the numerator: only going backwards or up leads to the other term. Forward Tab
    // goes to the validation button instead.
    return AToucheFinale == TypeToucheDeValidation::tvTabulationArriere
           || AToucheFinale == TypeToucheDeValidation::tvFlecheHaut;
}

// Here the terms are rewritten too, since the fraction typed earlier no longer matches the new
// value.
void TFichePonderation::DecimalSaisi(double ADecimal)
{
    AfficherValeur(ValeurPonderationDeDecimal(ADecimal));
    AfficherTermesSimplifies();
}

void TFichePonderation::PanelNumerateurClick()
{
    // A click that only ended an input in progress does nothing more.
    if (TerminerSaisieDynamique(false))
        return;
    int32_t valeur = EntierDuTexte(FPanelNumerateurSaisi->text());
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // valeur brings in the current term and takes out the typed one. NumerateurSaisi is evaluated
    // only if the entry is accepted, so an abandoned one records nothing.
    if (SaisirEntier(FPanelNumerateurSaisi, FPanelNumerateurSaisi->rect(), false, 0, LimitesSaisiePonderation().TermeMax,
                     true, true, &TesterToucheTerme, touche, valeur, false, QString())
        && NumerateurSaisi(valeur, touche)) {
        PanelDenominateurClick();
        // The two click methods call each other while the user moves between the terms. Returning
        // here leaves the focus to the last one called; going on would take it again on the way
        // back.
        return;
    }
    FBtnValider->setFocus(Qt::OtherFocusReason);
}

void TFichePonderation::PanelDenominateurClick()
{
    if (TerminerSaisieDynamique(false))
        return;
    int32_t valeur = EntierDuTexte(FPanelDenominateurSaisi->text());
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // 0 is let through so that the division by zero is told in words.
    if (SaisirEntier(FPanelDenominateurSaisi, FPanelDenominateurSaisi->rect(), false, 0,
                     LimitesSaisiePonderation().TermeMax, true, true, &TesterToucheTerme, touche, valeur,
                     false, QString())
        && DenominateurSaisi(valeur, touche)) {
        // Reached with a backward Tab or up, once the denominator has been accepted.
        PanelNumerateurClick();
        return;
    }
    FBtnValider->setFocus(Qt::OtherFocusReason);
}

void TFichePonderation::PanelValeurDecimaleSaisieClick()
{
    if (TerminerSaisieDynamique(false))
        return;
    const TLimitesSaisiePonderation& limites = LimitesSaisiePonderation();
    // Starts from the full value, not from the displayed text, which may be rounded: 54000, which
    // is 3/2, opens on 1.5.
    double valeur = double(FValeur) / double(ValeurPonderationUnite);
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // This field has no neighbour to go to, so it uses a shorter set of keys than the terms:
    // Return, Enter and forward Tab. Arrows, the keypad slash and Shift+Tab do not end it here.
    const auto finale = [](int ATouche, Qt::KeyboardModifiers AShift, bool, bool, TypeToucheDeValidation& AFinale) {
        if (ATouche == Qt::Key_Return || ATouche == Qt::Key_Enter) {
            AFinale = TypeToucheDeValidation::tvRetour;
            return true;
        }
        if (ATouche == Qt::Key_Tab && !(AShift & Qt::ShiftModifier)) {
            AFinale = TypeToucheDeValidation::tvTabulationAvant;
            return true;
        }
        return false;
    };
    if (SaisirReel(FPanelValeurDecimaleSaisie, FPanelValeurDecimaleSaisie->rect(), false, 0.0, limites.DecimalMax,
                   limites.Decimales, true, true, finale, touche, valeur, false, QString()))
        DecimalSaisi(valeur);
    // Reached whether the entry was accepted or abandoned, so touche is not examined afterwards.
    FBtnValider->setFocus(Qt::OtherFocusReason);
}

void TFichePonderation::BtnValiderClick()
{
    // A value equal to the limit passes. Above it the dialog stays open with its content, so the
    // user can correct it.
    if (FValeur > LimitesSaisiePonderation().ValeurMax) {
        Alerter(Txt_(u"EcrSaisiePonderationValeurTropGrande"));
        return;
    }
    Fermer(true);
}

// Returns true if the key ends the entry and says through AToucheFinale how it ended. On false,
// AToucheFinale is left untouched, so the caller's initial value remains.
bool TesterToucheFinalePonderation(int ATouche, Qt::KeyboardModifiers AShift, TypeToucheDeValidation& AToucheFinale)
{
    switch (ATouche) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        AToucheFinale = TypeToucheDeValidation::tvRetour;
        return true;
    case Qt::Key_Tab:
        AToucheFinale = (AShift & Qt::ShiftModifier) ? TypeToucheDeValidation::tvTabulationArriere
                                                     : TypeToucheDeValidation::tvTabulationAvant;
        return true;
    // Qt usually reports Shift+Tab as this key of its own; the Shift test above covers the other
    // form.
    case Qt::Key_Backtab:
        AToucheFinale = TypeToucheDeValidation::tvTabulationArriere;
        return true;
    case Qt::Key_Slash:
        // Only the keypad's slash counts, and it acts like Tab: typing 3 / 2 there enters 3, moves
        // to the denominator and enters 2. In the denominator, it leads to the validation button.
        if (!(AShift & Qt::KeypadModifier))
            return false;
        AToucheFinale = TypeToucheDeValidation::tvTabulationAvant;
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        AToucheFinale = TypeToucheDeValidation::tvFlecheHaut;
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        AToucheFinale = TypeToucheDeValidation::tvFlecheBas;
        return true;
    default:
        return false;
    }
}

// Returns false and leaves APonderation unchanged if the user gives up. The dialog belongs to
// fiche and is destroyed on every way out.
bool SaisirPonderation(TypePonderation& APonderation)
{
    // Made by the skin manager when there is one, so that the dialog wears the forms' skin.
    Possede<TFichePonderation> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* creee = nullptr;
        gestion->CreerFormulaireSkinne(ClasseFiche<TFichePonderation>(), creee);
        fiche.reset(dynamic_cast<TFichePonderation*>(creee));
    }
    // Covers both the absence of a skin manager and a manager that gave no form of this class, for
    // which dynamic_cast yields null.
    if (!fiche)
        fiche = FairePossede<TFichePonderation>();
    // Must precede Executer: showing the dialog fills the terms from the value set here.
    fiche->AfficherValeur(APonderation.Valeur);
    if (!fiche->Executer())
        return false;
    // Narrows from 64 to 32 bits; the value accepted has passed the ValeurMax test of
    // BtnValiderClick.
    APonderation.Valeur = uint32_t(fiche->GetValeur());
    return true;
}

// Adapts SaisirPonderation to an interface that carries the value alone. Filling only Valeur is
// enough, since that function reads and writes no other field. AValeur changes only on acceptance.
bool TDialogueSaisiePonderation::Saisir(uint32_t& AValeur)
{
    TypePonderation p;
    p.Valeur = AValeur;
    if (!SaisirPonderation(p))
        return false;
    AValeur = p.Valeur;
    return true;
}

} // namespace orv
