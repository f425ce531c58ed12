#pragma once
// The articles a stored table leaves out while it reads: a reader whose article would keep a
// required reference of 0 (its course or resource missing, or its places outside a new time
// grid) drops it with TErreurAbandonLectureArticle, silently, and the table reports how many it
// dropped in one line once the table is read.
//
//   AErreur = FAbandons.Abandonner();                    // in DeserialiserArticle
//   FAbandons.Resumer(NomDonnee(), AErreur);              // in FaireApresLectureDonnee

#include "core/objet/IPtr.h"
#include "core/serialisation/Erreur.h"

#include <QString>

#include <cstdint>

namespace orv {

class TAbandonsLecture
{
public:
    // The error that drops the article; counts it.
    IPtr<IErreur> Abandonner();
    // Adds the line of the articles dropped since the last summary to AErreur (nothing when
    // none was), and starts counting again.
    void Resumer(const QString& ANomTable, IPtr<IErreur>& AErreur);
    int32_t Nombre() const { return FNombre; }

private:
    int32_t FNombre = 0;
};

} // namespace orv
