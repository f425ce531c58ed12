#pragma once
// TFluxFichierPartage: the stream of a file opened under a sharing mode that holds between the
// processes of this program (see platform/system/VerrouPartage.h). Opening never creates the
// file. A sharing conflict raises EFOpenError as a sharing violation would, the file being left
// as it was.
//
//   TFluxFichierPartage flux(nom, TypeAccesPartage::LectureEcriture, TypeRefusPartage::Ecriture);
//   flux.Write(octets, n);
//   flux.Vider();          // on disk before anything relies on it

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Stream.h"
#include "data/fichier/SystemeFichiers.h"
#include "platform/system/VerrouPartage.h"

#include <QString>

namespace orv {

class TFluxFichierPartage : public TStream
{
public:
    ORV_META_CLASSE_DECLAREE(TFluxFichierPartage, TStream)
    // Raises EFOpenError when the file cannot be opened or another opener's sharing forbids it.
    // Every call goes to AFichiers (the real file system when none).
    TFluxFichierPartage(const QString& ANomFichier, TypeAccesPartage AAcces, TypeRefusPartage ARefus,
                        TSystemeFichiers* AFichiers = nullptr);
    ~TFluxFichierPartage() override;

    int64_t Read(void* ABuffer, int64_t ACount) override;
    int64_t Write(const void* ABuffer, int64_t ACount) override;
    int64_t Seek(int64_t AOffset, TSeekOrigin AOrigin) override;
    int64_t GetSize() const override;
    void SetSize(int64_t ANouvelleTaille) override;
    int64_t GetPosition() const override;

    // Writes what the system still holds for the file to the disk; false when that fails.
    [[nodiscard]] bool Vider();

    const QString& NomFichier() const { return FNomFichier; }
    // The name the file goes by after it was renamed.
    void DefinirNomFichier(const QString& ANomFichier) { FNomFichier = ANomFichier; }
    int Handle() const { return FHandle; }
    TSystemeFichiers* SystemeFichiers() const { return FFichiers; }

private:
    QString FNomFichier;
    TSystemeFichiers* FFichiers;
    int FHandle = -1;
};

} // namespace orv
