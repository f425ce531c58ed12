/*
 * Shows a query in a resizable memo and holds a copy of it that follows each change of the text.
 * SetRequeteSql comes first, then Executer, which places the window, shows it and returns the
 * result stored by Terminer. Cancelling does not bring the earlier query back: the caller decides
 * from the result whether to read RequeteSql. The world passed to the constructor is kept by
 * reference for the window's placement, so it must outlive the editor.
 */
#include "exchange/dialogues/sql/FicheEditerSQL.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/automatique/PlacementFicheEchange.h"
#include "exchange/dialogues/import/MondeImport.h"
#include "exchange/dialogues/sql/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QHBoxLayout>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int KBordure = 8;
constexpr int KHauteurBoutons = 41;
constexpr int KLargeurMin = 650;
constexpr int KHauteurMemoMin = 300;

} // namespace

TFicheEditerSQL::TFicheEditerSQL(IMondeImport& AMonde, QWidget* AParent) : TSXSkinFormArrondie(AParent), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheEditerSQL"));
    SetCaption(LoadResString(FicheEditerSQL_RS_Titre));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    SetResizeable(true);
    OnBoutonFermerTitreClick = [this] { Terminer(mrCancel); };

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    // No bottom margin here: the button panel below brings its own 8 pixels above and below, and
    // 41 - 2 * 8 leaves exactly the 25 pixels of a button.
    colonne->setContentsMargins(KBordure, KBordure, KBordure, 0);
    colonne->setSpacing(0);
    EditRequeteSQL = FairePossede<TSXSkinMemo>(Client()).release();
    EditRequeteSQL->setObjectName(QStringLiteral("EditRequeteSQL"));
    connect(EditRequeteSQL, &QPlainTextEdit::textChanged, this, [this] { FRequeteSql = EditRequeteSQL->toPlainText(); });
    // The stretch of 1 gives the memo all the height gained when the window grows, the button
    // panel being of fixed height.
    colonne->addWidget(EditRequeteSQL, 1);

    FPanelBoutons = FairePossede<QWidget>(Client()).release();
    FPanelBoutons->setFixedHeight(KHauteurBoutons);
    auto* ligne = FairePossede<QHBoxLayout>(FPanelBoutons).release();
    ligne->setContentsMargins(0, KBordure, 0, KBordure);
    ligne->addStretch(1);
    auto bouton = [this](const QString& ATexte) {
        auto* b = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
        b->SetCaption(ATexte);
        b->setFixedSize(75, 25);
        return b;
    };
    BtnValider = bouton(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")));
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] { Terminer(mrOk); };
    BtnFermer = bouton(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")));
    BtnFermer->SetCancel(true);
    BtnFermer->OnClick = [this] { Terminer(mrCancel); };
    ligne->addWidget(BtnValider);
    ligne->addWidget(BtnFermer);
    auto* poignee = FairePossede<QSizeGrip>(FPanelBoutons).release();
    poignee->setFixedSize(12, 12);
    ligne->addWidget(poignee, 0, Qt::AlignBottom);
    colonne->addWidget(FPanelBoutons);

    // The least client height is 300 + 41 + 8 = 349: memo, buttons and top margin. The window
    // opens at this least size unless a placement is restored.
    Client()->setMinimumSize(KLargeurMin, KHauteurMemoMin + KHauteurBoutons + KBordure);
    resize(KLargeurMin + (width() - Client()->width()), KHauteurMemoMin + KHauteurBoutons + KBordure + (height() - Client()->height()));
}

TFicheEditerSQL::~TFicheEditerSQL() = default;

void TFicheEditerSQL::SetRequeteSql(const QString& ARequete)
{
    FRequeteSql = ARequete;
    // Setting the text emits textChanged, so FRequeteSql is written again from the memo: a query
    // given with CR LF line ends is read back with plain LF.
    EditRequeteSQL->setPlainText(ARequete);
}

int32_t TFicheEditerSQL::Executer()
{
    FModalResult = mrCancel;
    // Centred only when the world has no placement to restore.
    if (!FMonde.RestaurerPlacement(*this))
        CentrerFicheEchange(*this);
    Afficher();
    return FModalResult;
}

void TFicheEditerSQL::Terminer(int32_t AResultat)
{
    FModalResult = AResultat;
    // Saved before hiding, while the window still stands where the user left it, and for a
    // cancelled edit as well as for a validated one.
    FMonde.SauverPlacement(*this);
    hide();
}

} // namespace orv
