/*
 * Takes the user through the unknown words of the editor's text one at a time. FVerification finds
 * the words and carries out the user's choice; Avancer asks it for the next one, selects it in the
 * editor and fills the fields, or hides the dialogue when none is left. Executer starts the walk,
 * and the replace and ignore buttons settle the current word before calling Avancer again.
 */
#include "screens/messagerie/editeur/DialogueOrthographe.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/editeur/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int KHauteurBoutonsOrthographe = 26;

} // namespace

using namespace editeurcourrier;

TDialogueOrthographe::TDialogueOrthographe(QTextEdit& AEditeur, const TModuleCorrecteurOrthographique& AModule,
                                           const TBaliseIgnore* AIgnore, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, TxtTitreOrthographe()), FEditeur(AEditeur),
      FVerification(*AEditeur.document(), AModule, AIgnore)
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    // Closing hides the dialogue and does not destroy it.
    OnBoutonFermerTitreClick = [this] { hide(); };
    auto* colonne = new QVBoxLayout(Client());
    colonne->setContentsMargins(8, 6, 8, 8);
    auto* grille = new QGridLayout();
    grille->addWidget(new QLabel(TxtMotInconnu(), Client()), 0, 0);
    LabelMot = new QLabel(Client());
    QFont gras = LabelMot->font();
    gras.setBold(true);
    LabelMot->setFont(gras);
    grille->addWidget(LabelMot, 0, 1);
    grille->addWidget(new QLabel(TxtRemplacerPar(), Client()), 1, 0);
    EditRemplacement = FairePossede<TSXbsSkinEdit>(Client()).release();
    grille->addWidget(EditRemplacement, 1, 1);
    grille->addWidget(new QLabel(TxtSuggestions(), Client()), 2, 0, Qt::AlignTop);
    ListeSuggestions = new QListWidget(Client());
    ListeSuggestions->setMinimumSize(220, 110);
    grille->addWidget(ListeSuggestions, 2, 1);
    colonne->addLayout(grille);
    // The replace button reads the edit, not the list, so a picked suggestion is copied there,
    // where the user can still change it.
    connect(ListeSuggestions, &QListWidget::currentTextChanged, this,
            [this](const QString& ATexte) { EditRemplacement->setText(ATexte); });

    auto* boutons = new QHBoxLayout();
    const auto bouton = [this, boutons](const QString& ACaption, std::function<void()> AClic) {
        TSXbsSkinButton* b = FairePossede<TSXbsSkinButton>(Client()).release();
        b->SetCaption(ACaption);
        b->OnClick = std::move(AClic);
        // Laid out with no size of its own, a skinned button gets no room: out of a user's reach.
        b->setFixedSize(b->LargeurDuBouton(), KHauteurBoutonsOrthographe);
        boutons->addWidget(b);
        return b;
    };
    BtnRemplacer = bouton(TxtRemplacer(), [this] {
        FVerification.Remplacer(EditRemplacement->text());
        Avancer();
    });
    BtnIgnorer = bouton(TxtIgnorer(), [this] {
        FVerification.Ignorer();
        Avancer();
    });
    BtnIgnorerTout = bouton(TxtIgnorerTout(), [this] {
        FVerification.IgnorerTout();
        Avancer();
    });
    boutons->addStretch();
    BtnFermer = bouton(TxtFermer(), [this] { hide(); });
    colonne->addLayout(boutons);
}

bool TDialogueOrthographe::Avancer()
{
    if (!FVerification.Suivante()) {
        // Reached when no word remains, possibly on the first call; the fields are emptied so that
        // the last word does not linger.
        FTermine = true;
        LabelMot->clear();
        ListeSuggestions->clear();
        EditRemplacement->clear();
        hide();
        return false;
    }
    // The word shown selected in the editor.
    FEditeur.setTextCursor(FVerification.Curseur());
    FEditeur.ensureCursorVisible();
    LabelMot->setText(FVerification.Mot());
    ListeSuggestions->clear();
    ListeSuggestions->addItems(FVerification.Suggestions());
    // Set after the list is cleared and filled, since a change of current item writes to the edit
    // too. With no suggestion the word itself stays there; otherwise selecting row 0 replaces it
    // with the first suggestion.
    EditRemplacement->setText(FVerification.Mot());
    if (ListeSuggestions->count() > 0)
        ListeSuggestions->setCurrentRow(0);
    return true;
}

bool TDialogueOrthographe::Executer()
{
    // With no unknown word the dialogue is never shown, and false tells the caller so.
    if (!Avancer())
        return false;
    Afficher();
    return true;
}

} // namespace orv
