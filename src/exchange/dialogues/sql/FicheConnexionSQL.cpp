/*
 * Builds a connection string from four controls and, the other way round, fills the controls from
 * a string. The constructor places everything by hand and takes the list of drivers to offer,
 * which PilotesInstalles can supply. A caller sets the string, runs Executer and reads
 * ChaineConnexion when the result is mrOk. The buttons and the title's close button all end in
 * Terminer, which stores the result that Executer returns.
 */
#include "exchange/dialogues/sql/FicheConnexionSQL.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/sql/Messages.h"
#include "exchange/sql/ChaineConnexionSQL.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSqlDatabase>

namespace orv {

namespace {

// The designed sizes of the dialog, in pixels.
struct TDimensionsConnexionSQL
{
    int Marge = 12;
    int LargeurLibelle = 130;
    int LargeurSaisie = 300;
    int HauteurLigne = 22;
    // Step from the top of one row to the top of the next: with rows 22 pixels high it leaves 8
    // pixels between them.
    int Interligne = 30;
    int LargeurBouton = 85;
    int HauteurBouton = 25;
};

const TDimensionsConnexionSQL& DimensionsConnexion()
{
    static const TDimensionsConnexionSQL d;
    return d;
}

} // namespace

TFicheConnexionSQL::TFicheConnexionSQL(const QStringList& APilotes, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FPilotes(APilotes)
{
    setObjectName(QStringLiteral("FicheConnexionSQL"));
    SetCaption(LoadResString(FicheConnexionSQL_RS_Titre));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    SetResizeable(false);
    OnBoutonFermerTitreClick = [this] { Terminer(mrCancel); };
    const TDimensionsConnexionSQL& d = DimensionsConnexion();
    QWidget* client = Client();

    int y = d.Marge;
    // Places one row and moves y down for the next, y being captured by reference: the calls must
    // come in display order. The four rows start at 12, 42, 72 and 102 and leave y at 132. The
    // buddy link lets a mnemonic in the label give the focus to its control.
    const auto ligne = [&](const TResourceString& ALibelle, QWidget* ASaisie, const char* ANom) {
        auto* l = new QLabel(LoadResString(ALibelle), client);
        l->setGeometry(d.Marge, y + 2, d.LargeurLibelle, d.HauteurLigne);
        ASaisie->setObjectName(QString::fromLatin1(ANom));
        ASaisie->setGeometry(d.Marge + d.LargeurLibelle, y, d.LargeurSaisie, d.HauteurLigne);
        l->setBuddy(ASaisie);
        y += d.Interligne;
    };
    ComboPilote = FairePossede<TSXbsSkinComboBox>(client).release();
    ligne(FicheConnexionSQL_RS_Pilote, ComboPilote, "ComboPilote");
    for (const QString& p : FPilotes)
        ComboPilote->InitAddStrComboBox(p);
    // An empty driver list selects nothing (-1); index 0 would point at no item.
    ComboPilote->InitIndex(FPilotes.isEmpty() ? -1 : 0);
    EditServeur = FairePossede<TSXbsSkinEdit>(client).release();
    ligne(FicheConnexionSQL_RS_Serveur, EditServeur, "EditServeur");
    EditBase = FairePossede<TSXbsSkinEdit>(client).release();
    ligne(FicheConnexionSQL_RS_Base, EditBase, "EditBase");
    EditUtilisateur = FairePossede<TSXbsSkinEdit>(client).release();
    ligne(FicheConnexionSQL_RS_Utilisateur, EditUtilisateur, "EditUtilisateur");

    const int largeur = 2 * d.Marge + d.LargeurLibelle + d.LargeurSaisie;
    y += 6;
    const auto bouton = [&](const QString& ATexte, const char* ANom, int AX) {
        auto* b = FairePossede<TSXbsSkinButton>(client).release();
        b->setObjectName(QString::fromLatin1(ANom));
        b->SetCaption(ATexte);
        b->setGeometry(AX, y, d.LargeurBouton, d.HauteurBouton);
        return b;
    };
    // Made before BtnValider, whose position is computed from this button's left edge: the width
    // is 454, so this one starts at 357 and BtnValider at 357 - 8 - 85 = 264.
    BtnAnnuler = bouton(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")), "BtnAnnuler",
                        largeur - d.Marge - d.LargeurBouton);
    BtnValider = bouton(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")), "BtnValider",
                        BtnAnnuler->x() - 8 - d.LargeurBouton);
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] { Terminer(mrOk); };
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Terminer(mrCancel); };

    const int hauteur = y + d.HauteurBouton + d.Marge;
    client->setMinimumSize(largeur, hauteur);
    // The size is computed for the client area; the difference between the window and its client
    // adds the title and the borders.
    resize(largeur + width() - client->width(), hauteur + height() - client->height());
}

TFicheConnexionSQL::~TFicheConnexionSQL() = default;

QStringList TFicheConnexionSQL::PilotesInstalles()
{
    QStringList r;
    // Qt lists some drivers under two names. From QSQLITE, QMYSQL, QMYSQL3, QODBC, QODBC3, QPSQL
    // and QPSQL7 the test keeps QSQLITE, QMYSQL and QPSQL, in Qt's order.
    for (const QString& p : QSqlDatabase::drivers())
        if (!p.startsWith(QLatin1String("QODBC")) && !p.endsWith(u'3') && !p.endsWith(u'7'))
            r << p;
    return r;
}

void TFicheConnexionSQL::SetChaineConnexion(const QString& AChaine)
{
    const TChaineConnexionSQL c = AnalyserChaineConnexionSQL(AChaine);
    // A string analysed as QODBC empties the three fields and leaves the driver selection alone.
    // For another driver the fields are filled even when that driver is not offered, and the
    // selection then stays where it was.
    const bool courte = c.Pilote != QLatin1String("QODBC");
    if (courte && FPilotes.contains(c.Pilote))
        ComboPilote->InitIndex(int(FPilotes.indexOf(c.Pilote)));
    EditServeur->setText(courte ? c.Serveur : QString());
    EditBase->setText(courte ? c.Base : QString());
    EditUtilisateur->setText(courte ? c.Utilisateur : QString());
}

QString TFicheConnexionSQL::ChaineConnexion() const
{
    return ComposerChaineConnexionSQL(ComboPilote->currentText(), EditServeur->text().trimmed(),
                                      EditBase->text().trimmed(), EditUtilisateur->text().trimmed());
}

int32_t TFicheConnexionSQL::Executer()
{
    // Preset so that a window hidden without going through Terminer counts as cancelled, and so
    // that a second run does not return the result of the first.
    FModalResult = mrCancel;
    const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* ecran = principale ? principale->screen() : QGuiApplication::primaryScreen();
    if (principale)
        move(principale->geometry().center() - QPoint(width() / 2, height() / 2));
    else if (ecran)
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    Afficher();
    return FModalResult;
}

void TFicheConnexionSQL::Terminer(int32_t AResultat)
{
    // Stored before hiding, since Executer reads it as soon as Afficher returns.
    FModalResult = AResultat;
    hide();
}

} // namespace orv
