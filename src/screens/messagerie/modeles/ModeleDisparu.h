#pragma once
// SignalerModeleDisparu: a letter or SMS template deleted elsewhere since its row was shown. The
// user is told, and the current display is rebuilt with its primary list, so that the row goes.
//
//   if (!FMonde.SMSTypeExiste(L.NumeroArticle)) { SignalerModeleDisparu(FMonde); return false; }
//
// Threads: the user-interface thread only.

namespace orv {

struct IHoteEcran;

void SignalerModeleDisparu(IHoteEcran& AHote);

} // namespace orv
