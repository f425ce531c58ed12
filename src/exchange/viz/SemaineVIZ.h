#pragma once
// One vIZ course file: the placed courses of the classes in one week, written as
// "planning_vIZ_<ddmmyy>_<ddmmyy>.txt" (the week's first and last working days) in a folder,
// replacing a file of that name. The file is written whole or not at all.
//
//   EcrireSemaineVIZ(vueBase, vueCible, dossier, 10, classes);   // raises on a write failure
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TViewExportBase_eStarSA;
class TViewExportCibleOV;
struct IProgression;

// The file name of the week (from 1) in the base's time grid.
QString NomFichierSemaineVIZ(const TBaseXiOV& ABase, uint32_t ASemaine);

// The table of the view must be active and its fields chosen; answers the file's path. A run's
// failure or the file's reaches the caller; the file of before then stays as it was.
QString EcrireSemaineVIZ(TViewExportBase_eStarSA& AViewBase, TViewExportCibleOV& AViewCible, const QString& ARepertoire,
                         uint32_t ASemaine, const std::vector<uint32_t>& AClasses, IProgression* AProgression = nullptr);

} // namespace orv
