#pragma once
// What the search screen asks outside itself, handed in when it is made: opening a base in the
// interface (the base-file manager), whether a base is loaded afterwards, the folder dialog, and
// the deletion of a file. The defaults reach the program's own, but whether a base is loaded,
// which the base-file manager answers and hands in; tests hand in their fakes.
//
//   TContexteRechercheBase contexte = TContexteRechercheBase::ParDefaut();
//   contexte.BaseChargee = [] { return baseChargee; };
//   contexte.OuvrirBase = [&](const QString& AChemin) { ouvertes << AChemin; return true; };

#include <QString>

#include <functional>

class QWidget;

namespace orv {

struct TContexteRechercheBase
{
    std::function<bool(const QString& AChemin)> OuvrirBase;
    // Empty: no base counts as loaded after an opening.
    std::function<bool()> BaseChargee;
    // AChemin: in, the folder the dialog opens on; out, the chosen one.
    std::function<bool(QString& AChemin, const QString& ATitre, const QString& ABouton)> ChoisirRepertoire;
    // False when the file is still there; ARaison then says why.
    std::function<bool(const QString& AChemin, QString& ARaison)> SupprimerFichier;

    static TContexteRechercheBase ParDefaut();
};

} // namespace orv
