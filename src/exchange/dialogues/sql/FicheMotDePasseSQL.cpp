/*
 * Builds a fixed-size password box from computed coordinates and turns each way of closing it into
 * one boolean. The two buttons and the title's close button go through Terminer, which records the
 * answer and hides the box; Executer clears that answer, shows the box and returns it once
 * Afficher comes back. The typed text stays in the edit after closing, so the caller reads
 * MotDePasse while the box object still exists.
 */
#include "exchange/dialogues/sql/FicheMotDePasseSQL.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinPasswordEdit.h"
#include "exchange/dialogues/sql/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace orv {

namespace {

// The designed sizes of the box, in pixels.
struct TDimensionsMotDePasseSQL
{
    int Marge = 12;
    int Largeur = 340;
    int HauteurLigne = 22;
    int LargeurBouton = 85;
    int HauteurBouton = 25;
};

} // namespace

TFicheMotDePasseSQL::TFicheMotDePasseSQL(const QString& AUtilisateur, QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheMotDePasseSQL"));
    SetCaption(LoadResString(FicheMotDePasseSQL_RS_Titre));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    SetResizeable(false);
    OnBoutonFermerTitreClick = [this] { Terminer(false); };
    const TDimensionsMotDePasseSQL d;
    QWidget* client = Client();

    // y is the top of the current row: label at 12, edit at 12 + 22 + 4 = 38, buttons at 38 + 22 +
    // 12 = 72.
    int y = d.Marge;
    // A translated text must keep its %s, or the user's name is not shown.
    LabelUtilisateur = new QLabel(LoadResString(FicheMotDePasseSQL_RS_Libelle).replace(QLatin1String("%s"), AUtilisateur), client);
    LabelUtilisateur->setObjectName(QStringLiteral("LabelUtilisateur"));
    LabelUtilisateur->setGeometry(d.Marge, y, d.Largeur - 2 * d.Marge, d.HauteurLigne);
    y += d.HauteurLigne + 4;
    EditMotDePasse = FairePossede<TSXbsSkinPasswordEdit>(client).release();
    EditMotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
    EditMotDePasse->setGeometry(d.Marge, y, d.Largeur - 2 * d.Marge, d.HauteurLigne);
    LabelUtilisateur->setBuddy(EditMotDePasse);
    y += d.HauteurLigne + 12;
    // y is captured by reference, so both buttons take the row reached when the lambda is called.
    const auto bouton = [&](const QString& ATexte, const char* ANom, int AX) {
        auto* b = FairePossede<TSXbsSkinButton>(client).release();
        b->setObjectName(QString::fromLatin1(ANom));
        b->SetCaption(ATexte);
        b->setGeometry(AX, y, d.LargeurBouton, d.HauteurBouton);
        return b;
    };
    // Placed from the right edge: Annuler at 340 - 12 - 85 = 243, then Valider at 243 - 8 - 85 =
    // 150. Valider reads Annuler's x, so Annuler comes first.
    BtnAnnuler = bouton(TxtOuDefaut(u"SupConstAnnuler", QStringLiteral("Annuler")), "BtnAnnuler",
                        d.Largeur - d.Marge - d.LargeurBouton);
    BtnValider = bouton(TxtOuDefaut(u"SupConstValider", QStringLiteral("Valider")), "BtnValider",
                        BtnAnnuler->x() - 8 - d.LargeurBouton);
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] { Terminer(true); };
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Terminer(false); };
    const int hauteur = y + d.HauteurBouton + d.Marge;
    client->setMinimumSize(d.Largeur, hauteur);
    // The window is larger than its client by the title and borders; adding that difference leaves
    // the client 340 by 109.
    resize(d.Largeur + width() - client->width(), hauteur + height() - client->height());
}

TFicheMotDePasseSQL::~TFicheMotDePasseSQL()
{
    // The password leaves no copy in the closed box.
    EditMotDePasse->clear();
}

bool TFicheMotDePasseSQL::Executer()
{
    // Without this reset, a box run again could return the previous run's true.
    FValide = false;
    const QWidget* principale = parentWidget() ? parentWidget()->window() : nullptr;
    if (principale)
        move(principale->geometry().center() - QPoint(width() / 2, height() / 2));
    else if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    EditMotDePasse->setFocus();
    Afficher();
    return FValide;
}

void TFicheMotDePasseSQL::Terminer(bool AValide)
{
    // Set before hiding, so the answer is in place when Executer resumes.
    FValide = AValide;
    hide();
}

// Also returns what was typed before a cancel, so test Executer's result first.
QString TFicheMotDePasseSQL::MotDePasse() const { return EditMotDePasse->text(); }

} // namespace orv
