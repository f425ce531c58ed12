#pragma once
// What the tour's steps over a window that no display shows have in common: the menu command
// found by its name, the modal window read while the command's own loop runs, the controls a
// user needs checked in sight, and the window's picture.
//
//   QAction* item = CommandeDuMenu(QStringLiteral("CmdExportASCII"));
//   SurveillerModale(10000, [&] {
//       auto* f = FenetreMontree<TFicheNewExport>();
//       if (!f) return false;
//       VerifierEnVue(QStringLiteral("Export"), {{f->BtnExporter, "le bouton Exporter"}}, bilan.Echecs);
//       f->ButtonFermer->ButtonClick();
//       return true;
//   }, [&] { item->trigger(); });
//
// Threads: the user-interface thread only.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <utility>

class QAction;

namespace orv {

// The first action of that object name among the top-level windows; nullptr when none has it.
QAction* CommandeDuMenu(const QString& ANom);

// The first shown top-level window of that class; nullptr when none is shown.
template <class TFenetre>
TFenetre* FenetreMontree()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFenetre*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Runs ALancer, which opens a modal window and returns once it is closed; meanwhile AEssayer is
// called every few milliseconds until it answers true (it has read and closed the window) or
// AAttenteMs pass without, so that a window that never comes does not hang the tour.
void SurveillerModale(int AAttenteMs, const std::function<bool()>& AEssayer, const std::function<void()>& ALancer);

// Lets the shown window lay itself out and paint, then adds to AEchecs "<AEtape> : <nom> ne se
// voit pas" for every control missing or out of sight, and a line for every skinned button of a
// shown window laid out with no room.
void VerifierEnVue(const QString& AEtape, std::initializer_list<std::pair<QWidget*, const char*>> AControles,
                   QStringList& AEchecs);

// Saves the window as ANomFichier in ADossier and answers the file's path; a picture that cannot
// be saved is a failure of AEtape. ADossier empty: no picture, an empty path.
QString Photographier(QWidget& AFenetre, const QString& ADossier, const QString& ANomFichier, const QString& AEtape,
                      QStringList& AEchecs);

} // namespace orv
