#include "printing/cadres/FrameImpEnTeteEmail.h"

#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/Messages.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/cibleemail/OptionsEmailOV.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace orv {

using namespace cadres;

namespace {

const QString CleSujet = QStringLiteral("EnTeteEmail.Sujet");
const QString CleCorps = QStringLiteral("EnTeteEmail.Corps");

} // namespace

TFrameImpEnTeteEmail::TFrameImpEnTeteEmail(QWidget* AParent) : TSXSkinFrame(AParent)
{
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(4, 4, 4, 4);
    LabelSujet = new QLabel(TxtSujet(), this);
    EditSujet = FairePossede<TSXbsSkinEdit>(this).release();
    EditSujet->setMaxLength(200);
    LabelCorps = new QLabel(TxtTexteDuMessage(), this);
    MemoCorps = FairePossede<TSXSkinMemo>(this).release();
    grille->addWidget(LabelSujet, 0, 0);
    grille->addWidget(EditSujet, 0, 1);
    grille->addWidget(LabelCorps, 1, 0, Qt::AlignTop);
    grille->addWidget(MemoCorps, 1, 1);
    QObject::connect(EditSujet, &QLineEdit::textChanged, this, [this](const QString& ATexte) {
        if (FOptions)
            FOptions->SetObjetTousDestinataires(ATexte);
    });
    QObject::connect(MemoCorps, &QPlainTextEdit::textChanged, this, [this] {
        if (FOptions)
            FOptions->SetContenuTousDestinataires(MemoCorps->toPlainText());
    });
}

void TFrameImpEnTeteEmail::Init(TOptionsEmailOV& AOptions, TypeGenreRessourceGrilleImp AGenre)
{
    FOptions = &AOptions;
    FGenre = AGenre;
    ActualiserAffichageAvecOptions();
}

void TFrameImpEnTeteEmail::LireOptions(const TProprietes& AProps)
{
    if (!FOptions)
        return;
    // The one subject and text this frame edits go to every kind of recipient.
    QString sujet = FOptions->TextesAffiches().Objet;
    QString corps = FOptions->TextesAffiches().Contenu;
    LireOptionImp(AProps, CleSujet, sujet);
    LireOptionImp(AProps, CleCorps, corps);
    FOptions->SetObjetTousDestinataires(sujet);
    FOptions->SetContenuTousDestinataires(corps);
}

void TFrameImpEnTeteEmail::EcrireOptions(TProprietes& AProps) const
{
    if (!FOptions)
        return;
    EcrireOptionImp(AProps, CleSujet, FOptions->TextesAffiches().Objet);
    EcrireOptionImp(AProps, CleCorps, FOptions->TextesAffiches().Contenu);
}

void TFrameImpEnTeteEmail::ActualiserAffichageAvecOptions()
{
    if (!FOptions)
        return;
    const QSignalBlocker b1(EditSujet);
    const QSignalBlocker b2(MemoCorps);
    EditSujet->setText(FOptions->TextesAffiches().Objet);
    MemoCorps->setPlainText(FOptions->TextesAffiches().Contenu);
}

} // namespace orv
