#pragma once
// TCompresseurZip: the abstract writer of zip archives (files and streams added under relative
// names). The concrete writer and its compression belong to the application layer.

#include "core/objet/Interface.h"

#include <QString>

namespace orv {

class TStream;

class TCompresseurZip : public TObject
{
public:
    // Calls SetNomFichierZip when the name is not empty. A derived class that must know the
    // name at once calls SetNomFichierZip itself from its own constructor (a virtual call from
    // this constructor does not reach it).
    explicit TCompresseurZip(const QString& ANomFichierZip = QString());
    ~TCompresseurZip() override = default;

    virtual void SetNomFichierZip(const QString& ANomFichierZip);
    // Adds a file from disk, named by its path relative to the writer's base directory when
    // AAvecRepertoireBase; false when the file does not exist.
    virtual bool AjouterFichier(const QString& ANomFichier, bool AAvecRepertoireBase) = 0;
    // Adds the stream's content under the name; the base adds nothing and answers false.
    virtual bool AjouterFichierDepuisStream(const QString& ANom, TStream* AStream, bool AAvecRepertoireBase);

    const QString& NomFichierZip() const { return FNomFichierZip; }

private:
    QString FNomFichierZip;
};

} // namespace orv
