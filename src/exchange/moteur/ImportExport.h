#pragma once
// TImportExport: the import or the export of one kind of data (students, rooms, courses...). A
// kind declares its tree of fields in DeclarerChamps, registering its top-level fields with
// AjouterChamp; the object owns them (each composite owns its sub-fields) and a kind may keep
// pointers to them in its own members. Kinds are made by Creer or through their meta-class,
// which complete the construction by calling DeclarerChamps. A kind whose fields depend on what
// it is handed after it is made (its base) declares those through RedeclarerChampsVariables each
// time that changes.
//
//   class TImportSalles : public TImport
//   {
//       void DeclarerChamps() override
//       {
//           FNom = AjouterChampType(Creer<TChampImportString>("SALLE_NOM", true, 30));
//       }
//   };

#include "core/objet/MetaClasseHorsLigne.h"
#include "exchange/moteur/ChampImportExport.h"
#include "exchange/moteur/TypesImportExport.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TCorrespondanceImport;
class TCorrespondanceImportExport;
class TProprietes;

class TImportExport : public TObjetInterfacable
{
public:
    ORV_META_CLASSE_DECLAREE(TImportExport, TObjetInterfacable)
    TImportExport();
    ~TImportExport() override;

    // Declares the fields.
    void AfterConstruction() override;

    // Some imports need the source's columns in their order.
    bool AvecOrdreDesChampsIndifferent() const { return FAvecOrdreDesChampsIndifferent; }

    // The mandatory rules on every top-level field, a leaf being provided when a column is bound
    // to it. Without handler: false at the first failure. With one: every field is evaluated,
    // each failure reported (code 1), then code 11 with the correspondence when any failed.
    virtual bool ValiderCorrespondance(TCorrespondanceImport& ACorrespondance, const TypeHandlerImportExport& AHandler);

    int32_t GetNbChamps() const { return static_cast<int32_t>(FChamps.size()); }
    // The top-level field at APosition (within 0 .. GetNbChamps() - 1).
    TChampImportExport* GetChamp(int32_t APosition) const { return FChamps[static_cast<size_t>(APosition)].get(); }
    // The leaves of every top-level field.
    int32_t GetNbChampsEtSousChamps() const;
    // Every field back to its initial value.
    void InitialiserChamps();

    // The first field of that name, top-level fields in order, each composite searched before
    // the walk goes on; none when no field has it.
    TChampImportExport* ChercherChampParNomRef(const QString& ANomRef) const;
    // The path of that field, or the empty string.
    QString GetPathChampParNomRef(const QString& ANomRef) const;
    // The field of that path ("ADRESSE~VILLE"), or none.
    TChampImportExport* ChercherChampParPath(const QString& APath) const;

    // Empties the correspondence, then binds the name of every string property of the tree's
    // first level, in order, to the field its value names (none when no field has that name).
    void ChargerCorrespondance(TCorrespondanceImportExport& ACorrespondance, const TProprietes& AProprietes) const;

protected:
    virtual void DeclarerChamps() = 0;
    // Registers a top-level field and answers its position.
    int32_t AjouterChamp(Possede<TChampImportExport> AChamp);
    // The same, answering the field for the kind's members.
    template <class T>
    T* AjouterChampType(Possede<T> AChamp)
    {
        T* champ = AChamp.get();
        AjouterChamp(Possede<TChampImportExport>(std::move(AChamp)));
        return champ;
    }
    void SetAvecOrdreDesChampsIndifferent(bool AValeur) { FAvecOrdreDesChampsIndifferent = AValeur; }
    // The top-level fields ADeclarer registers take the place, in the order of the fields, of
    // those it registered the last time (none the first time: they go after the fields declared
    // so far). The kind drops its own pointers to the former ones before.
    void RedeclarerChampsVariables(const std::function<void()>& ADeclarer);

private:
    std::vector<Possede<TChampImportExport>> FChamps;
    // Where the variable fields stand among the top-level fields, and how many there are.
    bool FVariablesDeclarees = false;
    size_t FDebutVariables = 0;
    size_t FNombreVariables = 0;
    bool FAvecOrdreDesChampsIndifferent = true;
};

} // namespace orv
