#pragma once
// TFicheListeEcartsT3ProfesseursCFA: the supervision of realised and remaining apprenticeship
// hours, primary list of the display "CFAECARTST3" of the teachers tab. For every listed teacher
// one row: what he realised up to the chosen week in T1, realised T2, T3, A1, Total 1 and A2,
// the gap between realised and conventional T2 over those weeks, and the hours that remain in
// T1, T2, T3, A1 and A2 in the user's sense (programmed, workload plan, not yet programmed).
// The settings dialog chooses the week and the sense; the list is rebuilt when it closes.
// Every figure is computed for the row's own teacher as a value.
//
//   TFicheListeEcartsT3ProfesseursCFA::Enregistrer(registre, [&]() -> IMondeListesProfesseursCFA* { ... });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cfa/CadreListeProfesseursCFA.h"

namespace orv {

class TFicheListeEcartsT3ProfesseursCFA : public TCadreListeProfesseursCFA,
                                          public TEcranSurMonde<TFicheListeEcartsT3ProfesseursCFA, IMondeListesProfesseursCFA>
{
public:
    static constexpr const char* NomClasse = "TFicheListeEcartsT3ProfesseursCFA";

    TFicheListeEcartsT3ProfesseursCFA(QWidget* AProprietaire, IMondeListesProfesseursCFA& AMonde);

    void BtnParamClick() override;
    TCelluleProfesseurCFA Cellule(TypeColonneProf AGenre, uint32_t ARang) override;
    std::vector<TEnteteColonneCFA> Entetes() const override;
    QString TitreColonne(TypeColonneProf AGenre) const override;

    // What the name and first name take from the title's extra width.
    int32_t RetraitSupplement = 4;

protected:
    std::vector<TColonneProfesseurCFA> DefinirColonnes() override;
    int32_t LargeurInitiale(TypeColonneProf) const override { return 92; }
    int32_t LargeurColonne(TypeColonneProf AGenre, int32_t ANiveau) const override;
    int32_t SupplementNomPrenom(int32_t ALargeurTitre, int32_t ALargeurListe) const override;
    const char16_t* CleTitre() const override { return u"EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA"; }
};

} // namespace orv
