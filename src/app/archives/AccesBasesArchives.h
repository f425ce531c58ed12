#pragma once
// What the archive commands and the support mail ask of the open base: its file name, whether
// it holds unsaved changes, saving it, packing its files, and whether a base file on disk is
// free (nobody else has it open). The program answers over the base file the base-file manager
// has open, which it hands in as a source (TAccesBasesArchivesCourante); a test hands in a base
// of its own or a fake.
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TCompresseurZip;
class TNetBase;

class IAccesBasesArchives
{
public:
    virtual ~IAccesBasesArchives() = default;
    // The open base's full file name; empty when no base is open.
    virtual QString NomBaseCourante() = 0;
    // The folder the dialogs start in (the open base's, else empty).
    virtual QString RepertoireBases() = 0;
    virtual bool BaseCouranteModifiee() = 0;
    // Saves the open base through the base-file manager; false when it was not saved.
    virtual bool EnregistrerBaseCourante() = 0;
    virtual int32_t NombreFichiersBaseCourante() = 0;
    // Adds the open base's stored files and its companion files (ignored extensions left out)
    // to the archive, named relative to the base's folder.
    virtual bool ZipperBaseCourante(TCompresseurZip& AZip) = 0;
};

// Over a database object handed in (the current one when none): saving goes through the
// function given, by default the base-file manager of the application.
class TAccesBasesArchivesNet : public IAccesBasesArchives
{
public:
    explicit TAccesBasesArchivesNet(TNetBase* ANetBase, std::function<bool()> AEnregistrer = {});

    QString NomBaseCourante() override;
    QString RepertoireBases() override;
    bool BaseCouranteModifiee() override;
    bool EnregistrerBaseCourante() override;
    int32_t NombreFichiersBaseCourante() override;
    bool ZipperBaseCourante(TCompresseurZip& AZip) override;

protected:
    virtual TNetBase* NetBase() { return FNetBase; }

private:
    TNetBase* FNetBase;
    std::function<bool()> FEnregistrer;
};

// The base file AFichier answers, looked up at each call (empty or null: no base).
class TAccesBasesArchivesCourante : public TAccesBasesArchivesNet
{
public:
    explicit TAccesBasesArchivesCourante(std::function<TNetBase*()> AFichier);

protected:
    TNetBase* NetBase() override;

private:
    std::function<TNetBase*()> FFichier;
};

// True when the file can be opened for reading and writing with nobody else holding it (the
// file is closed again at once); a missing file counts as free.
bool BaseLibreExclusivement(const QString& ANomBase);

// The folder of a file name with its final separator ("/bases/lycee.orv" -> "/bases/").
QString DossierAvecSeparateur(const QString& ANomFichier);

} // namespace orv
