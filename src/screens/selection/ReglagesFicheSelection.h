#pragma once
// What the selection dialog reads and writes of the connected user's settings and of the base
// for its two mode menus: whether teachers show their annual or their period occupation, whether
// classes, TDs and options show their annual or their period hour volume, and whether the
// apprenticeship-centre follow-up (which replaces the teachers' occupation) is on. Start-up hands
// in hooks over the users layer; without them the dialog keeps the two choices itself, annual
// at first, and the follow-up is off. Start-up also hands in the program's waiting box, which
// shows while the rows are built; without it the rows are built with no box.
//
//   TReglagesFicheSelection r;
//   r.OccupationAnnuelle = [&] { return p.AfficherOccupAnnuelSelectionProf(); };
//   dialogue.DefinirReglages(r);

#include <QString>

#include <functional>

namespace orv {

struct TReglagesFicheSelection
{
    std::function<bool()> OccupationAnnuelle;
    std::function<void(bool AAnnuelle)> DefinirOccupationAnnuelle;
    std::function<bool()> VolumeHoraireAnnuel;
    std::function<void(bool AAnnuel)> DefinirVolumeHoraireAnnuel;
    std::function<bool()> SuiviCFAActif;
    // Runs the build of the rows behind an indeterminate waiting box with that caption.
    std::function<void(const QString& ALegende, const std::function<void()>& ATravail)> Attente;
};

} // namespace orv
