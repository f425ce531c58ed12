#pragma once
// Typing a name into a line of a list: a printable key pressed in the list opens a one-line
// editor over the selected line, or over a new line after the last one when none is selected,
// holding what was typed; Enter hands (the line, from 0, or -1 for the new line, and the text) to
// the owner; Escape, leaving the editor or an empty text gives up. Used by the lists of a course
// sheet whose lines name resources.
//
//   new TSaisieLigneListe(*liste, [](int ALigne, const QString& ATexte) { choisir(ALigne, ATexte); });

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLineEdit;
class QListWidget;

namespace orv {

class TSaisieLigneListe : public QObject
{
public:
    using TSurSaisie = std::function<void(int ALigne, const QString& ATexte)>;

    // Owned by AListe, whose keys it watches.
    TSaisieLigneListe(QListWidget& AListe, TSurSaisie ASurSaisie);

    // The editor while a name is typed; none otherwise.
    QLineEdit* Editeur() const;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void Ouvrir(const QString& ATexte);
    void Fermer();
    void Valider();

    QListWidget& FListe;
    TSurSaisie FSurSaisie;
    QPointer<QLineEdit> FEditeur;
    int FLigne = -1;
};

} // namespace orv
