/*
 * Colours and words the tabs of course blocks, and words the hint of the move template. A tab's
 * hint goes from the mouse point to a button, then to a tab, whose blocks the grid's arranger
 * counts; the template's hint compares the moved course with the one drawn by hand.
 */
#include "screens/planning/grille/SXGroupeOngletsCours.h"

#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/grille/SourceBlocsCours.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/grillevue/GeometrieGrille.h"
#include "controls/grillevue/SXGrille.h"
#include "domain/cours/Cours.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/cours/InfoCoursOzm.h"

namespace orv {

namespace {
constexpr TypeCouleurGrille cTexteOngletVerrouille = 0x0000FF;
}

void TSXGroupeOngletsCours::GetCouleursOnglet(int32_t AOnglet, bool& AEnfonce, TypeCouleurGrille& ACouleurTexte,
                                              TypeCouleurGrille& ACouleurFond) const
{
    // The base fills the three results first; only the text colour is then replaced.
    TSXGroupeOnglets::GetCouleursOnglet(AOnglet, AEnfonce, ACouleurTexte, ACouleurFond);
    for (const TInfoBloc* b : RangementRef().GetBlocsOnglet(NumeroGroupe(), AOnglet)) {
        const auto* ozm = b ? dynamic_cast<const TInfoCoursOzm*>(b->InfoCours) : nullptr;
        TypeCours c;
        // A course that cannot be read leaves the colour alone; one locked course is enough.
        if (ozm != nullptr && ozm->EstRefValide() && ozm->Contenu(c) && c.Etat == TypeEtatCours::Impose) {
            ACouleurTexte = cTexteOngletVerrouille;
            return;
        }
    }
}

QString TSXGroupeOngletsCours::ProposerHint(TypeEtatShift, QPoint APoint) const
{
    const QPoint o = GrilleParente()->Geometrie().oToggle(APoint);
    const int32_t bouton = BoutonEnPosition(o.x(), o.y());
    const int32_t n = NbOnglets();
    if (bouton < 0 || n <= 0)
        return {};
    // Buttons start at the current offset and wrap round: with 7 tabs, button 1 at offset 6 gives
    // tab 0. The second modulo lifts a negative result, -1 becoming 6.
    const int32_t onglet = ((bouton + OffsetCourant()) % n + n) % n;
    return QStringLiteral("%1 / %2 cours ")
        .arg(RangementRef().NbBlocsOnglet(NumeroGroupe(), onglet))
        .arg(RangementRef().NbBlocsTousOngletsGroupe(NumeroGroupe()));
}

QString TSXGabaritDeplacementCours::ProposerHint(TypeEtatShift, QPoint) const
{
    TSXGrille* g = GrilleParente();
    const TMarqueur* m = GetMarqueur();
    const TInfoCours* manuel = g->InfoGrille().InfoCommune()->CoursManuel();
    if (m == nullptr || manuel == nullptr || m->InfoCours != manuel)
        return {};
    const auto* cours = dynamic_cast<const TSXGrilleCours*>(g);
    const ISourceBlocsCours* s = cours ? cours->SourceBlocs() : nullptr;
    const IContexteGrilleCours* ctx = cours ? cours->ContexteCours() : nullptr;
    // Without a course grid, source or context, the hint falls back to the course wording.
    if (s != nullptr && ctx != nullptr && s->CreationParDemandeReservation(ctx->GetRessourcesConcernees()))
        return QStringLiteral("Faites un double clic pour créer la demande de réservation à cette place");
    return QStringLiteral("Faites un double clic pour créer le cours à cette place");
}

} // namespace orv
