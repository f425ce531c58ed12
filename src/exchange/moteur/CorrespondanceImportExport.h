#pragma once
// TCorrespondanceImportExport: the binding of names to fields that a run follows: source columns
// to import fields (TCorrespondanceImport, sorted by column name), or the ordered columns of an
// export (TCorrespondanceExport). An entry may have no field (a source column left unbound).
// The correspondence lends the fields: it never owns them and must not outlive the import or
// export whose fields it binds.
//
// Saved as a property tree: one string property per entry, named by the entry, whose value is
// the bound field's name (empty when unbound); TImportExport::ChargerCorrespondance reads it
// back.

#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TChampImportExport;
class TProprietes;

class TCorrespondanceImportExport : public TObject
{
public:
    TCorrespondanceImportExport();
    ~TCorrespondanceImportExport() override;
    TCorrespondanceImportExport(const TCorrespondanceImportExport&) = delete;
    TCorrespondanceImportExport& operator=(const TCorrespondanceImportExport&) = delete;

    void Vider();

    // The field bound to the entry of that name (without regard to case), or none.
    TChampImportExport* GetAssocie(const QString& AChampSource) const;
    // The field of the entry at APosition, or none outside the list.
    TChampImportExport* GetAssocie(int32_t APosition) const;
    // The name of the entry at APosition, or the empty string outside the list.
    QString GetChampSource(int32_t APosition) const;
    int32_t NbChampsSources() const { return static_cast<int32_t>(FListe.size()); }
    // The entries that have a field.
    int32_t NbChampsAssocies() const;
    // The name of the entry bound to AChamp, or the empty string.
    QString ChampSourceOf(const TChampImportExport* AChamp) const;
    // Moves the binding of the entry AOldChampSource to a new entry ANewChampSource and removes
    // the old one; nothing when the old entry is absent.
    void ChangerChampSource(const QString& AOldChampSource, const QString& ANewChampSource);

    // Binds AChampSource to AChamp (or to none): a field already bound elsewhere leaves that
    // entry unbound unless it accepts several columns; the entry is made when absent.
    void AffecterAssociation(const QString& AChampSource, TChampImportExport* AChamp);

    void Sauvegarder(TProprietes& AProprietes) const;

protected:
    struct TEntree
    {
        QString Nom;
        TChampImportExport* Champ = nullptr;
    };

    // The position of the entry of that name (without regard to case), or -1; the base reads
    // the list in order, the import's sorted list searches by halving.
    virtual int32_t Chercher(const QString& ANom) const;
    // Where a new entry of that name goes: at its sorted place, or at the end.
    virtual int32_t PlaceNouvelleEntree(const QString& ANom) const = 0;
    // Refuses a new entry whose name is already one (the import's unique names); the base
    // accepts any.
    virtual void VerifierNouvelleEntree(const QString& ANom) const;
    // After every change of the entries' names or positions.
    virtual void EntreesChangees();

    void Inserer(int32_t APosition, const QString& ANom, TChampImportExport* AChamp);
    void Supprimer(int32_t APosition);

    std::vector<TEntree> FListe;
};

} // namespace orv
