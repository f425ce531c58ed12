#pragma once
// TFichierSortieExport: the file a text or XML export writes, the one place where such a file is
// opened and committed. The target writes into the memory stream it lends (Flux); Valider then
// writes the whole file at once through the whole-file writer (a temporary renamed over it),
// so that a failed export leaves the earlier file as it was and never a half-written one.
//
//   TFichierSortieExport fichier(chemin);
//   { TCibleExportTxt cible(fichier.Flux(), TEncodage::UTF8(), u';', options); exp->LancerExport(cible, ...); }
//   fichier.Valider();                       // raises EWriteError naming the file and the reason

#include "platform/rtl/Possede.h"

#include <QString>

namespace orv {

class TMemoryStream;
class TStream;

class TFichierSortieExport
{
public:
    explicit TFichierSortieExport(const QString& AChemin);
    ~TFichierSortieExport();
    TFichierSortieExport(const TFichierSortieExport&) = delete;
    TFichierSortieExport& operator=(const TFichierSortieExport&) = delete;

    // What the export writes; the file is not touched before Valider.
    TStream& Flux();
    const QString& Chemin() const { return FChemin; }
    // Writes the file with what the stream holds.
    void Valider();

private:
    QString FChemin;
    Possede<TMemoryStream> FFlux;
};

} // namespace orv
