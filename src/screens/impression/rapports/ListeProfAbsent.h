#pragma once
// TListeProfAbsent: the teachers of the special-states report's courses, for a teacher's
// absence: one row per teacher, ticked to be printed (every row at first), hidden when it has no
// course during the print period, with its week editor in which the user marks the weeks of
// absence (every week at first, only the period's weeks editable). Rows show visible teachers
// first, by name; each row is a tick box with the teacher's name beside its week editor.
//
//   TListeProfAbsent liste(EnseignantsDesCours(base, cours, libelles), boite);
//   liste.Actualiser(periode, [&](const TEnseignantDesCours& E) { return EnseignantPresentSurPeriode(base, E, periode); });
//   RemplirLignesEtatsParticuliers(table, reglages, cours, liste.Absents(periode), textes, n);
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/LignesEtatsParticuliers.h"
#include "screens/impression/rapports/TextesEtatsParticuliers.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TSXSkinCheckBox;
class TSXSkinCustomDomaine;

class TListeProfAbsent : public QWidget
{
public:
    // The rows' controls are made in this widget.
    TListeProfAbsent(std::vector<TEnseignantDesCours> AEnseignants, QWidget* AParent = nullptr);
    ~TListeProfAbsent() override;

    // Visibility for the period and the week editors masked to it; visible rows laid out by name.
    void Actualiser(const TypeDomaine& APeriode, const std::function<bool(const TEnseignantDesCours&)>& APresent);
    int32_t NombreVisibles() const;
    bool AucunVisibleSelectionne() const;
    // The rank (from 1) among the visible rows by name.
    const TEnseignantDesCours* Enseignant(int32_t ARang) const;
    bool Selectionne(int32_t ARang) const;
    void SetSelectionne(int32_t ARang, bool AValeur);
    TSXSkinCustomDomaine* Editeur(int32_t ARang) const;
    // The ticked visible teachers by name, their absence the weeks of their editor within the
    // period.
    std::vector<TEnseignantAbsent> Absents(const TypeDomaine& APeriode) const;

private:
    struct TLigne;
    const TLigne* Ligne(int32_t ARang) const;
    void Disposer();

    std::vector<TLigne> FLignes;
    // Indexes into FLignes, visible rows first, by name.
    std::vector<size_t> FOrdre;
};

} // namespace orv
