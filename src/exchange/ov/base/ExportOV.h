#pragma once
// TExportOV: the base of every export kind of the timetable (courses, teachers, rooms...). Beside
// the engine's steps (Export.h) it knows the base it reads and whether it runs unattended, and it
// tells the export view which of its fields show the data of a list screen's column.
//
// The base is handed in by the view that made the kind, as soon as it is made and before any
// run, never taken from the open base of the process: a kind is made by its meta-class (its
// fields declared then, before any base is known), so its fields read the base from their kind
// when they convert a value, and the fields that depend on the base (its course types, its
// options) are declared when it is handed in (DeclarerChampsDeBase).
//
//   Possede<TExportSalles> exp = Creer<TExportSalles>();
//   exp->SetXiBase(&base);
//   exp->SetSurExportAutomatique(true);         // a scheduled run: every room
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// A kind's InitialiserExport chooses its articles: every article of its entity when the export
// runs unattended (a scheduled export, the dialog's automatic mode), else those the user works
// on (his extraction). The flag steers only the choice of the articles and the walk: the fields
// are the same in both modes.

#include "exchange/moteur/Export.h"

#include <QString>
#include <QStringList>

namespace orv {

class TBaseXiOV;
struct IAffichageCourantOV;

class TExportOV : public TExport
{
public:
    ORV_META_CLASSE_DECLAREE(TExportOV, TExport)
    TExportOV();
    ~TExportOV() override;

    // The base the kind reads (not owned; it outlives the kind's runs); none until handed in.
    TBaseXiOV* XiBase() const { return FXiBase; }
    // Hands the base in; the kind's fields that depend on it are declared then, in place of those
    // of the base handed in before (nothing when it is the same base).
    void SetXiBase(TBaseXiOV* ABase);
    // The base handed in; raises EInvalidOperation when none was.
    TBaseXiOV& Base() const;

    // Set by the activation of a table for a scheduled export and by the dialog's automatic mode
    // once the table is made; cleared only by DeclarerChamps.
    bool SurExportAutomatique() const { return FSurExportAutomatique; }
    void SetSurExportAutomatique(bool AValeur) { FSurExportAutomatique = AValeur; }

    // The reference names of the kind's fields that carry the data of the list column of that
    // display name (empty when none does). The export view builds the correspondence of a list
    // screen from it; the course recap exports are asked with an empty name.
    virtual QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const = 0;

    // A kind whose fields follow the display the user is on (the hour counts' sub-family
    // columns) declares them once the view that made it hands that display, before any run, and
    // answers whether it declared any. A kind's other fields are declared when it is made.
    virtual bool DeclarerChampsSelonAffichage(const IAffichageCourantOV*) { return false; }

protected:
    // Clears SurExportAutomatique; a kind calls it first, then declares its fields in the order
    // the dialog lists them.
    void DeclarerChamps() override;
    // The fields that follow the base handed in (XiBase(), none: no base), declared each time
    // another base is handed in; the kind forgets those of the former base first. None by
    // default.
    virtual void DeclarerChampsDeBase() {}

private:
    TBaseXiOV* FXiBase = nullptr;
    bool FChampsDeBaseDeclares = false;
    bool FSurExportAutomatique = false;
};

} // namespace orv
