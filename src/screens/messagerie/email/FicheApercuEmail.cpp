/*
 * Previews a series of mails in a read-only form of fixed width, one subject and body at a time.
 * Ajouter fills two parallel lists, then Executer runs Preparer, which sets the captions and
 * arrows and shows the first pair, and opens the form. The arrows go through Montrer, which checks
 * the bounds and is where FCurrent changes.
 */
#include "screens/messagerie/email/FicheApercuEmail.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "platform/rtl/Possede.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/dialogues/TitreFermetureSeule.h"

#include <QLabel>

namespace orv {

namespace {

constexpr int Largeur = 520;
constexpr int Marge = 8;
constexpr int HauteurLigne = 22;
constexpr int LargeurBouton = 80;
constexpr int LargeurFleche = 30;
// The client area below which the form is never made.
constexpr int HauteurMinimale = 300;

} // namespace

TFicheApercuEmail::TFicheApercuEmail(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheApercuEmail"));
    TitreFermetureSeule(*this);
    QWidget* client = Client();
    LabelObjet = FairePossede<QLabel>(client).release();
    EditObjet = ControleNomme<TSXSkinMemo>(client, "EditObjet");
    EditObjet->setReadOnly(true);
    EditObjet->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoCorpsMessage = ControleNomme<TSXSkinMemoScrollBars>(client, "MemoCorpsMessage");
    MemoCorpsMessage->SetReadOnly(true);
    MemoCorpsMessage->SetScrollBars(TScrollStyle::ssVertical);
    ButtonFermer = ControleNomme<TSXbsSkinButton>(client, "ButtonFermer");
    ButtonFermer->OnClick = [this] { hide(); };
    BtnPrec = ControleNomme<TSXbsSkinButton>(client, "BtnPrec");
    BtnPrec->SetCaption(QStringLiteral("<"));
    BtnPrec->OnClick = [this] { Montrer(FCurrent - 1); };
    BtnSuiv = ControleNomme<TSXbsSkinButton>(client, "BtnSuiv");
    BtnSuiv->SetCaption(QStringLiteral(">"));
    BtnSuiv->OnClick = [this] { Montrer(FCurrent + 1); };
    SetResizeable(true);
    Client()->setMinimumHeight(HauteurMinimale);
    Client()->setMinimumWidth(Largeur);
    // Equal minimum and maximum pin the width at 520, so a resize can change the height alone,
    // from 300 up.
    Client()->setMaximumWidth(Largeur);
    SetTailleClient(Largeur, 360);
}

void TFicheApercuEmail::Ajouter(const QString& AObjet, const QString& ATexte)
{
    // Both lists grow together, so one index names the subject and the body of the same mail;
    // Montrer checks the size of FObjets only.
    FObjets.push_back(AObjet);
    FContenus.push_back(ATexte);
}

void TFicheApercuEmail::Preparer()
{
    SetCaption(QStringLiteral("Aperçu de l'Email"));
    LabelObjet->setText(QStringLiteral("Objet :"));
    ButtonFermer->SetCaption(QStringLiteral("Fermer"));
    const bool plusieurs = FObjets.size() > 1;
    BtnPrec->setVisible(plusieurs);
    BtnSuiv->setVisible(plusieurs);
    Montrer(0);
}

void TFicheApercuEmail::Executer()
{
    Preparer();
    Afficher();
}

void TFicheApercuEmail::Montrer(int AIndex)
{
    // Also the path of an empty list, since Preparer still asks for index 0: both arrows go dead,
    // and the texts and FCurrent stay as they were. With three pairs, index 2 passes and leaves
    // only the left arrow enabled, as 2 + 1 < 3 is false.
    if (AIndex < 0 || AIndex >= int(FObjets.size())) {
        BtnPrec->setEnabled(false);
        BtnSuiv->setEnabled(false);
        return;
    }
    FCurrent = AIndex;
    EditObjet->setPlainText(FObjets[AIndex]);
    MemoCorpsMessage->SetText(FContenus[AIndex]);
    BtnPrec->setEnabled(AIndex > 0);
    BtnSuiv->setEnabled(AIndex + 1 < int(FObjets.size()));
}

void TFicheApercuEmail::DisposerClient()
{
    const QSize taille = Client()->size();
    const int largeur = taille.width() - 2 * Marge;
    LabelObjet->setGeometry(Marge, Marge, 60, HauteurLigne);
    EditObjet->setGeometry(Marge + 64, Marge, largeur - 64, HauteurLigne);
    const int yBas = taille.height() - Marge - HauteurLigne;
    // At a client height of 360, yBas is 330 and the body runs from 38 for 284 pixels, ending at
    // 322, one margin above the buttons.
    MemoCorpsMessage->setGeometry(Marge, 2 * Marge + HauteurLigne, largeur, yBas - 3 * Marge - HauteurLigne);
    BtnPrec->setGeometry(Marge, yBas, LargeurFleche, HauteurLigne);
    BtnSuiv->setGeometry(2 * Marge + LargeurFleche, yBas, LargeurFleche, HauteurLigne);
    ButtonFermer->setGeometry(taille.width() - Marge - LargeurBouton, yBas, LargeurBouton, HauteurLigne);
}

} // namespace orv
