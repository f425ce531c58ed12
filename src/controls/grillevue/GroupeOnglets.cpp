#include "controls/grillevue/GroupeOnglets.h"

#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocs.h"

namespace orv {

TypePosition TSXGroupeOnglets::Enveloppe(const TSXGrille* AGrille, int32_t ANumeroGroupe)
{
    TypePosition p;
    InitialiserPosition(p);
    const TRangeurBlocs& r = AGrille->Rangeur();
    for (int32_t o = 0; o < r.NbOngletsDansGroupe(ANumeroGroupe); ++o)
        for (const TInfoBloc* b : r.GetBlocsOnglet(ANumeroGroupe, o))
            EtendrePosition(p, b->InfoCours->Position, b->Tranche);
    return p;
}

TSXGroupeOnglets::TSXGroupeOnglets(TSXGrille* AGrille, int32_t ANumeroGroupe)
    : TSXControleGrille(AGrille, PremiereTranche(Enveloppe(AGrille, ANumeroGroupe))), FNumeroGroupe(ANumeroGroupe),
      FPositionEnveloppe(Enveloppe(AGrille, ANumeroGroupe))
{
}

} // namespace orv
