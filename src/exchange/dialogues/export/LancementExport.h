#pragma once
// The runs of the export dialog's pieces: the active kind of the dialog's view exported into a
// target inside the world's progress box, the kind first handed what it exports of the user's
// work; and the text of a preview, in the target's encoding, cut into its lines.
//
//   Possede<TCibleExport> cible = vueCible.InitCibleExport(&flux, *vueBase.ViewTable(), false);
//   LancerExportActif(monde, vueBase, vueCible, *cible, vueBase.CreerCorrespondanceExport());
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class IMondeExport;
class TCibleExport;
class TCorrespondanceExport;
class TViewExportBaseOV;
class TViewExportCibleOV;
enum class TypeEncodageExport : uint8_t;

// False (nothing run) while no kind is active or without correspondence; an exception of the
// run reaches the caller once the progress box is hidden.
bool LancerExportActif(IMondeExport& AMonde, TViewExportBaseOV& AViewBase, TViewExportCibleOV& AViewCible,
                       TCibleExport& ACible, Possede<TCorrespondanceExport> ACorrespondance);

// The lines of the export as the chosen target writes them in a preview (a tab shown "»", dBase
// as fixed-width text), over the line limit the dialog set; none while the kind exports no field.
QStringList LignesApercuExport(IMondeExport& AMonde, TViewExportBaseOV& AViewBase, TViewExportCibleOV& AViewCible);

// A target's bytes as text in the encoding they were written in (Windows-1252 for ANSI), the
// byte-order mark left out.
QString DecoderTexteExport(const QByteArray& AOctets, TypeEncodageExport AEncodage);

} // namespace orv
