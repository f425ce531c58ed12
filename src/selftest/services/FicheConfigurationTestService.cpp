/*
 * Builds a modal form of two mode buttons, four check boxes and one OK button, then lets the
 * caller read the choices back from the controls themselves. No separate copy of the settings is
 * kept, so the getters are valid for as long as the dialog object lives, before or after exec. The
 * constructor sets the defaults, and a caller that never shows the dialog reads those.
 */
#include "selftest/services/FicheConfigurationTestService.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "platform/rtl/Possede.h"
#include "selftest/services/Messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orv {

namespace {

namespace M = MessagesTestService;

// Makes one captioned control of the form; T needs a constructor taking the parent, SetCaption and
// SetAutoSize.
template <class T>
T* Case(QWidget* AParent, const char* ANom, const char* ACaption)
{
    // The parent widget owns the control and deletes it, so the smart pointer gives it up at once.
    auto* c = FairePossede<T>(AParent).release();
    c->setObjectName(QString::fromLatin1(ANom));
    c->SetCaption(QString::fromUtf8(ACaption));
    c->SetAutoSize(true);
    // The box sizes itself to its caption; the layout keeps that size (the skinned boxes give
    // no size hint, so the dialog would otherwise be laid out cut to nothing).
    c->setMinimumSize(c->size());
    return c;
}

} // namespace

TFicheConfigurationTestService::TFicheConfigurationTestService(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("FicheConfigurationTestService"));
    setWindowTitle(QString::fromUtf8(M::TitreConfiguration));
    setModal(true);
    auto* couche = new QVBoxLayout(this);
    RBModeStandard = Case<TSXSkinRadioButton>(this, "RBModeStandard", M::ModeStandard);
    RBModeTransaction = Case<TSXSkinRadioButton>(this, "RBModeTransaction", M::ModeTransaction);
    // The same index puts both modes in one group, as alternatives to each other.
    RBModeStandard->SetGroupeIndex(1);
    RBModeTransaction->SetGroupeIndex(1);
    CBGestionCacheFichierPhysique = Case<TSXSkinCheckBox>(this, "CBGestionCacheFichierPhysique", M::GestionCache);
    CBVerifierEcritureBase = Case<TSXSkinCheckBox>(this, "CBVerifierEcritureBase", M::VerifierEcriture);
    CBComparerBaseMemoire = Case<TSXSkinCheckBox>(this, "CBComparerBaseMemoire", M::ComparerBaseMemoire);
    CBComparerBaseMemoireEtFichier =
        Case<TSXSkinCheckBox>(this, "CBComparerBaseMemoireEtFichier", M::ComparerBaseMemoireEtFichier);
    // The order of this list is the order on screen, from top to bottom.
    for (QWidget* w : std::initializer_list<QWidget*>{RBModeStandard, RBModeTransaction, CBGestionCacheFichierPhysique,
                                                      CBVerifierEcritureBase, CBComparerBaseMemoire,
                                                      CBComparerBaseMemoireEtFichier})
        couche->addWidget(w);
    // The initial states: the fast mode with the cache; nothing compares bases in this edition.
    RBModeTransaction->SetChecked(true);
    CBGestionCacheFichierPhysique->SetChecked(true);
    CBVerifierEcritureBase->SetChecked(false);
    CBComparerBaseMemoire->SetChecked(false);
    // Disabled as well as unchecked, so the user cannot tick it and its getter stays false unless
    // code changes it.
    CBComparerBaseMemoire->setEnabled(false);
    CBComparerBaseMemoireEtFichier->SetChecked(false);
    CBComparerBaseMemoireEtFichier->setEnabled(false);
    BtnOK = FairePossede<TSXbsSkinButton>(this).release();
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->SetCaption(QString::fromUtf8(M::Ok));
    // Capturing this is sound because the button is a child of the dialog and goes with it.
    BtnOK->OnClick = [this] { accept(); };
    BtnOK->setMinimumSize(BtnOK->size());
    auto* boutons = new QHBoxLayout();
    boutons->addStretch();
    boutons->addWidget(BtnOK);
    couche->addLayout(boutons);
}

// The control pointers own nothing; QWidget deletes the children.
TFicheConfigurationTestService::~TFicheConfigurationTestService() = default;

// Only the transaction button is read: false means the standard mode, whatever the other button
// shows.
bool TFicheConfigurationTestService::GetModeTransaction() const
{
    return RBModeTransaction->Checked();
}

bool TFicheConfigurationTestService::GetVerifierEcritureBase() const
{
    return CBVerifierEcritureBase->Checked();
}

bool TFicheConfigurationTestService::GetComparerBaseMemoire() const
{
    return CBComparerBaseMemoire->Checked();
}

bool TFicheConfigurationTestService::GetComparerBaseMemoireEtFichier() const
{
    return CBComparerBaseMemoireEtFichier->Checked();
}

// True by default. In standard mode it also decides whether SetUp frees the old base itself.
bool TFicheConfigurationTestService::GetGestionCacheFichierPhysique() const
{
    return CBGestionCacheFichierPhysique->Checked();
}

} // namespace orv
