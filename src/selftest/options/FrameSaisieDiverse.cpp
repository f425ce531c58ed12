/*
 * Edits one value, whose type is known only at run time, in a modal dialog. SaisirValeur places
 * the frame in the dialog, Preparer reads the value through an untyped pointer and shows the
 * control suited to it, and after OK LireValeur converts that control's content back. Both go by
 * the same type code and cast without a check, so the pointer must address exactly the matching
 * C++ type. Preparer has to run first: LireValeur depends on the type, the list of names and the
 * initial text it stored.
 */
#include "selftest/options/FrameSaisieDiverse.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinNumericEdit.h"
#include "controls/saisie/SXbsSkinScrollBox.h"
#include "controls/socle/MessageOzm.h"
#include "core/proprietes/EncodageSetOf.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "selftest/options/Messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace orv {

namespace {

namespace M = MessagesOptionsDynamiques;

// The frame's size, and where its control lies in the scroll box.
constexpr int LargeurFrame = 320;
constexpr int HauteurFrame = 60;
constexpr int HauteurMaxFrame = 260;
constexpr int Marge = 10;
constexpr int HauteurCase = 15;
constexpr int EcartCases = 5;

// The multiplication comes first to keep integer precision: 320 * 8 / 10 - 10 gives 246 pixels.
int LargeurControle()
{
    return LargeurFrame * 8 / 10 - Marge;
}

void Signaler(const QString& AMessage)
{
    OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace

TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(QWidget* AParent) : TSXSkinFrame(AParent)
{
    setObjectName(QStringLiteral("TFrameDeSaisieDiverse"));
    resize(LargeurFrame, HauteurFrame);
    auto* couche = new QVBoxLayout(this);
    couche->setContentsMargins(0, 0, 0, 0);
    // release() leaves the widget to its Qt parent, which deletes it; an owning pointer kept here
    // as well would delete it twice.
    ScrollBox = FairePossede<TSXbsSkinScrollBox>(this).release();
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The content keeps its own size instead of following the view, which is what lets a long
    // column of boxes scroll.
    ScrollBox->setWidgetResizable(false);
    couche->addWidget(ScrollBox);
    // Created without a parent because setWidget below takes ownership.
    FContenu = FairePossede<QWidget>().release();
    FContenu->resize(LargeurFrame, HauteurFrame);
    ScrollBox->setWidget(FContenu);

    ComboSaisie = FairePossede<TSXbsSkinComboBox>(FContenu).release();
    ComboSaisie->setObjectName(QStringLiteral("ComboSaisie"));
    EditChaine = FairePossede<TSXbsSkinEdit>(FContenu).release();
    EditChaine->setObjectName(QStringLiteral("EditChaine"));
    EditNumerique = FairePossede<TSXbsSkinNumericEdit>(FContenu).release();
    EditNumerique->setObjectName(QStringLiteral("EditNumerique"));
    EditDate = FairePossede<TSXbsSkinDateEdit>(FContenu).release();
    EditDate->setObjectName(QStringLiteral("EditDate"));
    ScrollBarVerticale = FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, this).release();
    ScrollBarHorizontale = FairePossede<TSXbsSkinScrollBar>(Qt::Horizontal, this).release();
    for (QWidget* c : {static_cast<QWidget*>(ComboSaisie), static_cast<QWidget*>(EditChaine),
                       static_cast<QWidget*>(EditNumerique), static_cast<QWidget*>(EditDate),
                       static_cast<QWidget*>(ScrollBarVerticale), static_cast<QWidget*>(ScrollBarHorizontale)})
        c->hide();
    // Enter in a typed value goes to the OK button.
    EditChaine->installEventFilter(this);
    EditNumerique->installEventFilter(this);
}

TFrameDeSaisieDiverse::~TFrameDeSaisieDiverse() = default;

void TFrameDeSaisieDiverse::ViderCases()
{
    // The boxes are the content's children: freed here, before the next set's.
    for (TSXSkinCheckBox* c : FListeCB)
        Possede<TSXSkinCheckBox> liberee(c);
    // The pointers dangle once the boxes are deleted, and LireValeur walks this list.
    FListeCB.clear();
}

// Only notes which control is to have the focus; showEvent gives it once the frame is shown.
void TFrameDeSaisieDiverse::Placer(QWidget* AControle)
{
    AControle->move(Marge, Marge);
    AControle->resize(LargeurControle(), AControle->sizeHint().height());
    AControle->show();
    FControlFocused = AControle;
}

// Names in AListeValeurs change the control: an integer becomes an index into a combo box, a set
// becomes one box per name. The other types ignore the list. State from an earlier call is reset
// first, so the frame can be prepared again.
void TFrameDeSaisieDiverse::Preparer(TypeSaisieDiverse AType, const void* AValeur, int ATaille,
                                     const QStringList& AListeValeurs)
{
    FTypeASaisir = AType;
    FListeValeurs = AListeValeurs;
    FTaille = ATaille;
    for (QWidget* c : {static_cast<QWidget*>(ComboSaisie), static_cast<QWidget*>(EditChaine),
                       static_cast<QWidget*>(EditNumerique), static_cast<QWidget*>(EditDate)})
        c->hide();
    ViderCases();
    FControlFocused = nullptr;
    int hauteur = HauteurFrame;
    switch (AType) {
    case TypeSaisieDiverse::Entier:
    case TypeSaisieDiverse::Cardinal: {
        // Widened to 64 bits so that both ranges fit: 4294967295 would not survive in an int32_t.
        const int64_t valeur = AType == TypeSaisieDiverse::Entier ? int64_t(*static_cast<const int32_t*>(AValeur))
                                                                  : int64_t(*static_cast<const uint32_t*>(AValeur));
        if (!AListeValeurs.isEmpty()) {
            ComboSaisie->InitClear();
            for (const QString& nom : AListeValeurs)
                ComboSaisie->InitAddStrComboBox(nom);
            // A value outside the list selects nothing: with 3 names, 3 or -1 gives index -1, and
            // LireValeur refuses it until a name is chosen.
            ComboSaisie->InitIndex(valeur >= 0 && valeur < AListeValeurs.size() ? int(valeur) : -1);
            Placer(ComboSaisie);
        } else {
            EditNumerique->SetValueType(TValueType::vtInteger);
            EditNumerique->InitText(QString::number(valeur));
            Placer(EditNumerique);
        }
        break;
    }
    case TypeSaisieDiverse::Int64:
        // Shown as text, which keeps every digit; a double is exact for integers only up to 2^53.
        EditChaine->setText(QString::number(*static_cast<const int64_t*>(AValeur)));
        Placer(EditChaine);
        break;
    case TypeSaisieDiverse::Extended:
        EditNumerique->SetValueType(TValueType::vtFloat);
        EditNumerique->SetDecimal(15);
        FValeurExtended = *static_cast<const long double*>(AValeur);
        EditNumerique->SetValue(double(FValeurExtended));
        // Taken after the decimals and the value are set, so it is the text as the edit formats
        // it; LireValeur compares against it to detect a change.
        FTexteInitial = EditNumerique->text();
        Placer(EditNumerique);
        break;
    case TypeSaisieDiverse::Chaine:
        EditChaine->setText(*static_cast<const QString*>(AValeur));
        Placer(EditChaine);
        break;
    case TypeSaisieDiverse::Ensemble: {
        const auto& ensemble = *static_cast<const TypeByteSet*>(AValeur);
        if (!AListeValeurs.isEmpty()) {
            // Each box advances by 20 pixels. Three boxes end at 70, giving content and frame a
            // height of 80; thirteen end at 270, so the content is 280 high while the frame stops
            // at 260 and scrolls.
            int haut = Marge;
            for (int i = 0; i < AListeValeurs.size(); ++i) {
                auto* c = FairePossede<TSXSkinCheckBox>(FContenu).release();
                c->setObjectName(QStringLiteral("CaseMembre%1").arg(i));
                c->SetCaption(AListeValeurs.at(i));
                // The position in the list is the member's number in the set; LireValeur uses the
                // same mapping in reverse.
                c->InitialiserChecked(ensemble.Contient(i));
                c->move(Marge, haut);
                c->resize(LargeurControle(), HauteurCase);
                c->show();
                FListeCB.push_back(c);
                haut += HauteurCase + EcartCases;
            }
            FControlFocused = FListeCB.empty() ? nullptr : FListeCB.front();
            hauteur = std::min(HauteurMaxFrame, haut + Marge);
            FContenu->resize(LargeurFrame, haut + Marge);
        } else {
            QString texte;
            if (!TEncodageSetOf::EncoderSetOfEnCHaine(texte, ensemble))
                texte.clear();
            EditChaine->setText(texte);
            Placer(EditChaine);
        }
        break;
    }
    case TypeSaisieDiverse::Date:
        EditDate->InitDate(*static_cast<const TDateTime*>(AValeur));
        Placer(EditDate);
        break;
    }
    // Brings the content back to its plain height, which a set shown earlier as boxes may have
    // enlarged.
    if (AType != TypeSaisieDiverse::Ensemble || AListeValeurs.isEmpty())
        FContenu->resize(LargeurFrame, HauteurFrame);
    resize(LargeurFrame, hauteur);
}

// Each branch converts into a local and writes through AValeur only after its checks, so a refusal
// leaves the caller's value as it was. Refused input is reported to the user before false is
// returned.
bool TFrameDeSaisieDiverse::LireValeur(void* AValeur) const
{
    const auto illisible = [](const QString& ATexte) {
        Signaler(QString::fromUtf8(M::ValeurIllisible).arg(ATexte));
        return false;
    };
    switch (FTypeASaisir) {
    case TypeSaisieDiverse::Entier:
    case TypeSaisieDiverse::Cardinal: {
        int64_t valeur = 0;
        if (!FListeValeurs.isEmpty()) {
            if (ComboSaisie->ItemIndex() < 0) {
                Signaler(QString::fromUtf8(M::AucuneValeurChoisie));
                return false;
            }
            valeur = ComboSaisie->ItemIndex();
        } else {
            bool ok = false;
            // Parsed as 64 bits, then checked against the target's range: 3000000000 is accepted
            // for Cardinal and refused for Entier, and -1 is refused for Cardinal. Empty text
            // fails the parse itself.
            valeur = EditNumerique->text().trimmed().toLongLong(&ok);
            const bool entier = FTypeASaisir == TypeSaisieDiverse::Entier;
            const int64_t min = entier ? std::numeric_limits<int32_t>::min() : 0;
            // The two limits meet in an unsigned 32-bit type, which holds both, before being
            // widened.
            const int64_t max = entier ? std::numeric_limits<int32_t>::max() : std::numeric_limits<uint32_t>::max();
            if (!ok || valeur < min || valeur > max)
                return illisible(EditNumerique->text());
        }
        if (FTypeASaisir == TypeSaisieDiverse::Entier)
            *static_cast<int32_t*>(AValeur) = int32_t(valeur);
        else
            *static_cast<uint32_t*>(AValeur) = uint32_t(valeur);
        return true;
    }
    case TypeSaisieDiverse::Int64: {
        bool ok = false;
        // Text beyond the 64-bit range clears ok just as malformed text does.
        const qlonglong valeur = EditChaine->text().trimmed().toLongLong(&ok);
        if (!ok)
            return illisible(EditChaine->text());
        *static_cast<int64_t*>(AValeur) = valeur;
        return true;
    }
    case TypeSaisieDiverse::Extended: {
        // The value as it came when its text was not changed: the edit shows a double.
        if (EditNumerique->text() == FTexteInitial) {
            *static_cast<long double*>(AValeur) = FValeurExtended;
            return true;
        }
        long double valeur = 0;
        // Parsed with the edit's own format, so the separators match what it displays, and
        // straight into a long double, without passing through double. Infinities and NaN are
        // refused.
        if (!TryStrToFloat(EditNumerique->text().trimmed(), valeur, EditNumerique->Format()) || !std::isfinite(valeur))
            return illisible(EditNumerique->text());
        *static_cast<long double*>(AValeur) = valeur;
        return true;
    }
    case TypeSaisieDiverse::Chaine:
        *static_cast<QString*>(AValeur) = EditChaine->text();
        return true;
    case TypeSaisieDiverse::Ensemble: {
        // Starts empty, so a box left unticked removes its member.
        TypeByteSet ensemble;
        if (!FListeValeurs.isEmpty()) {
            for (size_t i = 0; i < FListeCB.size(); ++i)
                if (FListeCB[i]->Checked())
                    ensemble.Inclure(int(i));
        } else if (!TEncodageSetOf::DecoderChaineEnSetOf(EditChaine->text(), ensemble)) {
            return illisible(EditChaine->text());
        }
        *static_cast<TypeByteSet*>(AValeur) = ensemble;
        return true;
    }
    case TypeSaisieDiverse::Date:
        // A zero date counts as an incomplete entry.
        if (EditDate->Date().Valeur() == 0) {
            Signaler(QString::fromUtf8(M::DateIncomplete));
            return false;
        }
        *static_cast<TDateTime*>(AValeur) = EditDate->Date();
        return true;
    }
    return false;
}

void TFrameDeSaisieDiverse::showEvent(QShowEvent* AEvent)
{
    TSXSkinFrame::showEvent(AEvent);
    if (FControlFocused)
        FControlFocused->setFocus();
    ScrollBarVerticale->hide();
    ScrollBarHorizontale->hide();
    FContenu->updateGeometry();
    // The content has no layout, so adjustSize fits it around its visible children.
    ScrollBox->widget()->adjustSize();
}

bool TFrameDeSaisieDiverse::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(AEvent)->key();
        // Qt reports the main key as Key_Return and the keypad one as Key_Enter. Outside a dialog
        // the key goes on to the edit as usual.
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
            if (TSXCustomBoiteDeDialogue* boite = TSXCustomBoiteDeDialogue::GetBoiteDeDialogueParent(this)) {
                boite->SetBoutonFocused(TSXBDBouton::SXBOK);
                return true;
            }
    }
    return TSXSkinFrame::eventFilter(AObjet, AEvent);
}

// Answers true only after OK with a readable value; cancelling and a refused value both answer
// false.
bool SaisirValeur(TSXbsSkinData* ASkin, void* AValeur, const QString& ATitre, int ATaille,
                  const QStringList& AListeValeurs, TypeSaisieDiverse AType, QWidget* AParent)
{
    TSXSkinBoiteDeDialogue boite(AParent ? AParent->window() : nullptr, ASkin, CreerCadre<TFrameDeSaisieDiverse>(),
                                 ATitre, BitBouton(TSXBDBouton::SXBOK) | BitBouton(TSXBDBouton::SXBCancel));
    auto* frame = dynamic_cast<TFrameDeSaisieDiverse*>(boite.Cadre());
    if (!frame)
        return false;
    // Must precede RetaillerBoite, since the frame's height, 60 to 260, is settled here.
    frame->Preparer(AType, AValeur, ATaille, AListeValeurs);
    boite.RetaillerBoite();
    // Centred on the parent widget itself, not on its window, and after resizing because half the
    // final size is subtracted.
    if (AParent) {
        const QPoint centre = AParent->mapToGlobal(AParent->rect().center());
        boite.move(centre.x() - boite.width() / 2, centre.y() - boite.height() / 2);
    }
    // The value reaches AValeur only when it reads whole.
    return boite.Afficher(true) == mrOk && frame->LireValeur(AValeur);
}

} // namespace orv
