#pragma once
// TImportExportSauvegardeFormat: an import or export format saved by the user and loaded again
// (the dialogs' formats, the scheduled runs' files). It holds the settings as one property tree,
// asks the views to write theirs into it and read them back, and saves the tree as an XML
// document whose root is "EXPORT" or "IMPORT":
//
//   <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
//   <EXPORT>
//    <Proprietes nom="GENERAL"> the target's or the preview's settings </Proprietes>
//    <Proprietes nom="Matieres"> the table's section: last file, fields, correspondence </Proprietes>
//    ... the sections of other tables, kept as they were read
//   </EXPORT>
//
// The root's name is the only check on reading: a file of the other kind, or any other XML
// file, is ignored and the views take their defaults. Failures are shown in the program's message
// box as an information (a file that cannot be read, unless the loading is silent; a file that
// cannot be written, which is then left as it was); keys of the wrong type raise the tree's type
// error when a view reads them.
//
//   TImportExportSauvegardeFormat format;
//   format.LireLesParametresDExport(chemin, &base, false, &cible);   // after the table was made active
//   ...
//   format.EcrireLesParametresDExport(chemin, &base, &cible);
//
// `exchange/formats` saves and loads a format as one property tree under the root "EXPORT" or
// "IMPORT" (docs/formats.md), its failures shown in the message box.

#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QString>

namespace orv {

class TCorrespondanceImport;
class TProprietes;
class TViewExportBase;
class TViewExportCible;
class TViewImportBase;
class TViewImportSimulation;

class TImportExportSauvegardeFormat : public TObject
{
public:
    TImportExportSauvegardeFormat();
    ~TImportExportSauvegardeFormat() override;
    TImportExportSauvegardeFormat(const TImportExportSauvegardeFormat&) = delete;
    TImportExportSauvegardeFormat& operator=(const TImportExportSauvegardeFormat&) = delete;

    // "GENERAL" made again with the target's settings, the active table's section written, the
    // whole tree saved under "EXPORT". True once the file is written; false when it could not be
    // (the message shown).
    bool EcrireLesParametresDExport(const QString& AFileName, TViewExportBase* AViewExportBase,
                                    TViewExportCible* AViewExportCible);
    // The tree read from an "EXPORT" file, then the target's settings read from "GENERAL" and the
    // active table's from its section (its default choice of fields when it has none).
    void LireLesParametresDExport(const QString& AFileName, TViewExportBase* AViewExportBase, bool ASilencieux,
                                  TViewExportCible* AViewExportCible);

    // "GENERAL" made again with the preview's settings, the active table's section written with
    // the correspondence, the preview's settings of that table, the whole tree saved under
    // "IMPORT". True once the file is written.
    bool EcrireLesParametresDImport(const QString& AFileName, TViewImportBase* AViewImportBase,
                                    const TCorrespondanceImport* ACorrespondance, TViewImportSimulation* AViewSimulation);
    // The tree read from an "IMPORT" file, the preview's settings read from "GENERAL", then the
    // correspondence (LireLaCorrespondance).
    void LireLesParametresDImport(const QString& AFileName, TViewImportBase* AViewImportBase, bool ASilencieux,
                                  TCorrespondanceImport* ACorrespondance, TViewImportSimulation* AViewSimulation);
    // The active table's settings and correspondence read from the tree (emptied when the tree
    // has no section for that table), then the preview's settings of that table.
    void LireLaCorrespondance(TViewImportBase* AViewImportBase, TViewImportSimulation* AViewSimulation,
                              TCorrespondanceImport* ACorrespondance);
    void LireLaCorrespondance(TViewImportBase* AViewImportBase, TCorrespondanceImport* ACorrespondance);

    TProprietes& Proprietes() { return *FProprietes; }
    const TProprietes& Proprietes() const { return *FProprietes; }

private:
    // "GENERAL", emptied when present (replaced when of another kind), created otherwise (AVider),
    // or only created when absent.
    TProprietes& SectionGeneral(bool AVider);
    bool Ecrire(const QString& AFileName, const QString& ANomRacine);
    void Lire(const QString& AFileName, const QString& ANomRacine, bool ASilencieux);

    Possede<TProprietes> FProprietes;
};

} // namespace orv
