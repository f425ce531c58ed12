#pragma once
// TFicheImpListeDeCours: the base of the dialogs, on the shell of the older list prints, that
// print a list of courses (the course list, the courses with a compulsory call): their world, the
// count of the courses of each data choice (only a base without any course has nothing to print),
// the two sort columns of their print kind and what the rows' source is told of the run. A
// dialog adds its options, the courses it gathers and its rows.
//
//   class TFicheImpCoursObligatoire : public TFicheImpListeDeCours<TImprimableCoursObligatoire, TGestionnaireColonnesCoursObligatoire>
//   const auto [tri1, tri2] = ColonnesTri(KListeObligatoire, reglages);
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "printing/listes/TrisImpression.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/impression/listecours/LignesImpressionCours.h"
#include "screens/impression/listecours/MondeImpressionCours.h"
#include "screens/impression/listecours/SourceLignesCoursAffichage.h"

#include <QString>

#include <utility>

namespace orv {

template <class TImprimable, class TGestionnaire>
class TFicheImpListeDeCours : public TFicheImpressionOldListe<TImprimable, TTableImpressionCours, TGestionnaire>
{
    using TBase = TFicheImpressionOldListe<TImprimable, TTableImpressionCours, TGestionnaire>;

protected:
    // The world outlives the dialog.
    TFicheImpListeDeCours(IMondeImpressionCours& AMonde, TDescriptionFicheListe ADescription, QWidget* AProprietaire)
        : TBase(AMonde, std::move(ADescription), AProprietaire), FMonde(AMonde)
    {
    }

    void DecompterCours()
    {
        const TDecompteCoursImp decompte = FMonde.DecompteCours();
        this->Decompter(decompte.Selection, decompte.Extraction, decompte.Tout);
        // Only a base without any course has nothing to print.
        this->SignalerAucuneDonnee(decompte.Total == 0);
    }

    // The user's print sorts of the kind, else the list's own.
    std::pair<TypeColonneCours, TypeColonneCours> ColonnesTri(TypeEnumereListe AListe,
                                                              const TReglagesListeCoursImp& AReglages) const
    {
        const TTriColonnesImpression& tris = FMonde.Tris()[AListe];
        return {ColonneTri(tris.Tri1, AReglages.ColonneTri1), ColonneTri(tris.Tri2, AReglages.ColonneTri2)};
    }

    // The rows' source told the printed columns, the first sort and the run's colours.
    TypeReglagesSourceLignesCours ReglagesSource(const TEnsembleColonnesLignes& AColonnes, TypeColonneCours ATri1,
                                                 const TContexteAffichageListeCours& AContexte) const
    {
        TypeReglagesSourceLignesCours r;
        r.NoirEtBlanc = this->Imprimable()->EstNoirEtBlanc();
        r.Colonnes = AColonnes;
        r.ColonneTri1 = ATri1;
        r.CoursProtege = AContexte.CoursProtege;
        return r;
    }

    IMondeImpressionCours& FMonde;

private:
    static TypeColonneCours ColonneTri(int32_t ANumero, TypeColonneCours ADefaut)
    {
        return ANumero > 0 && ANumero < TColonnesCours::Nombre ? TypeColonneCours(ANumero) : ADefaut;
    }
};

} // namespace orv
