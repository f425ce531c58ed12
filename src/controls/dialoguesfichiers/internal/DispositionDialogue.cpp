/*
 * Converts filter strings to Qt's form and finds, hides or shifts the controls in a QFileDialog's
 * grid. The lookups answer null or -1 when nothing matches, so callers must test the result before
 * using it.
 */
#include "controls/dialoguesfichiers/internal/DispositionDialogue.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QStringList>

#include <vector>

namespace orv::dialoguesfichiers {

QStringList FiltresDialogue(const QString& AFiltre)
{
    const QStringList parties = AFiltre.split(QLatin1Char('|'));
    QStringList filtres;
    // Parts go in pairs, text then masks; a last text without masks is dropped, and an empty
    // filter gives an empty list.
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2) {
        const QString& texte = parties[i];
        if (texte.trimmed().endsWith(QLatin1Char(')')) && texte.contains(QLatin1Char('('))) {
            filtres.append(texte.trimmed());
            continue;
        }
        QString motifs = parties[i + 1];
        motifs.replace(QLatin1Char(';'), QLatin1Char(' '));
        filtres.append(texte + QStringLiteral(" (") + motifs.trimmed() + QLatin1Char(')'));
    }
    return filtres;
}

QGridLayout* GrilleDe(QFileDialog& ADialogue)
{
    return qobject_cast<QGridLayout*>(ADialogue.layout());
}

QWidget* ControleNomme(QFileDialog& ADialogue, const char* ANom)
{
    return ADialogue.findChild<QWidget*>(QString::fromLatin1(ANom));
}

int LigneDe(QGridLayout& AGrille, QWidget* AWidget)
{
    if (!AWidget)
        return -1;
    // Finds only widgets the grid holds directly; one inside a nested layout gives -1.
    const int i = AGrille.indexOf(AWidget);
    if (i < 0)
        return -1;
    int ligne = 0, colonne = 0, hauteur = 0, largeur = 0;
    AGrille.getItemPosition(i, &ligne, &colonne, &hauteur, &largeur);
    return ligne;
}

void InsererLigne(QGridLayout& AGrille, int ARang, QWidget* AWidget)
{
    struct Place
    {
        QLayoutItem* Item;
        int Ligne, Colonne, Hauteur, Largeur;
    };
    // Read before the grid is emptied, so that the new row spans the columns in use.
    const int colonnes = AGrille.columnCount();
    std::vector<Place> places;
    // From last to first, because takeAt shifts the indexes after the one removed. Each position
    // is read before its item is taken out.
    for (int i = AGrille.count() - 1; i >= 0; --i) {
        Place p{nullptr, 0, 0, 0, 0};
        AGrille.getItemPosition(i, &p.Ligne, &p.Colonne, &p.Hauteur, &p.Largeur);
        p.Item = AGrille.takeAt(i);
        places.push_back(p);
    }
    // Reversed again to restore the original order. With ARang 1, rows 0, 1, 2 become 0, 2, 3; an
    // item that starts above ARang keeps its row and its height.
    for (auto it = places.rbegin(); it != places.rend(); ++it)
        AGrille.addItem(it->Item, it->Ligne >= ARang ? it->Ligne + 1 : it->Ligne, it->Colonne, it->Hauteur, it->Largeur,
                        it->Item->alignment());
    AGrille.addWidget(AWidget, ARang, 0, 1, colonnes > 0 ? colonnes : 1);
}

void Masquer(QFileDialog& ADialogue, std::initializer_list<const char*> ANoms)
{
    for (const char* nom : ANoms)
        if (QWidget* w = ControleNomme(ADialogue, nom)) {
            w->hide();
            w->setEnabled(false);
        }
}

} // namespace orv::dialoguesfichiers
