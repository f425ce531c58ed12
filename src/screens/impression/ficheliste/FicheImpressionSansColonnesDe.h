#pragma once
// TFicheImpressionSansColonnesDe: the shell of the print dialogs without a column list
// (TFicheImpressionSansColonnes, or a shell built on it such as the reports'), with the dialog's
// own printable kept typed: the dialog makes it in the report (FaireImprimable) and reads it back
// through Imprimable(). Its option boxes are made here too: a click on one reaches the dialog's
// handler only when it is the user's, not while the boxes are set from the options read
// (MontrerOptions).
//
//   class TFicheImpDiplomeCursus : public TFicheImpressionSansColonnesDe<TImprimableDiplomeCursus>
//   TImprimableDiplomeCursus& FaireImprimable(TRapportListeOV& ARapport) override
//   { return ARapport.CreerImprimable<TImprimableDiplomeCursus>(FMonde.Source()); }
//   CheckBoxUnDiplomeParPage = CaseOption(GroupBoxOption, "CheckBoxUnDiplomeParPage", texte, rect,
//                                         [this] { CheckBoxUnDiplomeParPageClick(); });
//
// Threads: the user-interface thread only.

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "screens/impression/ficheliste/FicheImpressionSansColonnes.h"

#include <QRect>
#include <QString>

#include <functional>
#include <utility>

namespace orv {

template <class TImprimableFiche, class TShell = TFicheImpressionSansColonnes>
class TFicheImpressionSansColonnesDe : public TShell
{
public:
    // Null before the preparation.
    TImprimableFiche* Imprimable() const { return FImprimable; }

protected:
    using TShell::TShell;

    // The printable made in the report, with what it reads
    // (ARapport.CreerImprimable<TImprimableFiche>(source)).
    virtual TImprimableFiche& FaireImprimable(TRapportListeOV& ARapport) = 0;

    TImprimable& CreerImprimable(TRapportListeOV& ARapport) override
    {
        FImprimable = &FaireImprimable(ARapport);
        return *FImprimable;
    }

    // A box of the dialog's options in AParent; AClic runs on the user's clicks only.
    TSXSkinCheckBox* CaseOption(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie,
                                std::function<void()> AClic)
    {
        TSXSkinCheckBox* c = Case(AParent, ANom, ACaption, AGeometrie);
        c->OnClick = [this, clic = std::move(AClic)](TSXCustomCBRB&) {
            if (!FAffichage)
                clic();
        };
        return c;
    }
    // AMontrer sets the boxes from the options; their clicks meanwhile are not the user's.
    void MontrerOptions(const std::function<void()>& AMontrer)
    {
        FAffichage = true;
        AMontrer();
        FAffichage = false;
    }

private:
    TImprimableFiche* FImprimable = nullptr;
    bool FAffichage = false;
};

} // namespace orv
