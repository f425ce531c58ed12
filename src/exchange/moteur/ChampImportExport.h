#pragma once
// TChampImportExport: one named field of an import or an export, possibly composite. A kind of
// data declares a tree of them; a composite owns its sub-fields (a field is composite exactly
// when it has some), and a field's path joins the names from its top-level field down to it with
// "~" ("ADRESSE~VILLE"). Import fields (TChampImport) take a value in SetFrom, export fields
// (TChampExport) give theirs in GetAs; a composite is a plain TChampImportExport.
//
//   Possede<TChampImportExport> idOuNom = TChampImportExport::CreateComposite(
//       "IDOUNOM", ListeChamps(Creer<TChampImportString>("ID", false), Creer<TChampImportString>("NOM", false)), true);
//
// Mandatory rules. A leaf that is mandatory needs a value. A top-level composite that is not
// mandatory is always satisfied. Any other composite with a mandatory direct sub-field needs
// each of its sub-fields satisfied; one without is a group of alternatives, satisfied by any
// one of its direct sub-fields. A failure is reported with code 1 (CodeIEChampObligatoire).
//
// Names are searched without regard to case (French collation).

#include "core/objet/Interface.h"
#include "exchange/moteur/TypesImportExport.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace orv {

class TChampImportExport;
class TIterateurSousChamps;
class TOptionsFormatImportExport;

// Fields lent (the sub-fields of a composite as a caller sees them, the leaves of a walk).
using TListeChampsImportExport = std::vector<TChampImportExport*>;
// Fields handed over with their ownership.
using TListeChampsPossedes = std::vector<Possede<TChampImportExport>>;

// The owned fields given, in order, as one list: ListeChamps(std::move(a), Creer<...>(...)).
template <class... T>
TListeChampsPossedes ListeChamps(Possede<T>... AChamps)
{
    TListeChampsPossedes liste;
    liste.reserve(sizeof...(T));
    (liste.push_back(Possede<TChampImportExport>(std::move(AChamps))), ...);
    return liste;
}

class TChampImportExport : public TObject
{
public:
    // A leaf without parent.
    TChampImportExport(const QString& ANom, bool AEstObligatoire);
    ~TChampImportExport() override;
    TChampImportExport(const TChampImportExport&) = delete;
    TChampImportExport& operator=(const TChampImportExport&) = delete;

    // A composite owning ASousChamps, in that order, their parent set to it.
    [[nodiscard]] static Possede<TChampImportExport> CreateComposite(const QString& ANom, TListeChampsPossedes ASousChamps,
                                                                     bool AEstObligatoire);

    // Also the field's reference name, the key saved formats store.
    const QString& Nom() const { return FNom; }
    TChampImportExport* PereComposite() const { return FPereComposite; }
    bool EstObligatoire() const { return FEstObligatoire; }
    void SetEstObligatoire(bool AValeur) { FEstObligatoire = AValeur; }
    bool EstComposite() const { return !FSousChamps.empty(); }

    // True when the field holds a value; the mandatory rules ask it of leaves.
    virtual bool ValeurEstRenseignee() const;
    // Before a run, with its format options; the base prepares every direct sub-field.
    virtual void Initialiser(const TOptionsFormatImportExport& AOptions);
    // Back to the initial value (before each imported tuple); the base resets every direct
    // sub-field, typed fields then their own value.
    virtual void InitialiserValeur();
    // Whether several source columns may be bound to this field; one only in the base.
    virtual bool AutoriseAssociationMultiple() const;

    // The names from the top-level field down to this one, joined by "~".
    QString GetPath() const;
    // The number of leaves: 1 for a leaf.
    int32_t GetNbChamps() const;
    // The field itself for an empty path; otherwise the names of ASousNoms (split at "~", blanks
    // separating too, a name possibly between double quotes) followed down level by level, the
    // last match of a level taken. None when a name has no match at its level.
    TChampImportExport* GetSousChamp(const QString& ASousNoms) const;

    // Appends a field without parent as the last sub-field and answers it.
    TChampImportExport* AddSousChamp(Possede<TChampImportExport> ASousChamp);
    template <class T>
    T* AjouterSousChamp(Possede<T> ASousChamp)
    {
        T* champ = ASousChamp.get();
        AddSousChamp(Possede<TChampImportExport>(std::move(ASousChamp)));
        return champ;
    }
    // Frees every sub-field.
    void DeleteTousLesSousChamps();
    // Hands the sub-fields over without freeing them, their parent cleared.
    [[nodiscard]] TListeChampsPossedes DetacherSousChamp();
    int32_t NbSousChamps() const { return static_cast<int32_t>(FSousChamps.size()); }
    TChampImportExport* SousChamp(int32_t AIndice) const { return FSousChamps[static_cast<size_t>(AIndice)].get(); }
    TListeChampsImportExport GetListeSousChamps() const;
    // A walk of the leaves below this field, depth first.
    [[nodiscard]] Possede<TIterateurSousChamps> GetIterateur() const;
    bool AUnFilsDirectObligatoire() const;

    // The mandatory rules on this field with its own values; failures go to AHandler.
    bool ObligationsValeursValidees(const TypeHandlerImportExport& AHandler);
    // The rules seen from an empty field of a tuple (the import preview asks it of every field):
    // true for a composite, a top-level field or a field with a value; otherwise the enclosing
    // groups are evaluated, nearest first, up to the first one satisfied. Code 1 when none is;
    // code 2 when one is but a mandatory group of alternatives below it is not.
    bool VerificationDependances(const TypeHandlerImportExport& AHandler, int32_t ANumTuple);
    // A mandatory leaf that is top-level or whose parent is mandatory: the typed fields refuse
    // an empty value for it even with auto-correction.
    bool EstToujoursObligatoire() const;

private:
    QString FNom;
    TChampImportExport* FPereComposite = nullptr;
    bool FEstObligatoire = false;
    std::vector<Possede<TChampImportExport>> FSousChamps;
};

// Decides for a leaf whether it is provided, for the mandatory rules.
using TPredicatChampRenseigne = std::function<bool(const TChampImportExport& AFeuille)>;

// The mandatory rules on AChamp with APredicat deciding for its leaves; each failure is reported
// to AHandler (code 1, the field concerned, no exception, tuple number 0) when it is given.
bool VerifierObligations(TChampImportExport& AChamp, const TPredicatChampRenseigne& APredicat,
                         const TypeHandlerImportExport& AHandler);

} // namespace orv
