/*
 * Builds the news window and keeps the received HTML from loading anything or opening links by
 * itself. The browser gets a document whose resource requests are answered with nothing, and its
 * link clicks go to OuvrirURLAutorisee instead of being followed. The title button and the close
 * button only hide the form, so the caller can still read the check box once the window is closed.
 * The colours of the current skin are offered as extra style text for the caller to put in the
 * page.
 */
#include "app/infosdyn/FicheSkinneeBrowser.h"

#include "app/infosdyn/Messages.h"

#include "app/information/OuvreurURL.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

// A document that loads nothing: the received HTML is shown as text, and the pictures or style
// sheets it names are neither fetched nor read from disk. (The document itself reads local files
// when its browser answers nothing, so the refusal is made here, not in the browser.)
class TDocumentSansChargement : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

class TNavigateurSansChargement : public QTextBrowser
{
public:
    explicit TNavigateurSansChargement(QWidget* AParent) : QTextBrowser(AParent)
    {
        // The document must be replaced before any HTML is set, since the default one would load
        // resources its own way. The browser is its parent and frees it.
        setDocument(FairePossede<TDocumentSansChargement>(this).release());
    }
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// 0x00FF8040 gives "#4080ff": the low byte 0x40 is the red, 0x80 the green and 0xFF the blue.
QString CouleurHtml(int32_t ACouleur)
{
    // Windows colour values: red in the low byte.
    return QString::asprintf("#%.2x%.2x%.2x", ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

} // namespace

TFicheSkinneeBrowser::TFicheSkinneeBrowser(QWidget* AParent) : TSXSkinFormArrondie(AParent, infosdyn::MsgMessages())
{
    SetResizeable(true);
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { hide(); };

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    colonne->setContentsMargins(0, 0, 0, 0);
    auto* navigateur = FairePossede<TNavigateurSansChargement>(Client()).release();
    // With both settings off the browser does not navigate on a click: it only emits
    // anchorClicked, which leaves the decision to the handler below.
    navigateur->setOpenLinks(false);
    navigateur->setOpenExternalLinks(false);
    connect(navigateur, &QTextBrowser::anchorClicked, this,
            [](const QUrl& AUrl) { OuvrirURLAutorisee(AUrl, SchemasWebEtMail()); });
    FNavigateur = navigateur;
    colonne->addWidget(FNavigateur, 1);

    auto* panel = FairePossede<QWidget>(Client()).release();
    panel->setFixedHeight(41);
    auto* ligne = FairePossede<QHBoxLayout>(panel).release();
    FCBMessageLus = FairePossede<TSXSkinCheckBox>(panel).release();
    FCBMessageLus->SetCaption(infosdyn::MsgMarquerLus());
    FCBMessageLus->setMinimumWidth(250);
    ligne->addWidget(FCBMessageLus);
    ligne->addStretch(1);
    FBtnFermer = FairePossede<TSXbsSkinButton>(panel).release();
    // The dictionary's text comes first; the built-in one serves when the dictionary gives an
    // empty text, so the button is never left blank for that reason.
    const QString fermer = Txt_(u"WinConstFermer");
    FBtnFermer->SetCaption(fermer.isEmpty() ? infosdyn::MsgFermer() : fermer);
    FBtnFermer->SetDefault(true);
    FBtnFermer->setFixedSize(75, 25);
    FBtnFermer->OnClick = [this] { hide(); };
    ligne->addWidget(FBtnFermer);
    colonne->addWidget(panel);
    // The difference between the form's height and its client area's is added, so that 459 counts
    // for the client area alone.
    resize(668, 459 + (height() - Client()->height()));
}

void TFicheSkinneeBrowser::Afficher()
{
    TSXSkinFormArrondie::Afficher();
}

void TFicheSkinneeBrowser::SetHTML(const QString& AHTML)
{
    // setHtml changes the content of the document already in place, so the refusal to load set up
    // in the constructor still applies to each new page.
    FNavigateur->setHtml(AHTML);
}

// Gives an empty text when there is no skin data, and the page then keeps the default colours.
QString TFicheSkinneeBrowser::StylesSupplementaires()
{
    const TSXbsSkinData* skin = SXSkinInformations().GetSXSkinData();
    if (!skin)
        return {};
    const TJeuxCouleurs& j = skin->SkinJeuxCouleurs();
    return QStringLiteral("BODY {scrollbar-face-color:%1; scrollbar-track-color:%2; scrollbar-arrow-color:%3;"
                          "scrollbar-shadow-color:%4; scrollbar-highlight-color:%5; scrollbar-3dlight-color:%6; "
                          "scrollbar-darkshadow-color:%7;")
        .arg(CouleurHtml(j.CouleurFoncee), CouleurHtml(j.CouleurLight), CouleurHtml(j.CouleurLight),
             CouleurHtml(j.CouleurFoncee), CouleurHtml(j.CouleurMoyen2), CouleurHtml(j.CouleurMoyen1),
             CouleurHtml(0));
}

void TFicheSkinneeBrowser::SetAvecCommandeMessagesLus(bool AAvec)
{
    FCBMessageLus->setVisible(AAvec);
}

bool TFicheSkinneeBrowser::LesMessagesSontLus()
{
    return FCBMessageLus->Checked();
}

} // namespace orv
