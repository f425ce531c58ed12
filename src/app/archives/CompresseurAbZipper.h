#pragma once
// TCompresseurAbZipper: the program's zip compressor over the archive writer of a base
// (TCompresseurZipFichier, lent by the caller): the zip name always ends in ".zip", entries are
// named relative to a base directory, and whole folders are added with a filter and excluded
// sub-folders, advancing a progression per file.
//
//   TCompresseurZipFichier ecrivain(nom);
//   TCompresseurAbZipper zip(QStringLiteral("/archives/lycee"), &ecrivain);   // "/archives/lycee.zip"
//   zip.SetBaseDirectory(QStringLiteral("/bases/"));
//   zip.AjouterFichiersAvecFiltre(QStringLiteral("/bases/lycee"), QStringLiteral("*.*"), true, {"Journaux"});
//   if (TStatut s = ecrivain.Terminer(); !s) ...
//
// Threads: one packing by one thread.

#include "core/objet/IPtr.h"
#include "core/serialisation/CompresseurZip.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace orv {

class TCompresseurZipFichier;
struct IProgression;

class TCompresseurAbZipper : public TCompresseurZip
{
public:
    // Stores the writer (not owned), then gives it the zip name when the name is not empty.
    TCompresseurAbZipper(const QString& ANomFichierZip, TCompresseurZipFichier* AZipper);
    explicit TCompresseurAbZipper(TCompresseurZipFichier* AZipper);
    ~TCompresseurAbZipper() override;

    void SetNomFichierZip(const QString& ANomFichierZip) override;
    // The writer's name: ANom followed by ".zip" unless its extension already is ".zip" in
    // any letter case.
    void DefinirNomFichierZip(const QString& ANom);

    bool AjouterFichier(const QString& ANomFichier, bool AAvecBaseDirectory) override;
    bool AjouterFichierDepuisStream(const QString& ANomFichier, TStream* AStream, bool AAvecBaseDirectory) override;
    // Adds the files of a folder (of the base directory joined with it unless it holds the base
    // directory) that match the filter, descending into its sub-folders except those named in
    // AExclusions (exact names); answers the number of files added.
    int32_t AjouterFichiersAvecFiltre(const QString& AFileName, const QString& AFiltre, bool AAvecBaseDirectory,
                                      const QStringList& AExclusions);

    TCompresseurZipFichier* Zipper() const { return FZipper; }
    const QString& BaseDirectory() const { return FBaseDirectory; }
    void SetBaseDirectory(const QString& ARepertoire) { FBaseDirectory = ARepertoire; }
    int32_t NombreFichiersArchives() const { return FNombreFichiersArchives; }
    IProgression* Progression() const { return FProgression.get(); }
    // Counts from 0 and shows the step count.
    void SetProgression(IPtr<IProgression> AValue);
    // Told after each entry added (the waiting box of the archive commands steps forward).
    void SetSurEntreeAjoutee(std::function<void()> AEvenement) { FSurEntreeAjoutee = std::move(AEvenement); }

    // The entry name of a file: less the base directory when asked (a file outside it keeps
    // its bare name), otherwise the whole name less its root.
    QString NomEntree(const QString& ANomFichier, bool AAvecBaseDirectory) const;

    // Sub-folders deeper than this are not walked (a loop of folders on a network share).
    static constexpr int32_t ProfondeurMaxDossiers = 64;

private:
    int32_t AjouterDossier(const QString& ADossier, const QStringList& AFiltres, bool AAvecBaseDirectory,
                           const QStringList& AExclusions, int32_t AProfondeur);

    TCompresseurZipFichier* FZipper;
    QString FBaseDirectory;
    int32_t FNombreFichiersArchives = 0;
    IPtr<IProgression> FProgression;
    std::function<void()> FSurEntreeAjoutee;
};

} // namespace orv
