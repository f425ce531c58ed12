#pragma once
// TChampImportFamille: the families of an imported article, written "<famille> sous-famille" in
// list values. Several source columns may be bound to it: before a run (InitialiserImport) the
// field then makes one list sub-field per column, named like it, and binds each column to its
// sub-field; with a single column the field holds the values itself. After a tuple,
// CreerEtAssocierFamilles hands every value to the kind's CreerEtAssocierFamille.
//
// At each InitialiserImport the columns the given correspondence still binds to sub-fields of
// an earlier run are first bound back to this field; a sub-field is then made, or taken again,
// for each column. The dialogs hold other correspondences over the same columns (the preview's,
// the import's own, one read back from a saved format), so a sub-field no longer in use is kept,
// never freed before this field: no correspondence is left bound to a field that is gone.

#include "exchange/champs/ChampImportListe.h"

#include <cstdint>
#include <vector>

namespace orv {

class TCorrespondanceImport;

class TChampImportFamille : public TChampImportListe
{
public:
    TChampImportFamille(const QString& ANom, bool AEstObligatoire, int32_t ALgMax = 0);
    ~TChampImportFamille() override;

    bool AutoriseAssociationMultiple() const override { return true; }
    // Some value, or some sub-field.
    bool ValeurEstRenseignee() const override { return NbValeurs() > 0 || EstComposite(); }

    void InitialiserImport(TCorrespondanceImport& ACorrespondance);
    // Every trimmed value of the field, or of each of its sub-fields in order, to
    // CreerEtAssocierFamille.
    void CreerEtAssocierFamilles(uint32_t ARessource);
    // Both parts empty for an empty text; "<F> S" gives family F and sub-family S (at most 255
    // characters), both trimmed; any other text is a sub-family without family.
    static void DecomposerFamille(const QString& ATexte, QString& AFamille, QString& ASousFamille);

    int32_t NbCreationFamille() const { return FNbCreationFamille; }
    int32_t NbCreationSousFamille() const { return FNbCreationSousFamille; }

protected:
    // Finds or creates the family the text names and gives it to the resource; the kind counts
    // its creations in the two counters.
    virtual void CreerEtAssocierFamille(const QString& AFamille, uint32_t ARessource) = 0;

    int32_t FNbCreationFamille = 0;
    int32_t FNbCreationSousFamille = 0;

private:
    // Every sub-field made, in use or not; those not in use are owned here.
    std::vector<const TChampImportExport*> FSousChampsFaits;
    TListeChampsPossedes FSousChampsRetires;
};

} // namespace orv
