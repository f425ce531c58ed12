#include "platform/rtl/Possede.h"
#include "screens/planning/jourshoraires/SaisieLigneListe.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// A key that starts a name: a printable character, without Ctrl, Alt or Meta (shortcuts).
bool CommenceUnNom(const QKeyEvent& ATouche)
{
    if (ATouche.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = ATouche.text();
    return !t.isEmpty() && t.front().isPrint() && !t.front().isSpace();
}

} // namespace

TSaisieLigneListe::TSaisieLigneListe(QListWidget& AListe, TSurSaisie ASurSaisie)
    : QObject(&AListe), FListe(AListe), FSurSaisie(std::move(ASurSaisie))
{
    FListe.installEventFilter(this);
}

QLineEdit* TSaisieLigneListe::Editeur() const
{
    return FEditeur.data();
}

bool TSaisieLigneListe::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == &FListe && AEvenement->type() == QEvent::KeyPress && FEditeur.isNull()) {
        const auto& touche = static_cast<const QKeyEvent&>(*AEvenement);
        if (CommenceUnNom(touche)) {
            Ouvrir(touche.text());
            return true;
        }
    }
    if (AObjet == FEditeur.data()) {
        if (AEvenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Escape) {
            Fermer();
            return true;
        }
        // Leaving the editor (a click elsewhere) gives the name up.
        if (AEvenement->type() == QEvent::FocusOut) {
            Fermer();
            return false;
        }
    }
    return QObject::eventFilter(AObjet, AEvenement);
}

void TSaisieLigneListe::Ouvrir(const QString& ATexte)
{
    const QListWidgetItem* courante = FListe.currentItem();
    const bool surLigne = courante != nullptr && courante->isSelected();
    FLigne = surLigne ? FListe.row(courante) : -1;
    QRect zone;
    if (surLigne) {
        zone = FListe.visualItemRect(courante);
    } else {
        // The new line comes after the last one (at the top of an empty list).
        const int hauteur = FListe.count() > 0 ? FListe.visualItemRect(FListe.item(FListe.count() - 1)).height()
                                               : FListe.fontMetrics().height() + 6;
        const int haut = FListe.count() > 0 ? FListe.visualItemRect(FListe.item(FListe.count() - 1)).bottom() + 1 : 0;
        zone = QRect(0, haut, FListe.viewport()->width(), hauteur);
    }
    zone.setHeight(std::max(zone.height(), FListe.fontMetrics().height() + 6));
    FEditeur = FairePossede<QLineEdit>(FListe.viewport()).release(); // owned by the viewport
    FEditeur->setObjectName(QStringLiteral("SaisieLigne"));
    FEditeur->setFrame(false);
    FEditeur->setGeometry(zone);
    FEditeur->setText(ATexte);
    FEditeur->installEventFilter(this);
    QObject::connect(FEditeur.data(), &QLineEdit::returnPressed, this, [this] { Valider(); });
    FEditeur->show();
    FEditeur->setFocus();
}

void TSaisieLigneListe::Fermer()
{
    if (FEditeur.isNull())
        return;
    QLineEdit* editeur = FEditeur.data();
    FEditeur.clear();
    editeur->removeEventFilter(this);
    // Until it is freed, the editor no longer answers to its name.
    editeur->setObjectName(QString());
    editeur->hide();
    editeur->deleteLater();
    FListe.setFocus();
}

void TSaisieLigneListe::Valider()
{
    if (FEditeur.isNull())
        return;
    const QString texte = FEditeur->text().trimmed();
    const int ligne = FLigne;
    // The editor goes first: what the owner opens (the selection dialog) takes the focus.
    Fermer();
    if (!texte.isEmpty() && FSurSaisie)
        FSurSaisie(ligne, texte);
}

} // namespace orv
