#pragma once
// What a long click on the export-status icon of the course list shows: nothing, the course's
// export detail (a frame the export screens provide), or a short message saying why the course
// is exported to the notation side only or not at all.
//
//   const TBoiteInfosExportLumerel b = BoiteInfosExportLumerel(infos, cours.StatusExportationLumerel);
//   if (b.Genre == TBoiteInfosExportLumerel::TGenre::Message) ... b.Titre, b.Texte
//
// Threads: any.

#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TBoiteInfosExportLumerel
{
    enum class TGenre : uint8_t { Aucune, Detail, Message };
    TGenre Genre = TGenre::Aucune;
    QString Titre;
    // The message's lines, joined by CR LF.
    QString Texte;
};

// A course not exported has no findings to show.
TBoiteInfosExportLumerel BoiteInfosExportLumerel(TypeInfosComplementairesLumerel AInfos,
                                                 TypeStatusExportationLumerel AStatus);

} // namespace orv
